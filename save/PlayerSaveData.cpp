/*
 * Fills, refreshes and guards the saved record of one run. InitPlayerSaveData sets the start
 * values from the job and its start equipment, and SyncHeroStatusData later overwrites the hero's
 * part with the live status. The ids are kept as plain integers, so the typed getters check them
 * against their enumeration on every read. The automatic point plan lives in an optional array
 * that is created on first use, which is why its indexed accessors go through CheckAutoPointArray
 * before they touch it.
 */
#include "save/PlayerSaveData.h"

#include <algorithm>
#include <limits>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "data/GameConst.h"
#include "data/JobParamData.h"
#include "data/MonsterParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"

namespace {

// The regular stage seeds have nine digits.
constexpr int32_t kRandomSeedMin = 100000000;
constexpr int32_t kRandomSeedEnd = 1000000000;  // excluded

// Adds 1 unless the counter already stands at the cap; returns the new value.
int32_t CountUp(int32_t& counter) {
  // The test comes before the addition, so the counter cannot overflow; a loaded value already
  // above the cap is neither raised nor pulled down.
  if (counter < GameConst::MAX_INT_VALUE) {
    counter += 1;
  }
  return counter;
}

}  // namespace

void PlayerSaveData::InitPlayerSaveData(const JobParamData& jobParam) {
  mRandomSeed = 0;
  mStageBgmId = jobParam.GetStageBgmId();
  // Null is enough here: with mAutoPointNum at 0 GetAutoPointByLevel answers without the array,
  // and the indexed accessors create it when needed.
  mAutoPointArray.reset();
  mPrevEnterDir = 0;
  mMoveDistance = 0;
  mCurrentFloor = 0;
  mMaxFloor = 0;
  mKillNum = 0;
  mDeathNum = 0;
  mJobChangeNum = 0;
  mPlayTime = 0;
  mClearTime = 0;
  mCoinNum = 0;
  mAutoPointNum = 0;
  mJobId = jobParam.mJobId;
  mWeaponId = jobParam.GetStartEquipWeaponId();
  mShieldId = jobParam.GetStartEquipShieldId();
  mPetId = MonsterId::ZERO;
  // The lookups read the ids back from the fields, so mWeaponId and mShieldId must be set before
  // this point.
  const WeaponParamData& weapon = WeaponParamMaster::GetParam(static_cast<WeaponId::ID>(mWeaponId));
  const ShieldParamData& shield = ShieldParamMaster::GetParam(static_cast<ShieldId::ID>(mShieldId));
  mAttackRatio = weapon.GetAttackRatio();
  mGuardRatio = shield.GetGuardRatio();
  mMagicRatio = weapon.GetMagicRatio();
  mPetLevel = 1;
  mPetCount = 0;
  mLevel = 1;
  mCurrentExp = 0;
  mNextLevelExp = GameCalcUtil::CalcLevelUpExp(1);
  // Both HP values come from the same product, so the run starts at full health; a ratio of 12
  // gives 120 of 120.
  mHpNow = jobParam.GetStartHpRatio() * 10;
  mHpMax = jobParam.GetStartHpRatio() * 10;
  mStPtFree = 0;
  mStPtStr = jobParam.GetStartStatusPoint(StatusTypeId::STR);
  mStPtVit = jobParam.GetStartStatusPoint(StatusTypeId::VIT);
  mStPtInt = jobParam.GetStartStatusPoint(StatusTypeId::INT);
  mStPtSpd = jobParam.GetStartStatusPoint(StatusTypeId::SPD);
  mStPtLuk = jobParam.GetStartStatusPoint(StatusTypeId::LUK);
  ResetRandomSeed();
}

// The job, weapon, shield and pet parameters are followed without a check, so all four must be set
// in heroSt before the call.
void PlayerSaveData::SyncHeroStatusData(const HeroStatusData& heroSt) {
  mJobId = heroSt.mJobParam->mJobId;
  mWeaponId = heroSt.mWeaponParam->mWeaponId;
  mShieldId = heroSt.mShieldParam->mShieldId;
  mPetId = heroSt.mPetParam->mMonsterId;
  mAttackRatio = heroSt.mAttackRatio;
  mGuardRatio = heroSt.mGuardRatio;
  mMagicRatio = heroSt.mMagicRatio;
  mPetLevel = heroSt.mPetLevel;
  mPetCount = heroSt.mPetCount;
  mLevel = heroSt.mLevel;
  mCurrentExp = heroSt.mCurrentExp;
  mNextLevelExp = heroSt.mNextLevelExp;
  mHpMax = heroSt.mHpMax;
  mHpNow = heroSt.mHpNow;
  mStPtFree = heroSt.mFreeStatusPoint;
  mStPtStr = heroSt.GetStatusPoint(StatusTypeId::STR);
  mStPtVit = heroSt.GetStatusPoint(StatusTypeId::VIT);
  mStPtInt = heroSt.GetStatusPoint(StatusTypeId::INT);
  mStPtSpd = heroSt.GetStatusPoint(StatusTypeId::SPD);
  mStPtLuk = heroSt.GetStatusPoint(StatusTypeId::LUK);
}

// A stored id outside 0..NUM-1 (a damaged file) reads as the first member, negative values
// included, so no caller ever indexes a table with it.
template <class Id>
static Id TypedId(int32_t value, int32_t num, Id fallback) {
  // The range is tested on the plain integer before the cast; with num 5, the values 5 and -1 both
  // give the fallback.
  return value >= 0 && value < num ? static_cast<Id>(value) : fallback;
}

