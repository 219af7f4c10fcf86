/*
 * Works out the numbers behind battles: experience needs, monster growth, hit and effect chances,
 * stat totals and the size of equipment repairs. The functions keep no state of their own; the
 * chance checks draw from the shared RandomManager, so each call advances it. Scaled stats and the
 * level-up need are rounded by Round2Int, which saturates at the int32 limits.
 */
#include "battle/GameCalcUtil.h"

#include <cmath>

#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"

int32_t GameCalcUtil::Round2Int(float src) {
  const float v = src + 0.50001f;
  // NaN fails every comparison, so it has to be caught before the range checks; casting it or an
  // out-of-range float to int is undefined.
  if (std::isnan(v)) {
    return 0;
  }
  if (v >= 2147483647.0f) {
    return INT32_MAX;
  }
  if (v <= -2147483648.0f) {
    return INT32_MIN;
  }
  // The cast cuts toward zero, so 2.5 becomes 3 but -2.5 becomes -1.
  return static_cast<int32_t>(v);
}

int32_t GameCalcUtil::CalcLevelUpExp(int32_t nowLevel) {
  const float l = static_cast<float>(nowLevel);
  // Level 10 gives 9 + 100 = 109, and the final 10 makes 119.
  const float v = l * 0.09f * l + static_cast<float>(10 * nowLevel);
  // A saturated rounding stays at the top: adding 10 would wrap to a negative need, and a
  // level-up loop fed by it would never end.
  const int32_t rounded = Round2Int(v);
  return rounded > INT32_MAX - 10 ? INT32_MAX : rounded + 10;
}

float GameCalcUtil::CalcMonstersGrowRatio(int32_t mnsLevel) {
  const int32_t loop = (mnsLevel - 1) / 100;
  int32_t t = 0;
  if (mnsLevel > 1000) {
    t = mnsLevel * 10 - 2000;
  } else {
    // The power is cut to a whole step, so growth jumps at some hundreds: level 200 has step 1 and
    // t = 200, level 201 has step 2 and t = 301.
    const int32_t step = static_cast<int32_t>(std::pow(1.6f, static_cast<float>(loop)));
    t = step * 100 + mnsLevel - 100;
  }
  return static_cast<float>(t - 1) * 0.2f + 1.0f;
}

int32_t GameCalcUtil::CalcMonstersExp(int32_t baseExp, int32_t mnsLevel) {
  const float l = static_cast<float>(mnsLevel);
  const float v = l * 0.05f * l + static_cast<float>(baseExp * mnsLevel) * 0.5f + 0.50001f;
  if (std::isnan(v) || v >= 2147483647.0f) {
    return std::isnan(v) ? 0 : INT32_MAX;
  }
  if (v <= -2147483648.0f) {
    return INT32_MIN;
  }
  return static_cast<int32_t>(v);
}

bool GameCalcUtil::CheckAvoidance(int32_t heroSpd, int32_t heroInt, int32_t mnsLv) {
  RandomManager& random = RandomManager::Instance();
  // This first roll fails the check whatever the stats are, and then the second number is not
  // drawn.
  if (random.GetRand() < 0.02f) {
    return false;
  }
  return random.GetIntRand(0, heroSpd + heroInt + mnsLv) >= mnsLv;
}

bool GameCalcUtil::CheckCritical(int32_t heroSpd, int32_t heroLuk, int32_t mnsLv) {
  // Monster level weighs five times: speed 20, luck 30 and level 10 roll up to 100 and need at
  // least 50.
  return RandomManager::Instance().GetIntRand(0, heroSpd + heroLuk + 5 * mnsLv) >= 5 * mnsLv;
}

bool GameCalcUtil::CheckBonusCoin(int32_t heroLuk, int32_t mnsLv) { return mnsLv < heroLuk; }

bool GameCalcUtil::CheckInvitationPet(int32_t heroLuk, int32_t succubusSkillLv, int32_t mnsLv) {
  RandomManager& random = RandomManager::Instance();
  // Skill level 0 leaves a gate of 0.1, level 2 one of 0.3; luck against monster level is rolled
  // only after the gate.
  const float gate = static_cast<float>(succubusSkillLv) * 0.1f + 0.1f;
  if (random.GetRand() > gate) {
    return false;
  }
  return random.GetIntRand(0, heroLuk + mnsLv) >= mnsLv;
}

