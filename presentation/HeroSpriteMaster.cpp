/*
 * Each getter fetches its sheet by path on every call and leaves the index check to
 * PictureOrFirst, so no state is held here and a caller may pass an unchecked index.
 */
#include "presentation/HeroSpriteMaster.h"

#include "presentation/SheetPicture.h"

bf::Picture HeroSpriteMaster::GetHeroBodySprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(BODY_PATH), index);
}
bf::Picture HeroSpriteMaster::GetHeroWeaponSprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(WEAPON_PATH), index);
}
bf::Picture HeroSpriteMaster::GetHeroShieldSprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(SHIELD_PATH), index);
}
bf::Picture HeroSpriteMaster::GetHeroItemSprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(ITEM_PATH), index);
}
