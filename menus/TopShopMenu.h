#pragma once
// The shop menu beside a stocked shelf: the goods, their price and the buy button. The goods
// lines come with the shop floor's shelves; until then the window opens, folds and closes with
// its title, and what it is asked to show is logged.
#include <cstdint>

#include "menus/TopMenuBase.h"

class ObjShelf;

class TopShopMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_SHOP"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // Remembers the shelf whose goods the menu offers.
  virtual void InitShopMenu(ObjShelf* targetShelf);
  ObjShelf* mTargetShelf = nullptr;
};
