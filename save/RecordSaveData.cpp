#include "save/RecordSaveData.h"

#include <algorithm>
#include <array>

#include "data/GameConst.h"
#include "save/PlayerSaveData.h"

namespace {

int32_t ReadEntry(const IntArray& array, int32_t index) {
  if (!array || index < 0 || index >= static_cast<int32_t>(array->size())) {
    return 0;
  }
  return (*array)[static_cast<size_t>(index)];
}

int32_t LengthOf(const IntArray& array) {
  return array ? static_cast<int32_t>(array->size()) : 0;
}

// Grows (never shrinks) an array to n entries, keeping the old entries in their places.
void GrowTo(IntArray& array, int32_t n) {
  if (!array) {
    array.emplace(static_cast<size_t>(n), 0);
  } else if (LengthOf(array) < n) {
    array->resize(static_cast<size_t>(n), 0);
  }
}

}  // namespace

void RecordSaveData::InitRecordSaveData() {
  for (IntArray* a : {&mSaveTimeArray, &mSaveFloorNowArray, &mSaveFloorMaxArray, &mSaveLevelArray,
                      &mSaveJobChangeNumArray, &mSaveJobArray, &mSaveWeaponArray,
                      &mSaveShieldArray, &mSavePetArray, &mJobClearTimeArray,
                      &mJobMaxFloorArray}) {
    a->reset();
  }
}

int32_t RecordSaveData::GetPlayTime(int32_t saveIndex) const {
  return ReadEntry(mSaveTimeArray, saveIndex);
}
int32_t RecordSaveData::GetFloorNow(int32_t saveIndex) const {
  return ReadEntry(mSaveFloorNowArray, saveIndex);
}
int32_t RecordSaveData::GetFloorMax(int32_t saveIndex) const {
  return ReadEntry(mSaveFloorMaxArray, saveIndex);
}
int32_t RecordSaveData::GetLevel(int32_t saveIndex) const {
  return ReadEntry(mSaveLevelArray, saveIndex);
}
int32_t RecordSaveData::GetJobChangeNum(int32_t saveIndex) const {
  return ReadEntry(mSaveJobChangeNumArray, saveIndex);
}
JobId::ID RecordSaveData::GetJob(int32_t saveIndex) const {
  return static_cast<JobId::ID>(ReadEntry(mSaveJobArray, saveIndex));
}
WeaponId::ID RecordSaveData::GetWeapon(int32_t saveIndex) const {
  return static_cast<WeaponId::ID>(ReadEntry(mSaveWeaponArray, saveIndex));
}
ShieldId::ID RecordSaveData::GetShield(int32_t saveIndex) const {
  return static_cast<ShieldId::ID>(ReadEntry(mSaveShieldArray, saveIndex));
}
MonsterId::ID RecordSaveData::GetPetld(int32_t saveIndex) const {
  return static_cast<MonsterId::ID>(ReadEntry(mSavePetArray, saveIndex));
}

int32_t RecordSaveData::GetBestClearTime(JobId::ID jobId) const {
  return ReadEntry(mJobClearTimeArray, jobId);
}
int32_t RecordSaveData::GetMaxFloor(JobId::ID jobId) const {
  return ReadEntry(mJobMaxFloorArray, jobId);
}

void RecordSaveData::UpdateRecordSaveData(int32_t saveIndex, const PlayerSaveData& pData) {
  if (saveIndex < 0 || saveIndex >= GameConst::MAX_SAVE_DATA_NUM) {
    return;
  }
  CheckSaveGroupArray(saveIndex);
  CheckJobGroupArray();

  const size_t slot = static_cast<size_t>(saveIndex);
  (*mSaveTimeArray)[slot] = pData.mPlayTime;
  (*mSaveFloorNowArray)[slot] = pData.mCurrentFloor;
  (*mSaveFloorMaxArray)[slot] = pData.mMaxFloor;
  (*mSaveLevelArray)[slot] = pData.mLevel;
  (*mSaveJobChangeNumArray)[slot] = pData.mJobChangeNum;
  (*mSaveJobArray)[slot] = pData.mJobId;
  (*mSaveWeaponArray)[slot] = pData.mWeaponId;
  (*mSaveShieldArray)[slot] = pData.mShieldId;
  (*mSavePetArray)[slot] = pData.mPetId;

  // A run with job changes counts for the mixed entry. A stored job id outside the table
  // (a damaged file) has no entry of its own and is left out of the job records.
  const int32_t job = pData.mJobChangeNum < 1 ? pData.mJobId : JobId::ZERO;
  if (job < 0 || job >= JobId::NUM) {
    return;
  }
  int32_t& bestTime = (*mJobClearTimeArray)[static_cast<size_t>(job)];
  if (pData.mClearTime > 0 && (bestTime < 1 || pData.mClearTime < bestTime)) {
    bestTime = pData.mClearTime;
  }
  int32_t& maxFloor = (*mJobMaxFloorArray)[static_cast<size_t>(job)];
  if (maxFloor < pData.mMaxFloor) {
    maxFloor = pData.mMaxFloor;
  }
}

// The nine slot arrays grow together to saveIndex + 1 entries (or to the length they already
// share, when that is larger); each keeps its old entries. Every array is checked on its own,
// so a file in which one of them is missing or shorter cannot be read past its end.
void RecordSaveData::CheckSaveGroupArray(int32_t saveIndex) {
  const int32_t n = std::max(saveIndex + 1, LengthOf(mSaveTimeArray));
  for (IntArray* a : {&mSaveTimeArray, &mSaveFloorNowArray, &mSaveFloorMaxArray, &mSaveLevelArray,
                      &mSaveJobChangeNumArray, &mSaveJobArray, &mSaveWeaponArray,
                      &mSaveShieldArray, &mSavePetArray}) {
    GrowTo(*a, n);
  }
}

// Both job arrays get an entry for every job, keeping the old entries.
void RecordSaveData::CheckJobGroupArray() {
  GrowTo(mJobClearTimeArray, JobId::NUM);
  GrowTo(mJobMaxFloorArray, JobId::NUM);
}
