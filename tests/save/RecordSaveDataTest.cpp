/*
 * Checks the record that sums up the saved runs: one group of arrays is indexed by save slot, the
 * other by job. UpdateRecordSaveData fills both from a PlayerSaveData and a slot number, and the
 * tests then read the result through the getters or straight from the arrays. A slot entry holds
 * the latest save, while a job entry keeps the best result over all saves, with JobId::ZERO
 * standing for runs that changed job. The arrays start absent and grow on demand, so many tests
 * are about their length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"

namespace {

// The unnamed namespace keeps this type local to the file, so another test file can define one of
// the same name without a clash.
struct NameCollector {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T&) {
    names.emplace_back(name);
  }
};

// Sets just the inputs of the per-job records and leaves the rest at their defaults. With no job
// change the run is credited to its job, otherwise to JobId::ZERO; a clear time of zero or less
// means the run was not cleared.
PlayerSaveData MakeRun(int32_t job, int32_t jobChanges, int32_t clearTime, int32_t maxFloor) {
  PlayerSaveData p;
  p.mJobId = job;
  p.mJobChangeNum = jobChanges;
  p.mClearTime = clearTime;
  p.mMaxFloor = maxFloor;
  return p;
}

// Every slot getter with the array it reads, so one table checks them all.
struct SlotGetter {
  const char* name;
  IntArray RecordSaveData::*array;
  // The getters return different types, some of them enums, so each is wrapped in a function that
  // returns int32_t.
  int32_t (*get)(const RecordSaveData&, int32_t);
};

// The order matters: FirstSaveInSlotFourCreatesFiveEntries matches its expected values to these
// rows by position.
const SlotGetter kSlotGetters[] = {
    {"time", &RecordSaveData::mSaveTimeArray,
     [](const RecordSaveData& r, int32_t i) { return r.GetPlayTime(i); }},
    {"floor now", &RecordSaveData::mSaveFloorNowArray,
     [](const RecordSaveData& r, int32_t i) { return r.GetFloorNow(i); }},
    {"floor max", &RecordSaveData::mSaveFloorMaxArray,
     [](const RecordSaveData& r, int32_t i) { return r.GetFloorMax(i); }},
    {"level", &RecordSaveData::mSaveLevelArray,
     [](const RecordSaveData& r, int32_t i) { return r.GetLevel(i); }},
    {"job changes", &RecordSaveData::mSaveJobChangeNumArray,
     [](const RecordSaveData& r, int32_t i) { return r.GetJobChangeNum(i); }},
    {"job", &RecordSaveData::mSaveJobArray,
     [](const RecordSaveData& r, int32_t i) { return static_cast<int32_t>(r.GetJob(i)); }},
    {"weapon", &RecordSaveData::mSaveWeaponArray,
     [](const RecordSaveData& r, int32_t i) { return static_cast<int32_t>(r.GetWeapon(i)); }},
    {"shield", &RecordSaveData::mSaveShieldArray,
     [](const RecordSaveData& r, int32_t i) { return static_cast<int32_t>(r.GetShield(i)); }},
    {"pet", &RecordSaveData::mSavePetArray,
     [](const RecordSaveData& r, int32_t i) { return static_cast<int32_t>(r.GetPetld(i)); }},
};

}  // namespace

TEST(RecordSaveData, MembersInFileOrder) {
  RecordSaveData data;
  NameCollector c;
  data.VisitFields(c);
  const std::vector<std::string> expected = {
      "mSaveTimeArray",   "mSaveFloorNowArray",    "mSaveFloorMaxArray", "mSaveLevelArray",
      "mSaveJobChangeNumArray", "mSaveJobArray",   "mSaveWeaponArray",   "mSaveShieldArray",
      "mSavePetArray",    "mJobClearTimeArray",    "mJobMaxFloorArray"};
  EXPECT_EQ(c.names, expected);
  EXPECT_EQ(RecordSaveData::kClassName, "RecordSaveData");
}

TEST(RecordSaveData, InitClearsEveryArray) {
  RecordSaveData data;
  data.UpdateRecordSaveData(2, MakeRun(JobId::MONK, 0, 100, 3));
  data.InitRecordSaveData();
  int32_t nonNull = 0;
  // Every visited member is an IntArray, so a plain lambda will do as the visitor. has_value adds
  // 1 for an array that is present, which means one left behind fails even if it holds only zeros.
  auto count = [&](const char*, IntArray& a) { nonNull += a.has_value(); };
  data.VisitFields(count);
  EXPECT_EQ(nonNull, 0);
}

TEST(RecordSaveData, FirstSaveInSlotFourCreatesFiveEntries) {
  RecordSaveData data;
  PlayerSaveData p;
  p.mPlayTime = 3600;
  p.mCurrentFloor = 12;
  p.mMaxFloor = 17;
  p.mLevel = 33;
  p.mJobChangeNum = 2;
  p.mJobId = JobId::NINJA;
  p.mWeaponId = WeaponId::KUNAI;
  p.mShieldId = ShieldId::NETGUARD;
  p.mPetId = MonsterId::BAT;
  data.UpdateRecordSaveData(4, p);

  // Listed in the order of kSlotGetters, one value for each row.
  const int32_t expected[] = {3600, 12, 17, 33, 2, JobId::NINJA, WeaponId::KUNAI,
                              ShieldId::NETGUARD, MonsterId::BAT};
  for (size_t g = 0; g < std::size(kSlotGetters); ++g) {
    const SlotGetter& getter = kSlotGetters[g];
    ASSERT_TRUE((data.*getter.array).has_value()) << getter.name;
    // Slot 4 needs indices 0 to 4, hence five entries; the four before it were never saved and
    // read 0.
    EXPECT_EQ((data.*getter.array)->size(), 5u) << getter.name;
    for (int32_t slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(getter.get(data, slot), 0) << getter.name << " slot " << slot;
    }
    EXPECT_EQ(getter.get(data, 4), expected[g]) << getter.name;
  }
  ASSERT_TRUE(data.mJobClearTimeArray.has_value());
  ASSERT_TRUE(data.mJobMaxFloorArray.has_value());
  // The job arrays get their full length of 21 at the first save, whatever the slot.
  EXPECT_EQ(data.mJobClearTimeArray->size(), 21u);
  EXPECT_EQ(data.mJobMaxFloorArray->size(), 21u);
}

TEST(RecordSaveData, ReadsOutsideTheArraysGiveZero) {
  RecordSaveData empty;
  RecordSaveData saved;
  PlayerSaveData p;
  p.mPlayTime = p.mCurrentFloor = p.mMaxFloor = p.mLevel = p.mJobChangeNum = 1;
  p.mJobId = p.mWeaponId = p.mShieldId = p.mPetId = 1;
  // Saving to slot 1 makes arrays of two entries: slot 0 exists but is unset, and slot 2 is the
  // first index past the end. The job change count of 1 makes this a mixed run.
  saved.UpdateRecordSaveData(1, p);
  for (const SlotGetter& getter : kSlotGetters) {
    for (int32_t slot : {-1, 0, 1, 2, 19, 1000}) {
      EXPECT_EQ(getter.get(empty, slot), 0) << getter.name << " slot " << slot;
    }
    EXPECT_EQ(getter.get(saved, -1), 0) << getter.name;
    EXPECT_EQ(getter.get(saved, 1), 1) << getter.name;
    EXPECT_EQ(getter.get(saved, 2), 0) << getter.name;
  }
  for (int32_t job : {-1, 0, 21, 500}) {
    EXPECT_EQ(empty.GetBestClearTime(static_cast<JobId::ID>(job)), 0) << job;
    EXPECT_EQ(empty.GetMaxFloor(static_cast<JobId::ID>(job)), 0) << job;
  }
  // The mixed run above reached floor 1; jobs outside the table read 0.
  EXPECT_EQ(saved.GetMaxFloor(JobId::ZERO), 1);
  // Job 0 is left out of this list because the mixed run has given it a floor.
  for (int32_t job : {-1, 21, 500}) {
    EXPECT_EQ(saved.GetBestClearTime(static_cast<JobId::ID>(job)), 0) << job;
    EXPECT_EQ(saved.GetMaxFloor(static_cast<JobId::ID>(job)), 0) << job;
  }
}

TEST(RecordSaveData, SlotsOutsideTheRangeChangeNothing) {
  // Valid slots are 0 to 19. The run has a clear time and a floor worth recording, so the check on
  // the job array shows that a refused slot skips the job records too.
  for (int32_t slot : {-1, 20, 21}) {
    RecordSaveData data;
    data.UpdateRecordSaveData(slot, MakeRun(JobId::KNIGHT, 0, 100, 5));
    EXPECT_FALSE(data.mSaveTimeArray.has_value()) << slot;
    EXPECT_FALSE(data.mJobClearTimeArray.has_value()) << slot;
  }
  RecordSaveData data;
  data.UpdateRecordSaveData(19, MakeRun(JobId::KNIGHT, 0, 0, 5));
  // Slot 19 is the last one accepted and gives the longest slot array, 20 entries.
  EXPECT_EQ(data.mSaveTimeArray->size(), 20u);
}

TEST(RecordSaveData, LaterSlotsGrowTheArraysKeepingEarlierSlots) {
  RecordSaveData data;
  // Out of order on purpose: the lengths after these saves are 3, 3, 7 and 7.
  for (int32_t slot : {2, 0, 6, 3}) {
    PlayerSaveData p;
    p.mLevel = 10 + slot;
    p.mPlayTime = 100 * slot;
    data.UpdateRecordSaveData(slot, p);
  }
  // The arrays never shrink: saving slot 3 after slot 6 keeps seven entries.
  for (const SlotGetter& getter : kSlotGetters) {
    EXPECT_EQ((data.*getter.array)->size(), 7u) << getter.name;
  }
  for (int32_t slot : {0, 2, 3, 6}) {
    EXPECT_EQ(data.GetLevel(slot), 10 + slot) << slot;
    EXPECT_EQ(data.GetPlayTime(slot), 100 * slot) << slot;
  }
  // Slots 1 and 5 were only passed over while growing, so they hold the zero filler.
  EXPECT_EQ(data.GetLevel(1), 0);
  EXPECT_EQ(data.GetLevel(5), 0);
}

TEST(RecordSaveData, MismatchedSlotArraysFromADamagedFileAreRepaired) {
  RecordSaveData data;
  data.mSaveTimeArray = std::vector<int32_t>{11, 12, 13};
  data.mSaveLevelArray = std::vector<int32_t>{21};
  // mSavePetArray and the rest are missing.
  PlayerSaveData p;
  p.mLevel = 40;
  p.mPetId = MonsterId::RABBY;
  // Slot 1 alone would need two entries, but the longest array has three, so all are brought to
  // three. That way every slot known to one array exists in the others.
  data.UpdateRecordSaveData(1, p);
  for (const SlotGetter& getter : kSlotGetters) {
    ASSERT_TRUE((data.*getter.array).has_value()) << getter.name;
    EXPECT_EQ((data.*getter.array)->size(), 3u) << getter.name;
  }
  // Growing must not disturb what was loaded: the neighbours of slot 1 keep 11, 13 and 21.
  EXPECT_EQ(data.GetPlayTime(0), 11);
  EXPECT_EQ(data.GetPlayTime(2), 13);
  EXPECT_EQ(data.GetLevel(0), 21);
  EXPECT_EQ(data.GetLevel(1), 40);
  EXPECT_EQ(data.GetPetld(1), MonsterId::RABBY);
}

TEST(RecordSaveData, BestClearTimeOnlyImproves) {
  struct Step {
    int32_t job, jobChanges, clearTime;
    int32_t wantJob3, wantMixed;
  };
  // The steps share one record, so the wanted values are the running bests after each save. The
  // 4000 of the mixed run beats 5000 but leaves the job's own time alone, and -5 must be refused
  // although it is smaller than 4500.
  const Step steps[] = {
      {3, 0, 0, 0, 0},           // not cleared: nothing recorded
      {3, 0, 5000, 5000, 0},     // first clear with the job
      {3, 0, 6000, 5000, 0},     // slower clear leaves the best time
      {3, 1, 4000, 5000, 4000},  // a run with a job change counts as mixed
      {3, 0, 4500, 4500, 4000},  // faster clear with the job alone
      {3, 3, 7000, 4500, 4000},
      {3, 0, -5, 4500, 4000},    // a negative time is not a clear
  };
  RecordSaveData data;
  for (const Step& s : steps) {
    data.UpdateRecordSaveData(0, MakeRun(s.job, s.jobChanges, s.clearTime, 0));
    EXPECT_EQ(data.GetBestClearTime(static_cast<JobId::ID>(3)), s.wantJob3) << s.clearTime;
    EXPECT_EQ(data.GetBestClearTime(JobId::ZERO), s.wantMixed) << s.clearTime;
  }
  // Other jobs are untouched.
  for (int32_t job = 1; job < JobId::NUM; ++job) {
    if (job != 3) {
      EXPECT_EQ(data.GetBestClearTime(static_cast<JobId::ID>(job)), 0) << job;
    }
  }
}

TEST(RecordSaveData, DeepestFloorNeverDecreases) {
  struct Step {
    int32_t jobChanges, maxFloor;
    int32_t wantJob, wantMixed;
  };
  // Pure and mixed runs keep separate maxima: floor 30 with two job changes sets the mixed entry
  // and leaves the job at 40, and a later mixed run to floor 10 changes neither.
  const Step steps[] = {
      {0, 12, 12, 0}, {0, 7, 12, 0}, {0, 40, 40, 0}, {2, 30, 40, 30}, {1, 10, 40, 30}, {0, 40, 40, 30},
  };
  RecordSaveData data;
  for (const Step& s : steps) {
    data.UpdateRecordSaveData(5, MakeRun(JobId::WIZARD, s.jobChanges, 0, s.maxFloor));
    EXPECT_EQ(data.GetMaxFloor(JobId::WIZARD), s.wantJob) << s.maxFloor;
    EXPECT_EQ(data.GetMaxFloor(JobId::ZERO), s.wantMixed) << s.maxFloor;
    // The slot entry follows the latest save and may go down, as from 12 to 7 in the second step.
    EXPECT_EQ(data.GetFloorMax(5), s.maxFloor);
  }
}

TEST(RecordSaveData, ShortJobArraysGrowKeepingTheirEntries) {
  RecordSaveData data;
  // One entry short of the full 21, so the job with index 20 has no place yet. The two arrays hold
  // different numbers, which would show up if their entries were shifted or mixed.
  std::vector<int32_t> times(20), floors(20);
  for (int32_t i = 0; i < 20; ++i) {
    times[static_cast<size_t>(i)] = 1000 + i;
    floors[static_cast<size_t>(i)] = i;
  }
  data.mJobClearTimeArray = times;
  data.mJobMaxFloorArray = floors;
  data.UpdateRecordSaveData(0, MakeRun(JobId::MINSTREL, 0, 900, 55));
  ASSERT_EQ(data.mJobClearTimeArray->size(), 21u);
  ASSERT_EQ(data.mJobMaxFloorArray->size(), 21u);
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(data.GetBestClearTime(static_cast<JobId::ID>(i)), 1000 + i) << i;
    EXPECT_EQ(data.GetMaxFloor(static_cast<JobId::ID>(i)), i) << i;
  }
  // The added entry starts at 0, which counts as no clear yet, so 900 is taken as the first time.
  EXPECT_EQ(data.GetBestClearTime(JobId::MINSTREL), 900);
  EXPECT_EQ(data.GetMaxFloor(JobId::MINSTREL), 55);
}

TEST(RecordSaveData, MissingFloorArrayBesideTheTimesIsCreated) {
  RecordSaveData data;
  // Only the times are present, at full length; the floor array has to be checked on its own and
  // not taken as present because its partner is.
  data.mJobClearTimeArray = std::vector<int32_t>(21, 0);
  data.UpdateRecordSaveData(0, MakeRun(JobId::KNIGHT, 0, 0, 9));
  ASSERT_TRUE(data.mJobMaxFloorArray.has_value());
  EXPECT_EQ(data.mJobMaxFloorArray->size(), 21u);
  EXPECT_EQ(data.GetMaxFloor(JobId::KNIGHT), 9);
}

TEST(RecordSaveData, StoredJobOutsideTheTableKeepsTheSlotSummary) {
  // One number past the last job and one below zero; neither can serve as an index into the job
  // arrays.
  for (int32_t job : {21, -3}) {
    RecordSaveData data;
    PlayerSaveData p = MakeRun(job, 0, 100, 8);
    p.mLevel = 12;
    data.UpdateRecordSaveData(0, p);
    EXPECT_EQ(data.GetLevel(0), 12) << job;
    // The slot keeps the raw number and GetJob returns it unchanged, whereas
    // PlayerSaveData::GetJobId would fall back to ZERO.
    EXPECT_EQ(static_cast<int32_t>(data.GetJob(0)), job);
    for (int32_t j = 0; j < JobId::NUM; ++j) {
      // The clear time of 100 and floor 8 are credited to no job, and not to the mixed entry
      // either.
      EXPECT_EQ(data.GetBestClearTime(static_cast<JobId::ID>(j)), 0) << job;
      EXPECT_EQ(data.GetMaxFloor(static_cast<JobId::ID>(j)), 0) << job;
    }
  }
}
