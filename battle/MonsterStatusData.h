#pragma once
// The battle state of one monster on the field, or of the hero's pet: computed once from the
// monster's table row and its level; afterwards only the current HP changes.
#include <cstdint>

#include "data/MonsterId.h"
#include "data/MonsterParamData.h"

class MonsterStatusData {
 public:
  // The ZERO row at level 1 with 1 of 1 HP, attack 1 and an attack interval of 1.
  MonsterStatusData();

  // Sets every value from the row of monsterId at level; a boss has thirty times the scaled
  // base HP instead of ten times.
  void InitMonsterStatusData(int32_t monsterId, int32_t level, bool bossFlg);

  bool IsFullHp() const { return mHpNow >= mHpMax; }
  // mHpNow / mHpMax; 0 when mHpMax is not positive.
  float CalcHpRatio() const;
  // Damage (value <= 0): HP falls to no less than 0; true exactly when HP is 0 afterwards.
  // Healing (value > 0): false and no change at full HP, else HP rises to at most mHpMax, true.
  bool AddHp(int32_t value);
  // Waiting cycles before the next attack: uniform from the table's minimum to its maximum.
  int32_t LotteryAttackWaitCnt() const;

  MonsterParamData mMonsterParam;
  int32_t mLevel = 1;
  int32_t mExp = 1;
  int32_t mHpMax = 1;
  int32_t mHpNow = 1;
  int32_t mAttackPower = 1;
  int32_t mAttackIntervalMin = 1;
  // One more than the most waiting cycles (an exclusive bound).
  int32_t mAttackIntervalMax = 1;
  float mGuardRatio = 0.0f;
  int32_t mResistanceFire = 0;
  int32_t mResistanceWater = 0;
  int32_t mResistanceElec = 0;
  int32_t mResistanceEarth = 0;
  bool mFlyFlg = false;
};
