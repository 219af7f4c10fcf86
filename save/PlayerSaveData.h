#pragma once
// The saved state of one run in one save slot: where the hero is, how far he got, his coins,
// level, status points, equipment, pet and counters. Global holds the current slot's record
// and copies the hero's live status into it before every write. Most members are plain values
// that the game reads and writes directly; the operations add the bounds the record enforces.
#include <cstdint>
#include <string_view>

#include "data/JobId.h"
#include "data/MonsterId.h"
#include "data/ShieldId.h"
#include "data/StageBgmId.h"
#include "data/StatusTypeId.h"
#include "data/WeaponId.h"
#include "save/SaveTypes.h"

class HeroStatusData;
class JobParamData;

class PlayerSaveData {
 public:
  static constexpr std::string_view kClassName = "PlayerSaveData";

  // Members in file order. Ids are stored by their numeric value; read them through the typed
  // getters, which fall back to the first id when the stored value is out of range.
  int32_t mRandomSeed = 0;
  int32_t mStageBgmId = 0;
  int32_t mPrevEnterDir = 0;
  int32_t mMoveDistance = 0;
  int32_t mCurrentFloor = 0;
  int32_t mMaxFloor = 0;
  int32_t mKillNum = 0;
  int32_t mDeathNum = 0;
  int32_t mJobChangeNum = 0;
  int32_t mPlayTime = 0;
  int32_t mClearTime = 0;
  int32_t mCoinNum = 0;
  int32_t mAutoPointNum = 0;
  IntArray mAutoPointArray;
  int32_t mLevel = 1;
  int32_t mCurrentExp = 0;
  int32_t mNextLevelExp = 0;
  int32_t mHpNow = 0;
  int32_t mHpMax = 0;
  int32_t mStPtFree = 0;
  int32_t mStPtStr = 0;
  int32_t mStPtVit = 0;
  int32_t mStPtInt = 0;
  int32_t mStPtSpd = 0;
  int32_t mStPtLuk = 0;
  int32_t mJobId = 0;
  int32_t mWeaponId = 0;
  int32_t mShieldId = 0;
  int32_t mAttackRatio = 0;
  int32_t mGuardRatio = 0;
  int32_t mMagicRatio = 0;
  int32_t mPetId = 0;
  int32_t mPetLevel = 1;
  int32_t mPetCount = 0;

  template <class V>
  void VisitFields(V& v) {
    v("mRandomSeed", mRandomSeed);
    v("mStageBgmId", mStageBgmId);
    v("mPrevEnterDir", mPrevEnterDir);
    v("mMoveDistance", mMoveDistance);
    v("mCurrentFloor", mCurrentFloor);
    v("mMaxFloor", mMaxFloor);
    v("mKillNum", mKillNum);
    v("mDeathNum", mDeathNum);
    v("mJobChangeNum", mJobChangeNum);
    v("mPlayTime", mPlayTime);
    v("mClearTime", mClearTime);
    v("mCoinNum", mCoinNum);
    v("mAutoPointNum", mAutoPointNum);
    v("mAutoPointArray", mAutoPointArray);
    v("mLevel", mLevel);
    v("mCurrentExp", mCurrentExp);
    v("mNextLevelExp", mNextLevelExp);
    v("mHpNow", mHpNow);
    v("mHpMax", mHpMax);
    v("mStPtFree", mStPtFree);
    v("mStPtStr", mStPtStr);
    v("mStPtVit", mStPtVit);
    v("mStPtInt", mStPtInt);
    v("mStPtSpd", mStPtSpd);
    v("mStPtLuk", mStPtLuk);
    v("mJobId", mJobId);
    v("mWeaponId", mWeaponId);
    v("mShieldId", mShieldId);
    v("mAttackRatio", mAttackRatio);
    v("mGuardRatio", mGuardRatio);
    v("mMagicRatio", mMagicRatio);
    v("mPetId", mPetId);
    v("mPetLevel", mPetLevel);
    v("mPetCount", mPetCount);
  }

  // A new run with the job's start values (start equipment and its ratios, start HP and
  // points, level 1, no pet), ending with a fresh nine-digit seed.
  void InitPlayerSaveData(const JobParamData& jobParam);
  // Copies the hero's live status into the record; floors, coins, counters and times stay.
  void SyncHeroStatusData(const HeroStatusData& heroSt);

  // Typed ids; a stored value outside the enumeration reads as its first member.
  StageBgmId::ID GetStageBgmId() const;
  JobId::ID GetJobId() const;
  WeaponId::ID GetWeaponId() const;
  ShieldId::ID GetShieldId() const;
  MonsterId::ID GetPetId() const;
  // Stored unchecked (the sound menu steps through the tunes with it).
  void SetStageBgmId(StageBgmId::ID id) { mStageBgmId = id; }

  // The points of STR..LUK; any other id is ignored on write and reads as 0.
  void SetStatusPoint(StatusTypeId::ID id, int32_t point);
  int32_t GetStatusPoint(StatusTypeId::ID id) const;

  // The automatic status-point plan: a cycle of mAutoPointNum entries that repeats every
  // mAutoPointNum levels. ZERO means no automatic assignment.
  StatusTypeId::ID GetAutoPointByLevel(int32_t level);
  StatusTypeId::ID GetAutoPoint(int32_t index);
  void SetAutoPoint(int32_t index, StatusTypeId::ID id);

  // Counters; each stops at 999,999,999 and returns the new value where it returns one.
  bool UpdateCurrentFloor(int32_t floor);
  int32_t AddKillNum();
  int32_t AddJobChangeNum();
  bool IsMixJob() const { return mJobChangeNum > 0; }
  void AddPlayTime();
  void AddCoinNum(int32_t num);
  bool UseCoin(int32_t num);
  bool IsCleared() const { return mClearTime > 0; }

  // Draws a new stage seed from 100,000,000 to 999,999,999, so a regular seed is never 0.
  void ResetRandomSeed();

 private:
  // Creates the plan's array, or grows a short one to five entries keeping its entries.
  void CheckAutoPointArray();
  int32_t* StatusPointField(StatusTypeId::ID id);
};
