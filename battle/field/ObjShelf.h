#pragma once
// One shop shelf on the field: a wooden stand with one weapon, one shield or one item on it.
// An emptied shelf (sold) shows the stand with its "sold" card and no goods.
#include <cstdint>

#include "battle/field/ObjBase.h"
#include "data/ItemId.h"
#include "data/ShieldId.h"
#include "data/WeaponId.h"

class ObjShelf : public ObjBase {
 public:
  enum GOODS_TYPE : int32_t { ZERO = 0, WEAPON = 1, SHIELD = 2, ITEM = 3 };

  // The stand's sheet: cell 0 the stocked stand, cell 1 the emptied one.
  static constexpr const char* SHELF_PATH = "Sprites/Unit/shelf21x21";
  static constexpr int32_t STAND_PIC = 0;
  static constexpr int32_t SOLD_PIC = 1;
  // The goods stand on the stand's top board, this high above the ground.
  static constexpr float GOODS_POS_Y = 20.0f;

  // Wired by Build (or found again in a copy of the first shelf).
  bf::Node* IMG_STAND = nullptr;
  bf::Node* IMG_GOODS = nullptr;

  GOODS_TYPE mGoodsType = ZERO;
  WeaponId::ID mGoodsWeaponId = WeaponId::ZERO;
  ShieldId::ID mGoodsShieldId = ShieldId::ZERO;
  ItemId::ID mGoodsItemId = ItemId::ZERO;

  // Makes the shelf's nodes under `parent` (the shelves' group of the field), hidden.
  void Build(bf::Node* parent);
  // Takes the nodes of a copy of a built shelf's ROOT.
  void Bind(bf::Node* root);

  GOODS_TYPE GetGoodsType() const { return mGoodsType; }
  WeaponId::ID GetGoodsWeaponId() const { return mGoodsWeaponId; }
  ShieldId::ID GetGoodsShieldId() const { return mGoodsShieldId; }
  ItemId::ID GetGoodsItemId() const { return mGoodsItemId; }

  void InitShelfEmpty();
  void InitShelfWeapon(WeaponId::ID id);
  void InitShelfShield(ShieldId::ID id);
  void InitShelfItem(ItemId::ID id);

 private:
  void CommonInit(GOODS_TYPE type);
  void SetGoodsPicture(const bf::Picture& pic);
};
