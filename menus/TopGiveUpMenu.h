#pragma once
// The give-up question: back to the camp, the carried coins going to the king. Its question and
// buttons come with the small menus' contents; until then the window opens and closes.
#include "menus/TopMenuBase.h"

class GameStateManager;

class TopGiveUpMenu : public TopMenuBase {
 public:
  GameStateManager* GAME_STATE_MANAGER = nullptr;
  const char* MenuName() const override { return "TM_GIVE_UP"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
};
