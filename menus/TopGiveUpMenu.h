#pragma once
// The give-up question: back to the camp. Yes closes the menu and the menu list, stops the
// music and sends the hero home through the state machine (the carried coins go to the king,
// both saves are written). Cancel only closes the menu.
#include "menus/TopMenuBase.h"

class GameStateManager;

class TopGiveUpMenu : public TopMenuBase {
 public:
  GameStateManager* GAME_STATE_MANAGER = nullptr;
  BitmapFont* BF_MSG = nullptr;
  BitmapFont* BF_LABEL_CANCEL = nullptr;
  bf::Node* BTN_OK = nullptr;
  bf::Node* BTN_CANCEL = nullptr;

  const char* MenuName() const override { return "TM_GIVE_UP"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  void BtnOk();
};

// The yes/no window of the give-up and go-title questions: the question in the title row,
// a gold OK and a stone cancel button (the cancel closes the menu through the manager).
void BuildQuestionWindow(TopMenuBase& menu, MenuParts& parts, bf::Node*& ok, bf::Node*& cancel,
                         BitmapFont*& cancelLabel, std::function<void()> onOk);
