#pragma once
// One row of the shield table. Its packed column is a ten-digit decimal with a marker digit 1
// at 10^9 that no getter reads:
//   mPicGuard  1 PPP GGG 000   picture, guard %, three reserved zeros
#include <cstdint>
#include <string>

#include "data/ShieldId.h"
#include "data/StatusOptionId.h"

class ShieldParamData {
 public:
  ShieldParamData() = default;
  ShieldParamData(ShieldId::ID shieldId, std::string nameEng, std::string nameJpn,
                  int32_t picGuard, int32_t optionLevels, int32_t price);

  const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

  // Picture in the shield sheet (equal to the shield id).
  int32_t GetPicNo() const;
  // Guard ratio in per cent that a newly equipped shield gives.
  int32_t GetGuardRatio() const;
  // Level 0..9 of one option; 0 for ids outside FIRE..SUCK.
  int32_t GetStatusOptionLevel(int32_t id) const;
  int32_t GetPrice() const { return mPrice; }

  // Fields are set by the construction only; the tables hand out const rows.
  ShieldId::ID mShieldId = ShieldId::ZERO;
  std::string mNameEng;
  std::string mNameJpn;
  int32_t mPicGuard = 1000000000;
  int32_t mOptionLevels = 1000000000;
  int32_t mPrice = -19;
};
