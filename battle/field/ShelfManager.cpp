/*
 * Stocks a row of shop shelves and opens or closes the shop menu as the hero walks past them.
 * Build makes the first shelf, and InitShelfManager clones it until there are enough, centres the
 * row and fills it through PutGoods. BrowsingCheck then compares the hero's x with the shelves,
 * remembering the one being browsed between calls. Shelves are kept for reuse, with surplus ones
 * disabled.
 */
#include "battle/field/ShelfManager.h"

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "data/GameConst.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"

ShelfManager::ShelfManager() = default;
ShelfManager::~ShelfManager() = default;

void ShelfManager::Build(bf::Node* parent) {
  if (!LIST_SHELF.empty()) return;
  auto shelf = std::make_unique<ObjShelf>();
  shelf->Build(parent);
  // The raw pointer is listed before the move, which leaves the local unique_ptr null; mOwned
  // keeps the shelf alive.
  LIST_SHELF.push_back(shelf.get());
  mOwned.push_back(std::move(shelf));
}

ObjShelf* ShelfManager::AddShelf() {
  auto shelf = std::make_unique<ObjShelf>();
  // Without a built first shelf there is nothing to copy, and the new shelf gets no nodes, so
  // Build belongs before InitShelfManager.
  if (!LIST_SHELF.empty() && LIST_SHELF.front()->ROOT) {
    const bf::Node* first = LIST_SHELF.front()->ROOT;
    bf::Node* copy = first->Instantiate(first->Parent());
    copy->scale = {1, 1};
    shelf->Bind(copy);
  }
  LIST_SHELF.push_back(shelf.get());
  mOwned.push_back(std::move(shelf));
  return LIST_SHELF.back();
}

ObjShelf* ShelfManager::GetShelf(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(LIST_SHELF.size())) return nullptr;
  return LIST_SHELF[static_cast<size_t>(index)];
}

void ShelfManager::InitShelfManager(int32_t floor, int32_t num) {
  (void)floor;
  if (num < 0) num = 0;
  mShelfNum = num;
  while (static_cast<int32_t>(LIST_SHELF.size()) < num) AddShelf();
  for (size_t i = 0; i < LIST_SHELF.size(); ++i) LIST_SHELF[i]->SetObjEnable(static_cast<int32_t>(i) < num);
  // Half the row's width, so the row is centred on x = 0: three shelves stand at
  // -SHELF_POS_X_DIFF, 0 and +SHELF_POS_X_DIFF.
  const float half = static_cast<float>(num - 1) * (SHELF_POS_X_DIFF * 0.5f);
  for (int32_t i = 0; i < num; ++i) {
    ObjShelf* shelf = LIST_SHELF[static_cast<size_t>(i)];
    shelf->SetPos(static_cast<float>(i) * SHELF_POS_X_DIFF - half, 0.0f);
    PutGoods(i, shelf);
  }
  // Forgetting the browsed shelf lets the next BrowsingCheck open the menu for the new goods.
  mBrowsingShelf = nullptr;
}

void ShelfManager::PutGoods(int32_t idx, ObjShelf* shelf) {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  // Without player data the purse counts as empty, so a drawn item with a price above 0 is
  // replaced by a herb.
  const int32_t coin = player ? player->mCoinNum : 0;
  const HeroStatusData& hero = g.GetShareData().mHeroStatusData;

  ObjShelf::GOODS_TYPE type;
  // The first three shelves have fixed kinds, so a row of three or more offers one of each;
  // further shelves draw theirs at random.
  if (idx == 0) type = ObjShelf::WEAPON;
  else if (idx == 1) type = ObjShelf::SHIELD;
  else if (idx == 2) type = ObjShelf::ITEM;
  else {
    RandomManager& rnd = RandomManager::Instance();
    rnd.CheckSeed();
    type = static_cast<ObjShelf::GOODS_TYPE>(rnd.GetIntRand(0, 3) + 1);
  }

  switch (type) {
    case ObjShelf::WEAPON:
      shelf->InitShelfWeapon(WeaponParamMaster::GetRandomParamByCoin(coin).mWeaponId);
      break;
    case ObjShelf::SHIELD:
      shelf->InitShelfShield(ShieldParamMaster::GetRandomParamByCoin(coin).mShieldId);
      break;
    default: {
      ItemId::ID id = ItemId::LotteryShopItem();
      const int32_t price = ItemId::CalcPrice(id, hero);
      // Nothing unaffordable is offered: a herb stands in for it, and for a potion that is
      // not on sale this time.
      if (coin < price) id = ItemId::HERB;
      else if (id >= ItemId::POTION_HP && id <= ItemId::POTION_RANDOM && !IsSalePotion(price)) id = ItemId::HERB;
      shelf->InitShelfItem(id);
      break;
    }
  }
}

// Chance falls linearly with price. Below the first limit, a price of 2000 would give 1.01 - 0.2 =
// 0.81; at that limit it is 0.01, shrinking further until the second limit makes it 0.
float ShelfManager::SalePotionChance(int32_t price) {
  if (price >= GameConst::MAX_POTION_PRICE_2) return 0.0f;
  const float p = static_cast<float>(price);
  if (price >= GameConst::MAX_POTION_PRICE_1) {
    return (1.0f - (p - static_cast<float>(GameConst::MAX_POTION_PRICE_1)) / 10000.0f) * 0.01f;
  }
  return 1.01f - p / 10000.0f;
}

bool ShelfManager::IsSalePotion(int32_t price) {
  const float chance = SalePotionChance(price);
  RandomManager& rnd = RandomManager::Instance();
  rnd.CheckSeed();
  return rnd.GetRand() < chance;
}

void ShelfManager::BrowsingCheck(float heroPosX) {
  if (!mBrowsingShelf) {
    // A shop menu opened some other way is left alone.
    if (TOP_MENU_MANAGER && TOP_MENU_MANAGER->IsOpenShopMenu()) return;
    // The lowest index wins when several stocked shelves are in reach.
    for (int32_t i = 0; i < mShelfNum && i < static_cast<int32_t>(LIST_SHELF.size()); ++i) {
      ObjShelf* shelf = LIST_SHELF[static_cast<size_t>(i)];
      if (shelf->GetGoodsType() == ObjShelf::ZERO) continue;
      if (GameCalcUtil::CalcDistance(shelf->GetPosX(), heroPosX) > BROWSING_CHECK_DISTANCE) continue;
      mBrowsingShelf = shelf;
      if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->OpenShopMenuByShelf(shelf);
      return;
    }
    return;
  }
  // Only the browsed shelf is measured here, so a neighbour can open its menu no earlier than the
  // call after this one is left.
  if (GameCalcUtil::CalcDistance(mBrowsingShelf->GetPosX(), heroPosX) > BROWSING_CHECK_DISTANCE) {
    if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenu();
    mBrowsingShelf = nullptr;
  }
}
