#include "battle/MonsterStatusData.h"

#include <algorithm>
#include <cstdint>

#include "battle/GameCalcUtil.h"
#include "battle/RandomManager.h"
#include "data/GameConst.h"
#include "data/MonsterParamMaster.h"
#include "engine/Log.h"

MonsterStatusData::MonsterStatusData() : mMonsterParam(MonsterParamMaster::GetParam(MonsterId::ZERO)) {}

void MonsterStatusData::InitMonsterStatusData(int32_t monsterId, int32_t level, bool bossFlg) {
  // Levels are floor numbers (a pet keeps the one it joined with). Outside 1..END_FLOOR the
  // growth turns negative or the 32-bit products overflow, so such a level (a damaged save)
  // is held at the nearest end.
  if (level < 1 || level > GameConst::END_FLOOR) {
    const int32_t held = std::clamp(level, 1, GameConst::END_FLOOR);
    bf::Log::Format("MonsterStatusData: level %d of monster %d out of range, using %d", level,
                    monsterId, held);
    level = held;
  }
  const float grow = GameCalcUtil::CalcMonstersGrowRatio(level);
  mMonsterParam = MonsterParamMaster::GetParam(monsterId);
  mLevel = level;
  mExp = GameCalcUtil::CalcMonstersExp(mMonsterParam.GetExp(), level);
  mHpMax = GameCalcUtil::Round2Int(grow * static_cast<float>(mMonsterParam.GetHp())) *
           (bossFlg ? 30 : 10);
  mHpNow = mHpMax;
  mAttackPower = GameCalcUtil::Round2Int(grow * static_cast<float>(mMonsterParam.GetAttackPower()));
  mAttackIntervalMin = mMonsterParam.GetAttackIntervalMin();
  mAttackIntervalMax = mMonsterParam.GetAttackIntervalMax() + 1;
  mGuardRatio = static_cast<float>(mMonsterParam.GetGuardRatio()) * 0.01f;
  mResistanceFire = mMonsterParam.GetResistanceFire();
  mResistanceWater = mMonsterParam.GetResistanceWater();
  mResistanceElec = mMonsterParam.GetResistanceElec();
  mResistanceEarth = mMonsterParam.GetResistanceEarth();
  mFlyFlg = mMonsterParam.GetFlyHeight() > 0;
}

float MonsterStatusData::CalcHpRatio() const {
  if (mHpMax <= 0) {
    return 0.0f;
  }
  return static_cast<float>(mHpNow) / static_cast<float>(mHpMax);
}

bool MonsterStatusData::AddHp(int32_t value) {
  if (value <= 0) {
    // 64-bit sum: a huge damage must not wrap round to a large HP.
    mHpNow = static_cast<int32_t>(std::max<int64_t>(0, int64_t{mHpNow} + value));
    return mHpNow <= 0;
  }
  if (IsFullHp()) {
    return false;
  }
  mHpNow = static_cast<int32_t>(std::min<int64_t>(mHpMax, int64_t{mHpNow} + value));
  return true;
}

int32_t MonsterStatusData::LotteryAttackWaitCnt() const {
  return RandomManager::Instance().GetIntRand(mAttackIntervalMin, mAttackIntervalMax);
}
