#pragma once
// Two kinds of summary in one file: for every save slot a short description of its run (the
// title scene lists the slots without loading their player files), and for every job the best
// clear time and the deepest floor reached with it. Global updates it from the player record
// on every player save and writes it right after.
#include <cstdint>
#include <string_view>

#include "data/JobId.h"
#include "data/MonsterId.h"
#include "data/ShieldId.h"
#include "data/WeaponId.h"
#include "save/SaveTypes.h"

class PlayerSaveData;

class RecordSaveData {
 public:
  static constexpr std::string_view kClassName = "RecordSaveData";

  // Members in file order; every array is null until first needed. The nine slot arrays are
  // indexed by slot and always have the same length; the two job arrays by JobId::ID, where
  // entry 0 holds the runs with job changes.
  IntArray mSaveTimeArray;
  IntArray mSaveFloorNowArray;
  IntArray mSaveFloorMaxArray;
  IntArray mSaveLevelArray;
  IntArray mSaveJobChangeNumArray;
  IntArray mSaveJobArray;
  IntArray mSaveWeaponArray;
  IntArray mSaveShieldArray;
  IntArray mSavePetArray;
  IntArray mJobClearTimeArray;
  IntArray mJobMaxFloorArray;

  template <class V>
  void VisitFields(V& v) {
    v("mSaveTimeArray", mSaveTimeArray);
    v("mSaveFloorNowArray", mSaveFloorNowArray);
    v("mSaveFloorMaxArray", mSaveFloorMaxArray);
    v("mSaveLevelArray", mSaveLevelArray);
    v("mSaveJobChangeNumArray", mSaveJobChangeNumArray);
    v("mSaveJobArray", mSaveJobArray);
    v("mSaveWeaponArray", mSaveWeaponArray);
    v("mSaveShieldArray", mSaveShieldArray);
    v("mSavePetArray", mSavePetArray);
    v("mJobClearTimeArray", mJobClearTimeArray);
    v("mJobMaxFloorArray", mJobMaxFloorArray);
  }

  // Every array back to null.
  void InitRecordSaveData();

  // Slot summaries; 0 for a negative slot, a missing array or a slot beyond it.
  int32_t GetPlayTime(int32_t saveIndex) const;
  int32_t GetFloorNow(int32_t saveIndex) const;
  int32_t GetFloorMax(int32_t saveIndex) const;
  int32_t GetLevel(int32_t saveIndex) const;
  int32_t GetJobChangeNum(int32_t saveIndex) const;
  JobId::ID GetJob(int32_t saveIndex) const;
  WeaponId::ID GetWeapon(int32_t saveIndex) const;
  ShieldId::ID GetShield(int32_t saveIndex) const;
  MonsterId::ID GetPetld(int32_t saveIndex) const;
  MonsterId::ID GetPetId(int32_t saveIndex) const { return GetPetld(saveIndex); }

  // Best (smallest) clear time in seconds of a run with only that job, 0 = never cleared; and
  // the deepest floor reached with it. Entry ZERO is the mixed-job record.
  int32_t GetBestClearTime(JobId::ID jobId) const;
  int32_t GetMaxFloor(JobId::ID jobId) const;

  // Copies the slot's summary from the player record and improves the job's best clear time
  // and deepest floor. Slots outside 0..19 change nothing.
  void UpdateRecordSaveData(int32_t saveIndex, const PlayerSaveData& pData);

 private:
  void CheckSaveGroupArray(int32_t saveIndex);
  void CheckJobGroupArray();
};
