#pragma once
// The numbers the battle rests on. Formulas are single precision in the order written; integer
// products are 32-bit; Round2Int is the only rounding.
#include <cstdint>

#include "data/StatusOptionId.h"

class HeroStatusData;

struct GameCalcUtil {
  // Truncation of src + 0.50001 in single precision (halves round up for src >= 0). Values
  // beyond the 32-bit range saturate; NaN gives 0.
  static int32_t Round2Int(float src);

  // Experience needed to go from level nowLevel to nowLevel + 1.
  static int32_t CalcLevelUpExp(int32_t nowLevel);
  // Monster strength factor of a level.
  static float CalcMonstersGrowRatio(int32_t mnsLevel);
  // Experience given by a monster of a base experience at a level.
  static int32_t CalcMonstersExp(int32_t baseExp, int32_t mnsLevel);

  // Chance checks; each draws from RandomManager in the order written.
  static bool CheckAvoidance(int32_t heroSpd, int32_t heroInt, int32_t mnsLv);
  static bool CheckCritical(int32_t heroSpd, int32_t heroLuk, int32_t mnsLv);
  static bool CheckBonusCoin(int32_t heroLuk, int32_t mnsLv);
  static bool CheckInvitationPet(int32_t heroLuk, int32_t succubusSkillLv, int32_t mnsLv);
  static bool CheckSlowHit(int32_t heroSlowLv);
  static bool CheckPoisonHit(int32_t heroPoisonLv);
  static bool CheckSuckHit(int32_t heroSuckLv);

  // The level 0..9 of one option in an option-level word; 0 for ids outside FIRE..SUCK and
  // for a negative (corrupt) word.
  static int32_t DecodeStatusOptionLevel(int32_t optionLevels, int32_t id);

  static float CalcDistance(float x1, float x2);
  static int32_t CalcHerbRecoveryValue(int32_t maxHp);

  static int32_t CalcAttackValue(int32_t strPt, int32_t ratio);
  static int32_t CalcGuardValue(int32_t vitPt, int32_t ratio);
  static int32_t CalcMagicValue(int32_t intPt, int32_t ratio);

  // Ratio points one repair item adds: a fixed part plus what the hero's worn equipment has
  // lost against its base ratio. The shop price is half of it.
  static int32_t CalcWeaponPartsValue(const HeroStatusData& heroSt);
  static int32_t CalcShieldPartsValue(const HeroStatusData& heroSt);
  static int32_t CalcMagicStoneValue(const HeroStatusData& heroSt);
};
