#pragma once
// The king's speech at the camp (welcome, job change, status reset, taxi). The speeches come
// with the camp's king; until then the window opens with its title and logs what the king was
// asked to say.
#include <cstdint>

#include "menus/TopMenuBase.h"

class TopKingMessageMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_KING_MSG_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  virtual void InitKingRespawnMessage(bool deathFlg, int32_t donateCoinNum);
  virtual void InitKingJobChangedMessage();
};
