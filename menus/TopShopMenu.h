#pragma once
// The shop menu beside a stocked shelf: the goods' picture, name, ratio or effect line, option
// levels and price, a buy button and a help button. Buying takes the carried coins, applies the
// goods at once (a weapon or shield is equipped, an item is used), empties the shelf and
// closes the menu; a refused buy plays the refusal sound and changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ItemId.h"
#include "data/StatusTypeId.h"
#include "menus/TopMenuBase.h"

class ObjShelf;
class ObjHero;
class StatusBoard;
class StatusOptionBoard;
class HeroStatusData;
class WeaponParamData;
class ShieldParamData;

class TopShopMenu : public TopMenuBase {
 public:
  // A name longer than this is cut.
  static constexpr int32_t NAME_MAX_LENGTH = 12;
  static const bf::Color RED_PRICE;
  // The window: under the current-equipment board, over the shelves' goods.
  static constexpr bf::Vec2 WINDOW_CENTRE{0, 61};
  static constexpr bf::Vec2 WINDOW_SIZE{TopMenuBase::AREA_WIDTH, 58};

  TopShopMenu();
  ~TopShopMenu() override;

  StatusBoard* STATUS_BOARD = nullptr;
  ObjHero* OBJ_HERO = nullptr;
  bf::Node* IMG_ICON = nullptr;
  BitmapFont* BF_NAME = nullptr;
  bf::Node* IMG_NAME_UNDERBAR = nullptr;
  BitmapFont* BF_RATIO = nullptr;
  std::unique_ptr<StatusOptionBoard> STATUS_OPT_BOARD;
  BitmapFont* BF_PRICE_BACK = nullptr;
  BitmapFont* BF_PRICE_FRONT = nullptr;
  bf::Node* BTN_BUY = nullptr;
  bf::Node* BTN_HELP = nullptr;
  BitmapFont* BF_BUY_LABEL = nullptr;

  ObjShelf* mTargetShelf = nullptr;
  const WeaponParamData* mWeaponParam = nullptr;
  const ShieldParamData* mShieldParam = nullptr;
  ItemId::ID mItemId = ItemId::ZERO;

  const char* MenuName() const override { return "TM_SHOP"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // Remembers the shelf and shows its goods (nothing changes for an empty shelf).
  virtual void InitShopMenu(ObjShelf* targetShelf);

  void BtnBuy();
  void BtnHelp();

  // The price of a weapon or shield of this base price: the pirate's skill takes 10 % a level.
  int32_t CalcEquipPrice(int32_t basePrice) const;
  // The price shown now, as the buy button would charge it.
  int32_t CurrentPrice() const;

 private:
  void InitWeaponShopMenu(int32_t id);
  void InitShieldShopMenu(int32_t id);
  void InitItemShopMenu(ItemId::ID id);
  bool UseItem(ItemId::ID id, HeroStatusData& heroSt);
  bool UsePotion(StatusTypeId::ID status, HeroStatusData& heroSt);
  void SetName(const std::string& name);
  void UpdatePriceLabel(int32_t price);
};