StageBgmId::ID PlayerSaveData::GetStageBgmId() const {
  return TypedId(mStageBgmId, StageBgmId::NUM, StageBgmId::BRAVE);
}

JobId::ID PlayerSaveData::GetJobId() const { return TypedId(mJobId, JobId::NUM, JobId::ZERO); }

WeaponId::ID PlayerSaveData::GetWeaponId() const {
  return TypedId(mWeaponId, WeaponId::NUM, WeaponId::ZERO);
}

ShieldId::ID PlayerSaveData::GetShieldId() const {
  return TypedId(mShieldId, ShieldId::NUM, ShieldId::ZERO);
}

MonsterId::ID PlayerSaveData::GetPetId() const {
  return TypedId(mPetId, MonsterId::NUM, MonsterId::ZERO);
}

// Gives SetStatusPoint a pointer into this record, or null for an id that has no field.
int32_t* PlayerSaveData::StatusPointField(StatusTypeId::ID id) {
  switch (id) {
    case StatusTypeId::STR:
      return &mStPtStr;
    case StatusTypeId::VIT:
      return &mStPtVit;
    case StatusTypeId::INT:
      return &mStPtInt;
    case StatusTypeId::SPD:
      return &mStPtSpd;
    case StatusTypeId::LUK:
      return &mStPtLuk;
    default:
      return nullptr;
  }
}

void PlayerSaveData::SetStatusPoint(StatusTypeId::ID id, int32_t point) {
  if (int32_t* field = StatusPointField(id)) {
    *field = point;
  }
}

int32_t PlayerSaveData::GetStatusPoint(StatusTypeId::ID id) const {
  // Repeats the cases of StatusPointField, which a const method cannot call; a new status needs
  // its case in both.
  switch (id) {
    case StatusTypeId::STR:
      return mStPtStr;
    case StatusTypeId::VIT:
      return mStPtVit;
    case StatusTypeId::INT:
      return mStPtInt;
    case StatusTypeId::SPD:
      return mStPtSpd;
    case StatusTypeId::LUK:
      return mStPtLuk;
    default:
      return 0;
  }
}

void PlayerSaveData::ResetRandomSeed() {
  RandomManager& random = RandomManager::Instance();
  random.CheckSeed();
  mRandomSeed = random.GetIntRand(kRandomSeedMin, kRandomSeedEnd);
}

// True only for a new deepest floor: with a maximum of 12, floor 12 returns false and floor 13
// returns true. The current floor may go down, the maximum does not.
bool PlayerSaveData::UpdateCurrentFloor(int32_t floor) {
  mCurrentFloor = floor;
  if (floor > mMaxFloor) {
    mMaxFloor = floor;
    return true;
  }
  return false;
}

int32_t PlayerSaveData::AddKillNum() { return CountUp(mKillNum); }

int32_t PlayerSaveData::AddJobChangeNum() { return CountUp(mJobChangeNum); }

void PlayerSaveData::AddPlayTime() { CountUp(mPlayTime); }

// The sum is taken in 64 bits so that a large gain stops at the cap instead of wrapping.
void PlayerSaveData::AddCoinNum(int32_t num) {
  // With the cap at 999,999,999, a balance of 999,999,990 plus 50 is stored as 999,999,999. A
  // negative num lowers the balance.
  const int64_t sum = static_cast<int64_t>(mCoinNum) + num;
  mCoinNum = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), GameConst::MAX_INT_VALUE));
}

bool PlayerSaveData::UseCoin(int32_t num) {
  // All or nothing: a refused payment leaves the balance alone, and a price equal to the balance
  // is accepted and leaves 0.
  if (mCoinNum < num) {
    return false;
  }
  mCoinNum -= num;
  return true;
}

StatusTypeId::ID PlayerSaveData::GetAutoPointByLevel(int32_t level) {
  // Also keeps the remainder below from dividing by zero.
  if (mAutoPointNum <= 0) {
    return StatusTypeId::ZERO;
  }
  // With a cycle of 3, level 7 reads entry 1 and level 3 reads entry 0. A remainder that is
  // negative or past the array ends as ZERO in GetAutoPoint.
  return GetAutoPoint(level % mAutoPointNum);
}

StatusTypeId::ID PlayerSaveData::GetAutoPoint(int32_t index) {
  // Has to run first, since the size test below already dereferences the optional array. It may
  // create the array, so even this read is not const.
  CheckAutoPointArray();
  if (index < 0 || index >= static_cast<int32_t>(mAutoPointArray->size())) {
    return StatusTypeId::ZERO;
  }
  return static_cast<StatusTypeId::ID>((*mAutoPointArray)[static_cast<size_t>(index)]);
}

// Leaves mAutoPointNum alone, so an entry at or past that number is stored but not reached by
// GetAutoPointByLevel.
void PlayerSaveData::SetAutoPoint(int32_t index, StatusTypeId::ID id) {
  CheckAutoPointArray();
  if (index < 0 || index >= static_cast<int32_t>(mAutoPointArray->size())) {
    return;
  }
  (*mAutoPointArray)[static_cast<size_t>(index)] = id;
}

void PlayerSaveData::CheckAutoPointArray() {
  if (!mAutoPointArray) {
    mAutoPointArray.emplace(static_cast<size_t>(GameConst::MAX_AUTO_POINT_NUM), 0);
  } else if (static_cast<int32_t>(mAutoPointArray->size()) < GameConst::MAX_AUTO_POINT_NUM) {
    // Only the added tail is zero: a loaded plan of 3 entries keeps them and gains zeros behind. A
    // longer one is not cut.
    mAutoPointArray->resize(static_cast<size_t>(GameConst::MAX_AUTO_POINT_NUM), 0);
  }
}
