/*
 * Looks up a sheet by its path and lets PictureOrFirst pick the picture, with 0 for an outside
 * index.
 */
#include "presentation/OtherSpriteMaster.h"

#include "presentation/SheetPicture.h"

bf::Picture OtherSpriteMaster::GetEffectSprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(EFFECT_PATH), index);
}
bf::Picture OtherSpriteMaster::GetPetHeartSprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(PET_HEART_PATH), index);
}
