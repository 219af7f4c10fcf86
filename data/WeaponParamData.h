#pragma once
// One row of the weapon table. Its two packed columns are ten-digit decimals with a marker
// digit 1 at 10^9 that no getter reads:
//   mPicRangeTypeSoundEffect  1 PPP RR T SS E   picture, reach, attack type, hit sound, hit effect
//   mAttackMagicChargeGoBack  1 AAA MMM C G B   attack %, magic %, wind-up, strike, return
#include <cstdint>
#include <string>

#include "data/AttackEffectId.h"
#include "data/AttackTypeId.h"
#include "data/SoundId.h"
#include "data/StatusOptionId.h"
#include "data/WeaponId.h"

class WeaponParamData {
 public:
  WeaponParamData() = default;
  WeaponParamData(WeaponId::ID weaponId, std::string nameEng, std::string nameJpn,
                  int32_t picRangeTypeSoundEffect, int32_t attackMagicChargeGoBack,
                  int32_t optionLevels, int32_t price);

  const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

  // Picture in the weapon sheet (equal to the weapon id).
  int32_t GetPicNo() const;
  // Reach of an attack in field units.
  int32_t GetRange() const;
  AttackTypeId::ID GetAttackType() const;
  SoundId::ID GetAttackHitSound() const;
  AttackEffectId::ID GetAttackHitEffect() const;

  // Attack and magic ratios in per cent that a newly equipped weapon gives.
  int32_t GetAttackRatio() const;
  int32_t GetMagicRatio() const;
  // Lengths of the wind-up, strike and return phases of an attack.
  int32_t GetAttackChargeTime() const;
  int32_t GetAttackGoTime() const;
  int32_t GetAttackBackTime() const;

  // Level 0..9 of one option; 0 for ids outside FIRE..SUCK.
  int32_t GetStatusOptionLevel(int32_t id) const;
  int32_t GetPrice() const { return mPrice; }

  // Fields are set by the construction only; the tables hand out const rows.
  WeaponId::ID mWeaponId = WeaponId::ZERO;
  std::string mNameEng;
  std::string mNameJpn;
  int32_t mPicRangeTypeSoundEffect = 1000000000;
  int32_t mAttackMagicChargeGoBack = 1000000111;
  int32_t mOptionLevels = 1000000000;
  int32_t mPrice = -50;
};
