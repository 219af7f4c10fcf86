/*
 * Stores one weapon row as given and unpacks its decimal columns each time a getter is called. A
 * field is cut out by dividing away the digits to its right and then removing those to its left,
 * by modulo or by subtraction. The enum getters cast the digits unchecked, so the columns must
 * hold valid ids.
 */
#include "data/WeaponParamData.h"

#include <utility>

#include "battle/GameCalcUtil.h"

WeaponParamData::WeaponParamData(WeaponId::ID weaponId, std::string nameEng, std::string nameJpn,
                                 int32_t picRangeTypeSoundEffect,
                                 int32_t attackMagicChargeGoBack, int32_t optionLevels,
                                 int32_t price)
    : mWeaponId(weaponId),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mPicRangeTypeSoundEffect(picRangeTypeSoundEffect),
      mAttackMagicChargeGoBack(attackMagicChargeGoBack),
      mOptionLevels(optionLevels),
      mPrice(price) {}

int32_t WeaponParamData::GetPicNo() const { return mPicRangeTypeSoundEffect / 1000000 % 1000; }
// For 1'002'11'0'03'1 this is 100211 - 1002 * 100 = 11.
int32_t WeaponParamData::GetRange() const {
  return mPicRangeTypeSoundEffect / 10000 - (mPicRangeTypeSoundEffect / 1000000) * 100;
}
AttackTypeId::ID WeaponParamData::GetAttackType() const {
  return static_cast<AttackTypeId::ID>(mPicRangeTypeSoundEffect / 1000 -
                                       (mPicRangeTypeSoundEffect / 10000) * 10);
}
// For the same number, 100211003 - 1002110 * 100 = 3, which is SE_SLASH.
SoundId::ID WeaponParamData::GetAttackHitSound() const {
  return static_cast<SoundId::ID>(mPicRangeTypeSoundEffect / 10 -
                                  (mPicRangeTypeSoundEffect / 1000) * 100);
}
AttackEffectId::ID WeaponParamData::GetAttackHitEffect() const {
  return static_cast<AttackEffectId::ID>(mPicRangeTypeSoundEffect % 10);
}

int32_t WeaponParamData::GetAttackRatio() const {
  return mAttackMagicChargeGoBack / 1000000 % 1000;
}
// For 1'160'140'3'3'6 this is 1160140 - 1160 * 1000 = 140 per cent.
int32_t WeaponParamData::GetMagicRatio() const {
  return mAttackMagicChargeGoBack / 1000 - (mAttackMagicChargeGoBack / 1000000) * 1000;
}
int32_t WeaponParamData::GetAttackChargeTime() const {
  return mAttackMagicChargeGoBack / 100 - (mAttackMagicChargeGoBack / 1000) * 10;
}
int32_t WeaponParamData::GetAttackGoTime() const {
  return mAttackMagicChargeGoBack / 10 - (mAttackMagicChargeGoBack / 100) * 10;
}
int32_t WeaponParamData::GetAttackBackTime() const { return mAttackMagicChargeGoBack % 10; }

// The option word has its own digit layout, which GameCalcUtil decodes.
int32_t WeaponParamData::GetStatusOptionLevel(int32_t id) const {
  return GameCalcUtil::DecodeStatusOptionLevel(mOptionLevels, id);
}
