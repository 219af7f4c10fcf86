/*
 * Stores a monster's packed columns as given and unpacks them on demand, so the getters do no
 * caching and change nothing. Each getter divides away the digits to the right of its field, then
 * removes those to the left, by % or by subtracting the higher digits scaled back up. Both ways
 * give the same result for these positive numbers. Pet option levels go through the decoder that
 * jobs and shields use too.
 */
#include "data/MonsterParamData.h"

#include <utility>

#include "battle/GameCalcUtil.h"

MonsterParamData::MonsterParamData(MonsterId::ID monsterId, std::string nameEng,
                                   std::string nameJpn, int32_t sizePicFlyWidthCoin,
                                   int32_t hpAtkExp, int32_t guards, int32_t actionSettings,
                                   int32_t petOptionLevels)
    : mMonsterId(monsterId),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mSizePicFlyWidthCoin(sizePicFlyWidthCoin),
      mHpAtkExp(hpAtkExp),
      mGuards(guards),
      mActionSettings(actionSettings),
      mPetOptionLevels(petOptionLevels) {}

MonsterSizeId::ID MonsterParamData::GetSizeId() const {
  // The default column 1100000000 gives 11 % 10 = 1, so a default-constructed row already has the
  // valid size SIZE_16.
  return static_cast<MonsterSizeId::ID>(mSizePicFlyWidthCoin / 100000000 % 10);
}
int32_t MonsterParamData::GetPicNo() const { return mSizePicFlyWidthCoin / 100000 % 1000; }
int32_t MonsterParamData::GetFlyHeight() const {
  // For 1203451607 this is 120345 - 12034 * 10 = 5. The product can't overflow, since it never
  // exceeds the first quotient.
  return mSizePicFlyWidthCoin / 10000 - (mSizePicFlyWidthCoin / 100000) * 10;
}
int32_t MonsterParamData::GetWidth() const {
  // The same number gives 12034516 - 120345 * 100 = 16; the factor 100 matches the two digits of
  // the field.
  return mSizePicFlyWidthCoin / 100 - (mSizePicFlyWidthCoin / 10000) * 100;
}
int32_t MonsterParamData::GetCoin() const { return mSizePicFlyWidthCoin % 100; }

int32_t MonsterParamData::GetHp() const { return mHpAtkExp / 100000 % 10000; }
int32_t MonsterParamData::GetAttackPower() const {
  // Three digits wide, hence the factor 1000: 1002501203 gives 10025012 - 10025 * 1000 = 12,
  // beside HP 25 and experience 3.
  return mHpAtkExp / 100 - (mHpAtkExp / 100000) * 1000;
}
int32_t MonsterParamData::GetExp() const { return mHpAtkExp % 100; }

int32_t MonsterParamData::GetGuardRatio() const { return mGuards / 10000000 % 100; }
int32_t MonsterParamData::GetResistanceFire() const { return mGuards / 1000000 % 10; }
int32_t MonsterParamData::GetResistanceWater() const { return mGuards / 100000 % 10; }
int32_t MonsterParamData::GetResistanceElec() const {
  return mGuards / 10000 - (mGuards / 100000) * 10;
}
int32_t MonsterParamData::GetResistanceEarth() const {
  return mGuards / 1000 - (mGuards / 10000) * 10;
}

int32_t MonsterParamData::GetWaitPuniLevel() const { return mActionSettings / 100000000 % 10; }
int32_t MonsterParamData::GetWaitActionSpeed() const { return mActionSettings / 10000000 % 10; }
int32_t MonsterParamData::GetAttackDistance() const { return mActionSettings / 1000000 % 10; }
int32_t MonsterParamData::GetAttackHeight() const { return mActionSettings / 100000 % 10; }
int32_t MonsterParamData::GetAttackSpeed() const {
  return mActionSettings / 10000 - (mActionSettings / 100000) * 10;
}
int32_t MonsterParamData::GetAttackIntervalMin() const {
  // The default 1444440404 gives 14444404 - 144444 * 100 = 4, and its last two digits give 4 as
  // the maximum too. The table has to keep the minimum no greater than the maximum, as nothing
  // here orders them.
  return mActionSettings / 100 - (mActionSettings / 10000) * 100;
}
int32_t MonsterParamData::GetAttackIntervalMax() const { return mActionSettings % 100; }

int32_t MonsterParamData::GetPetStatusOptionLevel(int32_t id) const {
  return GameCalcUtil::DecodeStatusOptionLevel(mPetOptionLevels, id);
}
