#pragma once
// The taxi menu: choose a deep floor and ride there for a fare. The ride itself (menu lines,
// slider, fare, free rides) is built with the king's offers; this is the window the manager
// opens and the part the game state machine talks to.
#include "menus/TopMenuBase.h"

class TopWarpMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_WARP_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // The fare for the selected floor.
  virtual int CalcWarpPrice() { return 0; }
  // Pays the fare and sets the player's floor to the chosen one.
  virtual void DoWarp() {}
};
