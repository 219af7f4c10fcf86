#include "battle/field/ObjShelf.h"

#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "engine/Resources.h"
#include "presentation/HeroSpriteMaster.h"

namespace {
// The stand's picture is 21 x 21 with its feet on the bottom row: lifted half its height (and
// half a pixel sideways, so an odd width lands on whole pixels) it stands on the ground line.
constexpr bf::Vec2 kStandPos{0.5f, 10.5f};
}  // namespace

void ObjShelf::Build(bf::Node* parent) {
  ROOT = parent->CreateChild("OBJ_SHELF");
  DIR_GROUP = ROOT->CreateChild("Dir");
  bf::Node* stand = DIR_GROUP->CreateChild("IMG_STAND");
  stand->position = kStandPos;
  stand->AddImage(bf::Resources::GetPicture(SHELF_PATH, STAND_PIC));
  bf::Node* goods = DIR_GROUP->CreateChild("IMG_GOODS");
  goods->position = {kStandPos.x, GOODS_POS_Y};
  goods->AddImage();
  Bind(ROOT);
  ROOT->SetActive(false);
}

void ObjShelf::Bind(bf::Node* root) {
  ROOT = root;
  DIR_GROUP = root->Find("Dir");
  IMG_STAND = root->Find("Dir/IMG_STAND");
  IMG_GOODS = root->Find("Dir/IMG_GOODS");
}

void ObjShelf::CommonInit(GOODS_TYPE type) {
  mGoodsType = type;
  mGoodsWeaponId = WeaponId::ZERO;
  mGoodsShieldId = ShieldId::ZERO;
  mGoodsItemId = ItemId::ZERO;
  SetLeftFlg(false, true);
  if (IMG_GOODS) IMG_GOODS->SetActive(type != ZERO);
  // A sold shelf keeps its stand, with the card that says so.
  if (IMG_STAND && IMG_STAND->image)
    IMG_STAND->image->picture = bf::Resources::GetPicture(SHELF_PATH, type == ZERO ? SOLD_PIC : STAND_PIC);
}

void ObjShelf::SetGoodsPicture(const bf::Picture& pic) {
  if (IMG_GOODS && IMG_GOODS->image) IMG_GOODS->image->picture = pic;
}

void ObjShelf::InitShelfEmpty() { CommonInit(ZERO); }

void ObjShelf::InitShelfWeapon(WeaponId::ID id) {
  CommonInit(WEAPON);
  mGoodsWeaponId = id;
  SetGoodsPicture(HeroSpriteMaster::GetHeroWeaponSprite(WeaponParamMaster::GetParam(id).GetPicNo()));
}

void ObjShelf::InitShelfShield(ShieldId::ID id) {
  CommonInit(SHIELD);
  mGoodsShieldId = id;
  SetGoodsPicture(HeroSpriteMaster::GetHeroShieldSprite(ShieldParamMaster::GetParam(id).GetPicNo()));
}

void ObjShelf::InitShelfItem(ItemId::ID id) {
  CommonInit(ITEM);
  mGoodsItemId = id;
  SetGoodsPicture(HeroSpriteMaster::GetHeroItemSprite(id));
}
