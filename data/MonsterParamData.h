#pragma once
// One row of the monster table. Its four numeric columns are packed ten-digit decimals with a
// marker digit 1 at 10^9 that no getter reads:
//   mSizePicFlyWidthCoin  1 Z PPP F WW CC    size, first picture, fly height, body width, coins
//   mHpAtkExp             1 HHHH AAA EE      base HP, base attack, base experience
//   mGuards               1 GG F W E A 000   guard %, fire/water/elec/earth resistance (0..2)
//   mActionSettings       1 P W D H S II JJ  puni, idle step, lunge reach, hop height, lunge
//                                            speed, fewest and most idle steps between attacks
//   mPetOptionLevels      option-level word lent to the hero while the monster is its pet
#include <cstdint>
#include <string>

#include "data/MonsterId.h"
#include "data/MonsterSizeId.h"
#include "data/StatusOptionId.h"

class MonsterParamData {
 public:
  MonsterParamData() = default;
  MonsterParamData(MonsterId::ID monsterId, std::string nameEng, std::string nameJpn,
                   int32_t sizePicFlyWidthCoin, int32_t hpAtkExp, int32_t guards,
                   int32_t actionSettings, int32_t petOptionLevels);

  // English name when eng, else the half-width katakana name.
  const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

  MonsterSizeId::ID GetSizeId() const;
  int32_t GetPicNo() const;
  int32_t GetFlyHeight() const;
  int32_t GetWidth() const;
  int32_t GetCoin() const;

  int32_t GetHp() const;
  int32_t GetAttackPower() const;
  int32_t GetExp() const;

  int32_t GetGuardRatio() const;
  int32_t GetResistanceFire() const;
  int32_t GetResistanceWater() const;
  int32_t GetResistanceElec() const;
  int32_t GetResistanceEarth() const;

  int32_t GetWaitPuniLevel() const;
  int32_t GetWaitActionSpeed() const;
  int32_t GetAttackDistance() const;
  int32_t GetAttackHeight() const;
  int32_t GetAttackSpeed() const;
  int32_t GetAttackIntervalMin() const;
  int32_t GetAttackIntervalMax() const;

  // Level 0..9 of one option the monster lends as a pet; 0 for ids outside FIRE..SUCK.
  int32_t GetPetStatusOptionLevel(int32_t id) const;

  // Fields are set by the construction only; the tables hand out const rows.
  MonsterId::ID mMonsterId = MonsterId::ZERO;
  std::string mNameEng;
  std::string mNameJpn;
  int32_t mSizePicFlyWidthCoin = 1100000000;
  int32_t mHpAtkExp = 1000000000;
  int32_t mGuards = 1000000000;
  int32_t mActionSettings = 1444440404;
  int32_t mPetOptionLevels = 1000000000;
};
