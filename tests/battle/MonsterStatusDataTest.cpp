/*
 * Checks how one monster's battle values come from its id, level and boss mark, and how its HP
 * changes afterwards. InitMonsterStatusData takes a table row, scales it by level and refills HP;
 * AddHp, IsFullHp and CalcHpRatio then work on the current and maximum HP it left behind. The
 * attack wait is a random draw, so the fixture pins the shared RandomManager's clock before a test
 * and gives it back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "battle/MonsterStatusData.h"
#include "battle/RandomManager.h"
#include "data/MonsterParamMaster.h"
#include "engine/Log.h"

namespace {

class MonsterStatusDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandomManager& random = RandomManager::Instance();
    random.SetClock([] { return bf::DateTime{2026, 7, 1, 12, 0, 0}; });
    // The manager is a singleton whose state outlives a test, so the flag makes the next draw
    // reseed from the fixed clock. The reseed counter is not put back, so the seed still depends
    // on earlier reseeds.
    random.mSeedResetFlg = true;
  }
  void TearDown() override {
    RandomManager::Instance().SetClock({});
    RandomManager::Instance().mSeedResetFlg = true;
  }
};

TEST_F(MonsterStatusDataTest, ConstructionIsTheOneHpZeroMonster) {
  const MonsterStatusData status;
  EXPECT_EQ(status.mMonsterParam.mMonsterId, MonsterId::ZERO);
  EXPECT_EQ(status.mLevel, 1);
  EXPECT_EQ(status.mExp, 1);
  EXPECT_EQ(status.mHpMax, 1);
  EXPECT_EQ(status.mHpNow, 1);
  EXPECT_EQ(status.mAttackPower, 1);
  EXPECT_EQ(status.mAttackIntervalMin, 1);
  EXPECT_EQ(status.mAttackIntervalMax, 1);
  EXPECT_EQ(status.mGuardRatio, 0.0f);
  EXPECT_EQ(status.mResistanceFire + status.mResistanceWater + status.mResistanceElec +
                status.mResistanceEarth,
            0);
  EXPECT_FALSE(status.mFlyFlg);
}

// Hand-computed from the table rows (base HP, attack, experience) and the growth ratio:
// level 1 -> 1.0, level 10 -> 2.8, level 201 -> 61.0.
TEST_F(MonsterStatusDataTest, ValuesScaleWithLevelAndBossHpIsThirtyfold) {
  // HP is rounded before the tenfold or thirtyfold step: GOLEM at level 10 has 43 x 2.8 = 120.4,
  // which becomes 120, then 1200, or 3600 as a boss. Rounding last would give 3612. Experience is
  // not the plain product: RABBY's 5 x 2.8 would be 14, but 30 is expected.
  const struct {
    MonsterId::ID id;
    int32_t level;
    bool boss;
    int32_t hpMax, attack, exp;
  } cases[] = {
      // RABBY: HP 8, attack 6, experience 5
      {MonsterId::RABBY, 1, false, 80, 6, 3},
      {MonsterId::RABBY, 10, false, 220, 17, 30},      // 22.4 -> 22; 16.8 -> 17
      {MonsterId::RABBY, 201, false, 4880, 366, 2523},
      // GOLEM: HP 43, attack 18, experience 20
      {MonsterId::GOLEM, 10, false, 1200, 50, 105},   // 120.4 -> 120; 50.4 -> 50
      {MonsterId::GOLEM, 10, true, 3600, 50, 105},
      // LUCIFER: HP 161, attack 18, experience 88, as the last boss on floor 100
      {MonsterId::LUCIFER, 100, true, 100470, 374, 4900},  // 20.8 x 161 = 3348.8 -> 3349
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " level " + std::to_string(c.level));
    MonsterStatusData status;
    status.InitMonsterStatusData(c.id, c.level, c.boss);
    EXPECT_EQ(status.mMonsterParam.mMonsterId, c.id);
    EXPECT_EQ(status.mLevel, c.level);
    EXPECT_EQ(status.mHpMax, c.hpMax);
    EXPECT_EQ(status.mHpNow, c.hpMax);
    EXPECT_EQ(status.mAttackPower, c.attack);
    EXPECT_EQ(status.mExp, c.exp);
  }
}

TEST_F(MonsterStatusDataTest, BossHasExactlyThreeTimesTheHpOfTheSameMonster) {
  for (int32_t level : {1, 7, 99, 250, 1001, 99999}) {
    MonsterStatusData normal, boss;
    normal.InitMonsterStatusData(MonsterId::DRAGON, level, false);
    boss.InitMonsterStatusData(MonsterId::DRAGON, level, true);
    EXPECT_EQ(boss.mHpMax, normal.mHpMax * 3) << level;
    EXPECT_GT(normal.mHpMax, 0) << level;
    EXPECT_EQ(boss.mAttackPower, normal.mAttackPower) << level;
    EXPECT_EQ(boss.mExp, normal.mExp) << level;
  }
}

TEST_F(MonsterStatusDataTest, DefenceAndMotionComeFromTheRow) {
  // The maximum interval is an exclusive bound, so GOLEM's 6 and 7 mean a wait of 6. Initialising
  // with ZERO gives 4 and 5, while a freshly constructed object holds 1 and 1, so the two are not
  // interchangeable.
  const struct {
    MonsterId::ID id;
    float guard;
    int32_t fire, water, elec, earth, intervalMin, intervalMaxExclusive;
    bool fly;
  } cases[] = {
      {MonsterId::GOLEM, 0.1f, 0, 1, 2, 1, 6, 7, false},
      {MonsterId::MISTWING, 0.5f, 0, 2, 1, 2, 3, 9, true},
      {MonsterId::BAT, 0.0f, 0, 0, 1, 2, 4, 5, true},
      {MonsterId::ZERO, 0.0f, 0, 0, 0, 0, 4, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    MonsterStatusData status;
    status.InitMonsterStatusData(c.id, 3, false);
    EXPECT_FLOAT_EQ(status.mGuardRatio, c.guard);
    EXPECT_EQ(status.mResistanceFire, c.fire);
    EXPECT_EQ(status.mResistanceWater, c.water);
    EXPECT_EQ(status.mResistanceElec, c.elec);
    EXPECT_EQ(status.mResistanceEarth, c.earth);
    EXPECT_EQ(status.mAttackIntervalMin, c.intervalMin);
    EXPECT_EQ(status.mAttackIntervalMax, c.intervalMaxExclusive);
    EXPECT_EQ(status.mFlyFlg, c.fly);
  }
}

TEST_F(MonsterStatusDataTest, UnknownMonsterGetsTheZeroRow) {
  MonsterStatusData status;
  // Id 500 falls back to the ZERO row, whose scaled maximum HP is 0. A monster with 0 of 0 counts
  // as full, yet its ratio is 0 and not the result of a division by zero.
  status.InitMonsterStatusData(500, 5, false);
  EXPECT_EQ(status.mMonsterParam.mMonsterId, MonsterId::ZERO);
  EXPECT_EQ(status.mHpMax, 0);
  EXPECT_TRUE(status.IsFullHp());
  EXPECT_EQ(status.CalcHpRatio(), 0.0f);
}

TEST_F(MonsterStatusDataTest, AttackWaitIsDrawnFromMinimumToMaximumInclusive) {
  const struct {
    MonsterId::ID id;
    std::set<int32_t> expected;
  } cases[] = {
      {MonsterId::GOLEM, {6}},
      {MonsterId::BUG, {3}},
      {MonsterId::MISTWING, {3, 4, 5, 6, 7, 8}},
      {MonsterId::CATERPILLAR, {4, 5, 6}},
  };
  for (const auto& c : cases) {
    MonsterStatusData status;
    status.InitMonsterStatusData(c.id, 1, false);
    std::set<int32_t> seen;
    // With 600 draws, missing one of MISTWING's six values is practically impossible, and
    // comparing whole sets also catches a value outside the range.
    for (int i = 0; i < 600; ++i) seen.insert(status.LotteryAttackWaitCnt());
    EXPECT_EQ(seen, c.expected) << c.id;
  }
}

TEST_F(MonsterStatusDataTest, DamageStopsAtZeroAndReportsDeathEveryTime) {
  // After damage the return value says whether HP is at 0: 80 - 79 leaves 1 and gives false, the
  // next 500 stop at 0 and give true. An amount of 0 gives false at full HP and true at 0 HP.
  MonsterStatusData status;
  status.InitMonsterStatusData(MonsterId::RABBY, 1, false);  // 80 HP
  EXPECT_TRUE(status.IsFullHp());
  EXPECT_FALSE(status.AddHp(0));
  EXPECT_TRUE(status.IsFullHp());
  EXPECT_FALSE(status.AddHp(-79));
  EXPECT_EQ(status.mHpNow, 1);
  EXPECT_FALSE(status.IsFullHp());
  EXPECT_TRUE(status.AddHp(-500));
  EXPECT_EQ(status.mHpNow, 0);
  EXPECT_TRUE(status.AddHp(-1));
  EXPECT_TRUE(status.AddHp(0));
  EXPECT_EQ(status.mHpNow, 0);
  EXPECT_TRUE(status.AddHp(INT32_MIN));
  EXPECT_EQ(status.mHpNow, 0);
}

TEST_F(MonsterStatusDataTest, HealingIsRefusedAtFullHpAndCappedAtMaximum) {
  MonsterStatusData status;
  status.InitMonsterStatusData(MonsterId::RABBY, 1, false);  // 80 HP
  // For a positive amount the return value has another meaning: true says HP was gained, false
  // that it was already full. Callers must know the sign to read it.
  EXPECT_FALSE(status.AddHp(10));
  EXPECT_EQ(status.mHpNow, 80);
  status.AddHp(-30);
  EXPECT_TRUE(status.AddHp(10));
  EXPECT_EQ(status.mHpNow, 60);
  // 60 + INT32_MAX does not fit in 32 bits, so the cap at 80 must hold without a plain int32_t
  // sum.
  EXPECT_TRUE(status.AddHp(INT32_MAX));
  EXPECT_EQ(status.mHpNow, 80);
  EXPECT_TRUE(status.IsFullHp());
}

TEST_F(MonsterStatusDataTest, HpRatio) {
  MonsterStatusData status;
  status.InitMonsterStatusData(MonsterId::RABBY, 1, false);  // 80 HP
  EXPECT_FLOAT_EQ(status.CalcHpRatio(), 1.0f);
  status.AddHp(-20);
  EXPECT_FLOAT_EQ(status.CalcHpRatio(), 0.75f);
  status.mHpMax = 0;
  EXPECT_EQ(status.CalcHpRatio(), 0.0f);
  // HP is still 60 here, so dividing without a check for a negative maximum would give -15.
  status.mHpMax = -4;
  EXPECT_EQ(status.CalcHpRatio(), 0.0f);
}

// A level outside the floors (only a damaged save can bring one) is held at the nearest end
// instead of giving negative or wrapped-round values.
TEST_F(MonsterStatusDataTest, LevelsOutsideTheFloorsAreHeldAtTheEnds) {
  const struct {
    int32_t level, used;
  } cases[] = {{0, 1}, {-7, 1}, {INT32_MIN, 1}, {100000, 99999}, {INT32_MAX, 99999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    bf::LogCapture log;
    MonsterStatusData status, expected;
    status.InitMonsterStatusData(MonsterId::KINGMACHINE, c.level, true);
    expected.InitMonsterStatusData(MonsterId::KINGMACHINE, c.used, true);
    EXPECT_EQ(status.mLevel, c.used);
    EXPECT_EQ(status.mHpMax, expected.mHpMax);
    EXPECT_GT(status.mHpMax, 0);
    EXPECT_EQ(status.mAttackPower, expected.mAttackPower);
    EXPECT_EQ(status.mExp, expected.mExp);
    EXPECT_GT(status.mExp, 0);
    // Both objects are initialised under this capture, so one line means that the held level is
    // logged once and the valid one not at all.
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  bf::LogCapture quiet;
  MonsterStatusData status;
  status.InitMonsterStatusData(MonsterId::KINGMACHINE, 99999, true);
  // This is nearly half of INT32_MAX: a row with a little over twice the base HP of 170 would no
  // longer fit at this level.
  EXPECT_EQ(status.mHpMax, 1017953880);  // 199598.8 x 170 -> 33931796, times 30
  EXPECT_TRUE(quiet.Lines().empty());
}

// Re-initialising for a new monster forgets the old damage.
TEST_F(MonsterStatusDataTest, ReinitialisingRestoresFullHp) {
  MonsterStatusData status;
  status.InitMonsterStatusData(MonsterId::RABBY, 4, false);
  status.AddHp(-1000);
  status.InitMonsterStatusData(MonsterId::SLIME, 4, false);
  EXPECT_EQ(status.mMonsterParam.mMonsterId, MonsterId::SLIME);
  // A monster with 0 of 0 HP also counts as full, so the check for HP above 0 is needed as well.
  EXPECT_TRUE(status.IsFullHp());
  EXPECT_GT(status.mHpNow, 0);
}

}  // namespace
