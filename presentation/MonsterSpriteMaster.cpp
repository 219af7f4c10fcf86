/*
 * Finds a monster's picture in two steps: the size class chooses the sheet, then the picture
 * number plus the pose chooses the place in it.
 */
#include "presentation/MonsterSpriteMaster.h"

#include "presentation/SheetPicture.h"

bf::Picture MonsterSpriteMaster::GetSize16Sprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(SIZE16_PATH), index);
}
bf::Picture MonsterSpriteMaster::GetSize20Sprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(SIZE20_PATH), index);
}
bf::Picture MonsterSpriteMaster::GetSize32Sprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(SIZE32_PATH), index);
}
bf::Picture MonsterSpriteMaster::GetSize40Sprite(int32_t index) {
  return PictureOrFirst(bf::Resources::GetSheet(SIZE40_PATH), index);
}

bf::Picture MonsterSpriteMaster::GetSprite(const MonsterParamData& param, int32_t pose) {
  // The idle pose lies right behind the normal one: picture number 6 with pose 1 reads index 7.
  // The sum is not checked here, since PictureOrFirst handles an index outside the sheet.
  const int32_t index = param.GetPicNo() + pose;
  switch (param.GetSizeId()) {
    case MonsterSizeId::SIZE_16: return GetSize16Sprite(index);
    case MonsterSizeId::SIZE_20: return GetSize20Sprite(index);
    case MonsterSizeId::SIZE_32: return GetSize32Sprite(index);
    case MonsterSizeId::SIZE_40: return GetSize40Sprite(index);
    default: return {};
  }
}
