#pragma once
// The input menu: where the screen is split between walking left and right. Its slider comes
// with the small menus' contents; until then the window opens and closes with its title.
#include "menus/TopMenuBase.h"

class InputPanel;

class TopInputEditMenu : public TopMenuBase {
 public:
  InputPanel* INPUT_PANEL = nullptr;
  const char* MenuName() const override { return "TM_INPUT_EDIT"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
};
