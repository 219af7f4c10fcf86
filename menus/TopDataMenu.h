#pragma once
// The data menu: save slot, play time, and the doors to the status and record pages. Its lines
// come with the small menus' contents; until then the window opens and closes with its title.
#include "menus/TopMenuBase.h"

class TopDataMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_DATA_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
};