bool GameCalcUtil::CheckSlowHit(int32_t heroSlowLv) {
  return RandomManager::Instance().GetIntRand(0, 30) < heroSlowLv;
}

bool GameCalcUtil::CheckPoisonHit(int32_t heroPoisonLv) {
  // Needed because of the + 4 below: without it level 0 would still hit on rolls 0 to 3.
  if (heroPoisonLv <= 0) {
    return false;
  }
  return RandomManager::Instance().GetIntRand(0, 50) < heroPoisonLv + 4;
}

bool GameCalcUtil::CheckSuckHit(int32_t heroSuckLv) {
  return RandomManager::Instance().GetIntRand(0, 20) < heroSuckLv;
}

int32_t GameCalcUtil::DecodeStatusOptionLevel(int32_t optionLevels, int32_t id) {
  if (id < StatusOptionId::FIRE || id > StatusOptionId::SUCK || optionLevels < 0) {
    return 0;
  }
  // Levels are packed one decimal digit per id, higher ids further right. An id of 7 gives divisor
  // 100, so 4300 yields 43 % 10 = 3.
  int32_t divisor = 1;
  for (int32_t k = 0; k < 9 - id; ++k) {
    divisor *= 10;
  }
  return (optionLevels / divisor) % 10;
}

float GameCalcUtil::CalcDistance(float x1, float x2) { return std::fabs(x1 - x2); }

int32_t GameCalcUtil::CalcHerbRecoveryValue(int32_t maxHp) { return maxHp / 5; }

int32_t GameCalcUtil::CalcAttackValue(int32_t strPt, int32_t ratio) {
  // The ratio is a percentage on top of the base: 50 strength at 30 gives 65.
  return strPt + Round2Int(static_cast<float>(strPt * ratio) * 0.01f);
}

int32_t GameCalcUtil::CalcGuardValue(int32_t vitPt, int32_t ratio) {
  return vitPt + Round2Int(static_cast<float>(vitPt * ratio) * 0.01f);
}

int32_t GameCalcUtil::CalcMagicValue(int32_t intPt, int32_t ratio) {
  if (ratio <= 0) {
    return 0;
  }
  const int32_t v = Round2Int(static_cast<float>(intPt * ratio) * 0.01f);
  // Any positive ratio yields at least 1, even when the product rounds to 0.
  return v < 1 ? 1 : v;
}

namespace {

// The hero's equipment rows; a hero without a row is treated as holding the ZERO row.
const WeaponParamData& HeroWeapon(const HeroStatusData& heroSt) {
  return heroSt.mWeaponParam != nullptr ? *heroSt.mWeaponParam : WeaponParamMaster::GetParam(WeaponId::ZERO);
}

const ShieldParamData& HeroShield(const HeroStatusData& heroSt) {
  return heroSt.mShieldParam != nullptr ? *heroSt.mShieldParam : ShieldParamMaster::GetParam(ShieldId::ZERO);
}

int32_t MissingRatio(int32_t baseRatio, int32_t nowRatio) {
  // A current ratio above the base counts as nothing missing, so the callers' fixed amounts are a
  // minimum.
  const int32_t missing = baseRatio - nowRatio;
  return missing > 0 ? missing : 0;
}

}  // namespace

int32_t GameCalcUtil::CalcWeaponPartsValue(const HeroStatusData& heroSt) {
  // A base ratio of 50 worn down to 30 gives 10 + 20 = 30.
  return 10 + MissingRatio(HeroWeapon(heroSt).GetAttackRatio(), heroSt.mAttackRatio);
}

int32_t GameCalcUtil::CalcShieldPartsValue(const HeroStatusData& heroSt) {
  return 5 + MissingRatio(HeroShield(heroSt).GetGuardRatio(), heroSt.mGuardRatio);
}

int32_t GameCalcUtil::CalcMagicStoneValue(const HeroStatusData& heroSt) {
  return 5 + MissingRatio(HeroWeapon(heroSt).GetMagicRatio(), heroSt.mMagicRatio);
}
