/*
 * Stores a shield row and unpacks its picture, guard ratio and option levels on demand, leaving
 * the packed columns untouched.
 */
#include "data/ShieldParamData.h"

#include <utility>

#include "battle/GameCalcUtil.h"

ShieldParamData::ShieldParamData(ShieldId::ID shieldId, std::string nameEng, std::string nameJpn,
                                 int32_t picGuard, int32_t optionLevels, int32_t price)
    : mShieldId(shieldId),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mPicGuard(picGuard),
      mOptionLevels(optionLevels),
      mPrice(price) {}

int32_t ShieldParamData::GetPicNo() const { return mPicGuard / 1000000 % 1000; }
int32_t ShieldParamData::GetGuardRatio() const {
  // Subtracting the marker and picture digits leaves the guard: 1009150000 gives 1009150 - 1009 *
  // 1000 = 150 %.
  return mPicGuard / 1000 - (mPicGuard / 1000000) * 1000;
}
int32_t ShieldParamData::GetStatusOptionLevel(int32_t id) const {
  return GameCalcUtil::DecodeStatusOptionLevel(mOptionLevels, id);
}
