/*
 * Checks the record of a single run: the order its members are visited in, the caps and ranges its
 * methods apply, and the values a new game starts with. The tests mostly loop over a table of
 * cases, build a fresh record for each row, write the public members directly, call a method and
 * compare its result and the stored members. Writing the members directly plants values that the
 * methods themselves would refuse or cap. The messages streamed after the checks name the failing
 * row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/JobParamMaster.h"
#include "save/PlayerSaveData.h"

namespace {

// Visitor for VisitFields that keeps the names in the order of the calls and ignores the values.
// The call operator is a template because the record mixes plain numbers with the optional array
// of mAutoPointArray.
struct NameCollector {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T&) {
    names.emplace_back(name);
  }
};

}  // namespace

// Comparing whole vectors checks the order and the count together, so adding, dropping, renaming
// or moving a visited member fails here until the list is changed to match.
TEST(PlayerSaveData, MembersInFileOrder) {
  PlayerSaveData data;
  NameCollector c;
  data.VisitFields(c);
  const std::vector<std::string> expected = {
      "mRandomSeed",  "mStageBgmId",  "mPrevEnterDir", "mMoveDistance",  "mCurrentFloor",
      "mMaxFloor",    "mKillNum",     "mDeathNum",     "mJobChangeNum",  "mPlayTime",
      "mClearTime",   "mCoinNum",     "mAutoPointNum", "mAutoPointArray", "mLevel",
      "mCurrentExp",  "mNextLevelExp", "mHpNow",       "mHpMax",         "mStPtFree",
      "mStPtStr",     "mStPtVit",     "mStPtInt",      "mStPtSpd",       "mStPtLuk",
      "mJobId",       "mWeaponId",    "mShieldId",     "mAttackRatio",   "mGuardRatio",
      "mMagicRatio",  "mPetId",       "mPetLevel",     "mPetCount"};
  EXPECT_EQ(c.names, expected);
  EXPECT_EQ(PlayerSaveData::kClassName, "PlayerSaveData");
}

TEST(PlayerSaveData, UpdateCurrentFloorRaisesTheDeepest) {
  struct Case {
    int32_t maxFloor, floor;
    bool deeper;
    int32_t wantMax;
  };
  // Reaching the deepest floor again (5, 5) does not count as deeper. Going back from 30 to 0
  // moves the current floor but leaves the maximum at 30.
  const Case cases[] = {{5, 5, false, 5}, {4, 5, true, 5}, {30, 0, false, 30}, {0, 1, true, 1}};
  for (const Case& c : cases) {
    PlayerSaveData data;
    data.mMaxFloor = c.maxFloor;
    EXPECT_EQ(data.UpdateCurrentFloor(c.floor), c.deeper) << c.maxFloor << "->" << c.floor;
    EXPECT_EQ(data.mCurrentFloor, c.floor);
    EXPECT_EQ(data.mMaxFloor, c.wantMax);
  }
}

TEST(PlayerSaveData, CountersStopAtTheCap) {
  // A pointer to the member plants and reads back the value, and a function pointer does the
  // counting, so one loop serves all the counters. The lambdas must stay without captures to
  // convert to that pointer type.
  struct Counter {
    const char* name;
    int32_t PlayerSaveData::*field;
    int32_t (*add)(PlayerSaveData&);
  };
  const Counter counters[] = {
      {"kills", &PlayerSaveData::mKillNum, [](PlayerSaveData& d) { return d.AddKillNum(); }},
      {"job changes", &PlayerSaveData::mJobChangeNum,
       [](PlayerSaveData& d) { return d.AddJobChangeNum(); }},
      {"play time", &PlayerSaveData::mPlayTime, [](PlayerSaveData& d) {
         // The value comes from the member here, so that this row has the same signature as the
         // others.
         d.AddPlayTime();
         return d.mPlayTime;
       }},
  };
  struct Case {
    int32_t before, after;
  };
  // 999999998 may still take one step to the cap; from 999999999 the counter stays where it is
  // instead of growing or wrapping.
  const Case cases[] = {{0, 1}, {41, 42}, {999999998, 999999999}, {999999999, 999999999}};
  for (const Counter& counter : counters) {
    for (const Case& c : cases) {
      PlayerSaveData data;
      data.*counter.field = c.before;
      EXPECT_EQ(counter.add(data), c.after) << counter.name << " from " << c.before;
      EXPECT_EQ(data.*counter.field, c.after) << counter.name << " from " << c.before;
    }
  }
}

TEST(PlayerSaveData, MixJobAndClearedFlags) {
  PlayerSaveData data;
  EXPECT_FALSE(data.IsMixJob());
  EXPECT_FALSE(data.IsCleared());
  // A single job change is enough to make the run mixed, and the smallest positive clear time is
  // enough to make it cleared.
  data.AddJobChangeNum();
  data.mClearTime = 1;
  EXPECT_TRUE(data.IsMixJob());
  EXPECT_TRUE(data.IsCleared());
}

TEST(PlayerSaveData, CoinsAreCappedAndSpentOnlyWhenEnough) {
  struct Case {
    int32_t coins, add;
    int32_t want;
  };
  // 999999990 + 9 lands exactly on the cap and 999999990 + 10 is one past it. The largest gain
  // would make 3147483637, more than an int32_t holds, so the cap has to be applied without a
  // 32-bit overflow on the way.
  const Case adds[] = {
      {10, 5, 15},
      {999999990, 9, 999999999},
      {999999990, 10, 999999999},
      {999999990, 2147483647, 999999999},  // a sum past 32 bits still stops at the cap
      {5, -8, -3},                          // no lower bound on a gain
  };
  for (const Case& c : adds) {
    PlayerSaveData data;
    data.mCoinNum = c.coins;
    data.AddCoinNum(c.add);
    EXPECT_EQ(data.mCoinNum, c.want) << c.coins << "+" << c.add;
  }
  struct UseCase {
    int32_t coins, use;
    bool ok;
    int32_t want;
  };
  // Having exactly the price is enough: 10 - 10 leaves 0. With 9 coins a price of 10 is refused
  // and nothing is taken, not even a part.
  const UseCase uses[] = {{9, 10, false, 9}, {10, 10, true, 0}, {25, 20, true, 5}, {0, 0, true, 0}};
  for (const UseCase& c : uses) {
    PlayerSaveData data;
    data.mCoinNum = c.coins;
    EXPECT_EQ(data.UseCoin(c.use), c.ok) << c.coins << "-" << c.use;
    EXPECT_EQ(data.mCoinNum, c.want) << c.coins << "-" << c.use;
  }
}

TEST(PlayerSaveData, TypedGettersFallBackOutsideTheirRange) {
  struct Case {
    int32_t stored;
    int32_t bgm, job, weapon, shield, pet;
  };
  // The getters have different upper limits. The pairs 4/5, 20/21, 56/57, 103/104 and 181/182 sit
  // on either side of the last value accepted for music, job, shield, weapon and pet in that
  // order.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {4, 4, 4, 4, 4, 4},
      {5, StageBgmId::BRAVE, 5, 5, 5, 5},
      {20, 0, 20, 20, 20, 20},
      {21, 0, JobId::ZERO, 21, 21, 21},
      {56, 0, 0, 56, 56, 56},
      {57, 0, 0, 57, ShieldId::ZERO, 57},
      {103, 0, 0, 103, 0, 103},
      {104, 0, 0, WeaponId::ZERO, 0, 104},
      {181, 0, 0, 0, 0, 181},
      {182, 0, 0, 0, 0, MonsterId::ZERO},
      {-1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerSaveData data;
    // The same number goes into all five members, so each row shows every getter applying its own
    // limit to it.
    data.mStageBgmId = data.mJobId = data.mWeaponId = data.mShieldId = data.mPetId = c.stored;
    EXPECT_EQ(data.GetStageBgmId(), c.bgm) << c.stored;
    EXPECT_EQ(data.GetJobId(), c.job) << c.stored;
    EXPECT_EQ(data.GetWeaponId(), c.weapon) << c.stored;
    EXPECT_EQ(data.GetShieldId(), c.shield) << c.stored;
    EXPECT_EQ(data.GetPetId(), c.pet) << c.stored;
    // The raw member keeps what was stored.
    EXPECT_EQ(data.mJobId, c.stored);
  }
  PlayerSaveData data;
  // The setter does not check the range: 9 is stored although the getter would replace it when
  // read.
  data.SetStageBgmId(static_cast<StageBgmId::ID>(9));
  EXPECT_EQ(data.mStageBgmId, 9);
}

TEST(PlayerSaveData, StatusPointsByType) {
  PlayerSaveData data;
  const StatusTypeId::ID ids[] = {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::INT,
                                  StatusTypeId::SPD, StatusTypeId::LUK};
  // Rising values give each status its own number, 10 to 14, so two swapped members could not
  // pass.
  int32_t value = 10;
  for (StatusTypeId::ID id : ids) {
    data.SetStatusPoint(id, value++);
  }
  EXPECT_EQ(data.mStPtStr, 10);
  EXPECT_EQ(data.mStPtVit, 11);
  EXPECT_EQ(data.mStPtInt, 12);
  EXPECT_EQ(data.mStPtSpd, 13);
  EXPECT_EQ(data.mStPtLuk, 14);
  value = 10;
  for (StatusTypeId::ID id : ids) {
    EXPECT_EQ(data.GetStatusPoint(id), value++);
  }
  // These ids name none of the five statuses: writing through them is ignored and reading gives 0.
  for (int32_t other : {0, 6, -1}) {
    data.SetStatusPoint(static_cast<StatusTypeId::ID>(other), 99);
    EXPECT_EQ(data.GetStatusPoint(static_cast<StatusTypeId::ID>(other)), 0) << other;
  }
  // 10 + 11 + 12 + 13 + 14 = 60, so the ignored 99 reached none of the five members.
  EXPECT_EQ(data.mStPtStr + data.mStPtVit + data.mStPtInt + data.mStPtSpd + data.mStPtLuk, 60);
  EXPECT_EQ(data.mStPtFree, 0);
}

TEST(PlayerSaveData, AutoPointCycleRepeatsEveryLength) {
  PlayerSaveData data;
  data.SetAutoPoint(0, StatusTypeId::STR);
  data.SetAutoPoint(1, StatusTypeId::VIT);
  data.SetAutoPoint(2, StatusTypeId::LUK);
  data.SetAutoPoint(3, StatusTypeId::SPD);
  struct Case {
    int32_t length, level;
    StatusTypeId::ID want;
  };
  // The entry used is the level modulo the length: level 5 with length 3 reads entry 2, and level
  // 7 with length 4 reads entry 3. A length of zero or less must be caught before the remainder is
  // taken.
  const Case cases[] = {
      {0, 3, StatusTypeId::ZERO},  {-2, 3, StatusTypeId::ZERO},
      {3, 3, StatusTypeId::STR},   {3, 4, StatusTypeId::VIT},   {3, 5, StatusTypeId::LUK},
      {3, 6, StatusTypeId::STR},   {1, 77, StatusTypeId::STR},  {4, 7, StatusTypeId::SPD},
      {5, 9, StatusTypeId::ZERO},  // entry 4 was never set
  };
  for (const Case& c : cases) {
    data.mAutoPointNum = c.length;
    EXPECT_EQ(data.GetAutoPointByLevel(c.level), c.want) << c.length << "/" << c.level;
  }
}

TEST(PlayerSaveData, AutoPointArrayIsCreatedOrGrownToFive) {
  {
    PlayerSaveData data;
    // Even a read creates the missing array, filled with five zeros.
    EXPECT_EQ(data.GetAutoPoint(2), StatusTypeId::ZERO);
    ASSERT_TRUE(data.mAutoPointArray.has_value());
    EXPECT_EQ(*data.mAutoPointArray, std::vector<int32_t>(5, 0));
  }
  {
    // A record loaded with a three-entry plan.
    PlayerSaveData data;
    data.mAutoPointArray = std::vector<int32_t>{StatusTypeId::INT, StatusTypeId::INT,
                                                StatusTypeId::SPD};
    // Entry 4 lies past the three loaded ones, so the array grows to five first: the loaded
    // entries stay and the skipped entry 3 becomes 0.
    data.SetAutoPoint(4, StatusTypeId::LUK);
    EXPECT_EQ(*data.mAutoPointArray,
              (std::vector<int32_t>{StatusTypeId::INT, StatusTypeId::INT, StatusTypeId::SPD, 0,
                                    StatusTypeId::LUK}));
  }
  {
    // A longer array is used as it is; indices outside it are ignored and read ZERO.
    PlayerSaveData data;
    data.mAutoPointArray = std::vector<int32_t>(7, StatusTypeId::VIT);
    EXPECT_EQ(data.GetAutoPoint(6), StatusTypeId::VIT);
    data.SetAutoPoint(7, StatusTypeId::STR);
    data.SetAutoPoint(-1, StatusTypeId::STR);
    EXPECT_EQ(data.GetAutoPoint(7), StatusTypeId::ZERO);
    EXPECT_EQ(data.GetAutoPoint(-1), StatusTypeId::ZERO);
    // Comparing the whole array shows that the two ignored writes neither changed an entry nor
    // altered the length of seven.
    EXPECT_EQ(*data.mAutoPointArray, std::vector<int32_t>(7, StatusTypeId::VIT));
  }
}

TEST(PlayerSaveData, NewSeedsAlwaysHaveNineDigits) {
  PlayerSaveData data;
  // The seed is random, so many draws are checked against the inclusive nine-digit bounds.
  for (int i = 0; i < 200; ++i) {
    data.ResetRandomSeed();
    EXPECT_GE(data.mRandomSeed, 100000000);
    EXPECT_LE(data.mRandomSeed, 999999999);
  }
}

TEST(PlayerSaveData, NewGameTakesTheJobsStartValues) {
  struct Case {
    JobId::ID job;
    StageBgmId::ID bgm;
    int32_t hp;
    // Spelled intel because int is a keyword.
    int32_t str, vit, intel, spd, luk;
    WeaponId::ID weapon;
    ShieldId::ID shield;
    int32_t attackRatio, guardRatio, magicRatio;
  };
  const Case cases[] = {
      {JobId::KNIGHT, StageBgmId::BRAVE, 160, 4, 4, 2, 2, 3, WeaponId::LONGSWORD,
       ShieldId::BRONZESHIELD, 150, 150, 0},
      {JobId::MONK, StageBgmId::TRIAL, 200, 4, 5, 1, 4, 1, WeaponId::GLOVE, ShieldId::MITT, 90,
       80, 0},
      {JobId::PIRATE, StageBgmId::BRAVE, 160, 4, 3, 2, 2, 4, WeaponId::PISTOL, ShieldId::BUCKLER,
       100, 100, 80},
      {JobId::SHAMAN, StageBgmId::ANXIETY, 90, 2, 1, 6, 2, 4, WeaponId::STONEROD,
       ShieldId::STRAWDOLL, 120, 80, 120},
      // The fallback row of an empty slot.
      {JobId::ZERO, StageBgmId::BRAVE, 140, 3, 3, 3, 3, 3, WeaponId::ZERO, ShieldId::ZERO, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerSaveData data;
    // A record left over from another run: everything must be overwritten.
    data.mPrevEnterDir = 1;
    // Nonzero leftovers are needed: on a fresh record, a member that the call forgot to reset
    // could pass as already zero.
    data.mMoveDistance = data.mCurrentFloor = data.mMaxFloor = data.mKillNum = 7;
    data.mDeathNum = data.mJobChangeNum = data.mPlayTime = data.mClearTime = data.mCoinNum = 7;
    data.mAutoPointNum = 3;
    data.mAutoPointArray = std::vector<int32_t>{1, 2, 3};
    data.mLevel = 50;
    data.mCurrentExp = 9;
    data.mStPtFree = 4;
    data.mPetId = MonsterId::BAT;
    data.mPetLevel = 20;
    data.mPetCount = 3;

    // Takes the job's row of start values, from which come the job, music, hit points, statuses,
    // equipment and ratios checked next; the remaining values are the same for every row.
    data.InitPlayerSaveData(JobParamMaster::GetParam(c.job));
    EXPECT_EQ(data.mJobId, c.job);
    EXPECT_EQ(data.mStageBgmId, c.bgm) << c.job;
    EXPECT_EQ(data.mHpMax, c.hp) << c.job;
    // A new run starts at full health, so both members get the same number from the row.
    EXPECT_EQ(data.mHpNow, c.hp) << c.job;
    EXPECT_EQ(data.mStPtStr, c.str) << c.job;
    EXPECT_EQ(data.mStPtVit, c.vit) << c.job;
    EXPECT_EQ(data.mStPtInt, c.intel) << c.job;
    EXPECT_EQ(data.mStPtSpd, c.spd) << c.job;
    EXPECT_EQ(data.mStPtLuk, c.luk) << c.job;
    EXPECT_EQ(data.mWeaponId, c.weapon) << c.job;
    EXPECT_EQ(data.mShieldId, c.shield) << c.job;
    EXPECT_EQ(data.mAttackRatio, c.attackRatio) << c.job;
    EXPECT_EQ(data.mGuardRatio, c.guardRatio) << c.job;
    EXPECT_EQ(data.mMagicRatio, c.magicRatio) << c.job;
    EXPECT_EQ(data.mLevel, 1) << c.job;
    EXPECT_EQ(data.mCurrentExp, 0) << c.job;
    EXPECT_EQ(data.mNextLevelExp, 20) << c.job;
    EXPECT_EQ(data.mStPtFree, 0) << c.job;
    EXPECT_EQ(data.mPetId, MonsterId::ZERO) << c.job;
    EXPECT_EQ(data.mPetLevel, 1) << c.job;
    EXPECT_EQ(data.mPetCount, 0) << c.job;
    // Goes through the members that must return to zero by pointer, so a new counter of this kind
    // needs only another entry here.
    for (int32_t PlayerSaveData::*zeroed :
         {&PlayerSaveData::mPrevEnterDir, &PlayerSaveData::mMoveDistance,
          &PlayerSaveData::mCurrentFloor, &PlayerSaveData::mMaxFloor, &PlayerSaveData::mKillNum,
          &PlayerSaveData::mDeathNum, &PlayerSaveData::mJobChangeNum, &PlayerSaveData::mPlayTime,
          &PlayerSaveData::mClearTime, &PlayerSaveData::mCoinNum,
          &PlayerSaveData::mAutoPointNum}) {
      EXPECT_EQ(data.*zeroed, 0) << c.job;
    }
    // The array goes back to being absent, not to five zeros; GetAutoPoint would create it again
    // when first asked.
    EXPECT_FALSE(data.mAutoPointArray.has_value()) << c.job;
    EXPECT_GE(data.mRandomSeed, 100000000) << c.job;
    EXPECT_LE(data.mRandomSeed, 999999999) << c.job;
  }
}
