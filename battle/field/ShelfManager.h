#pragma once
// The shelves of a shop floor: lays out a row of shelves centred on the field, stocks each
// with a weapon, a shield or an item the carried coins afford, and opens the shop menu while
// the hero stands at a stocked shelf (closing it when he walks away).
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/ObjShelf.h"

class TopMenuManager;

class ShelfManager {
 public:
  static constexpr float SHELF_POS_X_DIFF = 21.0f;
  static constexpr float BROWSING_CHECK_DISTANCE = 10.5f;

  ShelfManager();
  virtual ~ShelfManager();

  // Wired when the field is built.
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  // The shelf actors: Build makes the first; more are copies of it, made on demand and kept.
  std::vector<ObjShelf*> LIST_SHELF;

  ObjShelf* mBrowsingShelf = nullptr;
  int32_t mShelfNum = 0;

  // Makes the first shelf under `parent` (the field's shelf group).
  void Build(bf::Node* parent);

  // Lays out and stocks `num` shelves; 0 on every floor that is not a shop. `floor` is unused.
  virtual void InitShelfManager(int32_t floor, int32_t num);
  void UpdateShelfManager(float deltaTime) { (void)deltaTime; }
  // Every frame on a shop floor: opens the shop menu at a stocked shelf within reach, closes
  // it once the hero is out of reach of the browsed one.
  void BrowsingCheck(float heroPosX);

  // Whether an affordable potion of this price is on sale: one draw, with a chance that
  // falls as the price rises towards 10000 and 20000.
  static bool IsSalePotion(int32_t price);
  // The chance itself (single precision).
  static float SalePotionChance(int32_t price);

  int32_t GetShelfNum() const { return mShelfNum; }
  ObjShelf* GetShelf(int32_t index) const;

 private:
  void PutGoods(int32_t idx, ObjShelf* shelf);
  ObjShelf* AddShelf();
  std::vector<std::unique_ptr<ObjShelf>> mOwned;
};
