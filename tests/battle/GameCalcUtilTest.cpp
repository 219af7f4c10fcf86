/*
 * Checks the pure battle formulas against tables of expected results, then the chance checks,
 * whose outcome depends on random draws. The formula tests need no setup. The chance tests share
 * one RandomManager, so their fixture pins its clock and asks for a reseed before each test; a
 * private RandomGenerator built from the same seed can then predict the shared sequence. That lets
 * the tests check which draws a function takes and in what order, besides how often it succeeds.
 */
#include <gtest/gtest.h>

#include "battle/GameCalcUtil.h"
#include "battle/RandomGenerator.h"
#include "battle/RandomManager.h"

namespace {

// The rows behave like adding slightly more than one half and then dropping the fraction. So
// 0.49999 already gives 1 while 0.4999 gives 0, and -1.7 gives -1, not -2. Values beyond the
// 32-bit range stop at its ends.
TEST(GameCalcUtilTest, Round2Int) {
  const struct {
    float src;
    int32_t expected;
  } cases[] = {
      {0.0f, 0},     {0.49999f, 1}, {0.4999f, 0}, {2.5f, 3},       {2.4f, 2},
      {1.0f, 1},     {-0.7f, 0},    {-1.7f, -1},  {1e12f, INT32_MAX}, {-1e12f, INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameCalcUtil::Round2Int(c.src), c.expected) << c.src;
  }
}

TEST(GameCalcUtilTest, LevelUpExp) {
  const struct {
    int32_t level, exp;
  } cases[] = {{1, 20},     {2, 30},     {3, 41},       {5, 62},        {10, 119},
               {20, 246},   {50, 735},   {100, 1910},   {1000, 100010}, {99999, 900982026},
               // Levels no run reaches (a damaged record) stay at the 32-bit top instead of
               // wrapping round to a negative need.
               {200000, INT32_MAX}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameCalcUtil::CalcLevelUpExp(c.level), c.exp) << c.level;
  }
}

// Within the first thousand levels the ratio rises by 0.2 a level, with an extra jump at some
// hundreds: 40.8 at 200 but 61.0 at 201. From 1001 to 2000 the rows rise by 2.0 a level: 1602.8 +
// 999 * 2 = 3600.8.
TEST(GameCalcUtilTest, MonstersGrowRatio) {
  const struct {
    int32_t level;
    float ratio;
  } cases[] = {
      {1, 1.0f},       {2, 1.2f},       {100, 20.8f},     {101, 21.0f},    {200, 40.8f},
      {201, 61.0f},    {300, 80.8f},    {301, 121.0f},    {401, 181.0f},   {501, 281.0f},
      {601, 421.0f},   {701, 641.0f},   {801, 981.0f},    {901, 1521.0f},   {1000, 1540.8f},
      {1001, 1602.8f}, {2000, 3600.8f}, {99999, 199598.8f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(GameCalcUtil::CalcMonstersGrowRatio(c.level), c.ratio) << c.level;
  }
  // Levels 101..200 grow by the same step as 1..100.
  for (int32_t l = 101; l <= 200; ++l) {
    EXPECT_FLOAT_EQ(GameCalcUtil::CalcMonstersGrowRatio(l) - GameCalcUtil::CalcMonstersGrowRatio(l - 100), 20.0f)
        << l;
  }
}

TEST(GameCalcUtilTest, MonstersExp) {
  const struct {
    int32_t base, level, exp;
  } cases[] = {{1, 1, 1}, {10, 10, 55}, {50, 100, 3000}, {0, 1, 0}, {88, 1000, 94000}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameCalcUtil::CalcMonstersExp(c.base, c.level), c.exp) << c.base << " " << c.level;
  }
}

// The word is read as decimal digits. In 123456789 the hundred-millions digit 1 is FIRE, and each
// following id takes the next digit down to SUCK at the tens, 8. The units digit belongs to no
// option. An id outside that range, or a negative word, gives level 0.
TEST(GameCalcUtilTest, DecodeStatusOptionLevel) {
  const struct {
    int32_t word;
    int32_t id;
    int32_t level;
  } cases[] = {
      {123456789, StatusOptionId::FIRE, 1},   {123456789, StatusOptionId::WATER, 2},
      {123456789, StatusOptionId::ELEC, 3},   {123456789, StatusOptionId::EARTH, 4},
      {123456789, StatusOptionId::MOVE, 5},   {123456789, StatusOptionId::POISON, 6},
      {123456789, StatusOptionId::SLOW, 7},   {123456789, StatusOptionId::SUCK, 8},
      {123456789, StatusOptionId::ZERO, 0},   {123456789, StatusOptionId::NUM, 0},
      // 1 000 1 1 0 1 0 0: EARTH 1, MOVE 1, SLOW 1.
      {1000110100, StatusOptionId::EARTH, 1}, {1000110100, StatusOptionId::MOVE, 1},
      {1000110100, StatusOptionId::POISON, 0}, {1000110100, StatusOptionId::SLOW, 1},
      {1999999990, StatusOptionId::FIRE, 9},  {1999999990, StatusOptionId::SUCK, 9},
      {1000000000, StatusOptionId::FIRE, 0},  {-1999999990, StatusOptionId::FIRE, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameCalcUtil::DecodeStatusOptionLevel(c.word, c.id), c.level) << c.word << " id " << c.id;
  }
}

// Attack and guard add the rounded percentage to the stat itself, so 10 at 50 % is 10 + 5. Magic
// is the percentage alone, at least 1 while the ratio is positive, even for a stat of 0, and 0
// once the ratio is 0 or less. The herb value drops its fraction: a fifth of 99 is 19.
TEST(GameCalcUtilTest, DerivedValues) {
  EXPECT_EQ(GameCalcUtil::CalcAttackValue(10, 50), 15);
  EXPECT_EQ(GameCalcUtil::CalcAttackValue(10, 150), 25);
  EXPECT_EQ(GameCalcUtil::CalcAttackValue(3, 50), 5);  // 1.5 rounds up
  EXPECT_EQ(GameCalcUtil::CalcGuardValue(10, 50), 15);
  EXPECT_EQ(GameCalcUtil::CalcGuardValue(7, 0), 7);
  EXPECT_EQ(GameCalcUtil::CalcMagicValue(3, 17), 1);
  EXPECT_EQ(GameCalcUtil::CalcMagicValue(0, 100), 1);
  EXPECT_EQ(GameCalcUtil::CalcMagicValue(99999, 0), 0);
  EXPECT_EQ(GameCalcUtil::CalcMagicValue(99999, -5), 0);
  EXPECT_EQ(GameCalcUtil::CalcMagicValue(20, 150), 30);
  EXPECT_EQ(GameCalcUtil::CalcHerbRecoveryValue(99), 19);
  EXPECT_EQ(GameCalcUtil::CalcHerbRecoveryValue(4), 0);
  EXPECT_EQ(GameCalcUtil::CalcDistance(-62.0f, 62.0f), 124.0f);
  EXPECT_EQ(GameCalcUtil::CalcDistance(3.0f, 1.5f), 1.5f);
}

TEST(GameCalcUtilTest, BonusCoinNeedsLukAboveTheLevel) {
  EXPECT_TRUE(GameCalcUtil::CheckBonusCoin(11, 10));
  EXPECT_FALSE(GameCalcUtil::CheckBonusCoin(10, 10));
  EXPECT_FALSE(GameCalcUtil::CheckBonusCoin(9, 10));
}

// The shared generator, pinned to a known clock: after Reset the next draws are those of a
// generator seeded with Seed().
class ChanceCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    RandomManager::Instance().SetClock([] { return bf::DateTime{2026, 5, 5, 5, 5, 5}; });
    Reset();
  }
  // The manager outlives the fixture, so the fixed time is taken out again before other tests run.
  void TearDown() override { RandomManager::Instance().SetClock({}); }
  void Reset() {
    // Both fields must be set: the flag requests the reseed, and Seed() predicts the result for an
    // option of 0.
    RandomManager::Instance().mSeedResetFlg = true;
    RandomManager::Instance().mSeedOpt = 0;
  }
  static int32_t Seed() { return RandomManager::CalcClockSeed({2026, 5, 5, 5, 5, 5}) + 1; }
};

TEST_F(ChanceCheckTest, CertainOutcomes) {
  // Each argument set sits at an end of its range, so the result must hold whatever is drawn; 300
  // rounds vary the draws.
  for (int i = 0; i < 300; ++i) {
    ASSERT_FALSE(GameCalcUtil::CheckAvoidance(0, 0, 5));  // draw 0..4 is never >= 5
    ASSERT_TRUE(GameCalcUtil::CheckCritical(3, 3, 0));
    ASSERT_FALSE(GameCalcUtil::CheckCritical(0, 0, 4));
    ASSERT_TRUE(GameCalcUtil::CheckSlowHit(30));
    ASSERT_FALSE(GameCalcUtil::CheckSlowHit(0));
    ASSERT_TRUE(GameCalcUtil::CheckPoisonHit(46));
    ASSERT_FALSE(GameCalcUtil::CheckPoisonHit(0));
    ASSERT_TRUE(GameCalcUtil::CheckSuckHit(20));
    ASSERT_FALSE(GameCalcUtil::CheckSuckHit(0));
    ASSERT_TRUE(GameCalcUtil::CheckInvitationPet(5, 9, 0));  // gate 1.0 always passes
  }
}

// A skipped or added draw shifts everything drawn later from the shared generator. Each part makes
// one check, then compares the next shared draw with the private generator's. The wide range makes
// a chance match unlikely.
TEST_F(ChanceCheckTest, ZeroPoisonLevelConsumesNoDraw) {
  RandomGenerator expected(Seed());
  GameCalcUtil::CheckPoisonHit(0);
  EXPECT_EQ(RandomManager::Instance().GetIntRand(0, 1000000), expected.NextInt(0, 1000000));

  // The shared generator has already moved on, so each part starts again from the known seed.
  Reset();
  RandomGenerator afterOne(Seed());
  afterOne.NextInt(0, 30);
  GameCalcUtil::CheckSlowHit(0);  // consumes one draw
  EXPECT_EQ(RandomManager::Instance().GetIntRand(0, 1000000), afterOne.NextInt(0, 1000000));

  Reset();
  RandomGenerator afterSuck(Seed());
  afterSuck.NextInt(0, 20);
  GameCalcUtil::CheckSuckHit(0);
  EXPECT_EQ(RandomManager::Instance().GetIntRand(0, 1000000), afterSuck.NextInt(0, 1000000));
}

TEST_F(ChanceCheckTest, AvoidanceDrawsTheGateFirst) {
  // Replays the two draws on a twin generator: a gate draw below 0.02 is a hit without a
  // second draw; otherwise the range draw decides.
  RandomGenerator twin(Seed());
  // Both generators advance in step. One draw too many or too few in any round would leave them
  // apart for the rounds that follow, so the order of draws is tested as well as the result.
  for (int i = 0; i < 500; ++i) {
    const float gate = twin.NextFloat01();
    bool avoided = false;
    if (gate >= 0.02f) {
      avoided = twin.NextInt(0, 10 + 10 + 20) >= 20;
    }
    ASSERT_EQ(GameCalcUtil::CheckAvoidance(10, 10, 20), avoided) << i;
  }
}

// The tolerances are more than four standard deviations wide: for 0.1 over 20000 tries one
// deviation is about 0.002, against 0.01 allowed. The pinned seed also makes every run draw the
// same numbers.
TEST_F(ChanceCheckTest, RatesFollowTheFormulas) {
  const int n = 20000;
  int avoided = 0, critical = 0, poison = 0, pet = 0;
  for (int i = 0; i < n; ++i) {
    avoided += GameCalcUtil::CheckAvoidance(10, 10, 20);   // 0.98 * 20 / 40 = 0.49
    critical += GameCalcUtil::CheckCritical(10, 10, 4);    // 20 / 40 = 0.5
    poison += GameCalcUtil::CheckPoisonHit(1);             // 5 / 50 = 0.1
    pet += GameCalcUtil::CheckInvitationPet(10, 0, 10);    // about 0.1 * 0.5 = 0.05
  }
  EXPECT_NEAR(avoided / static_cast<double>(n), 0.49, 0.02);
  EXPECT_NEAR(critical / static_cast<double>(n), 0.5, 0.02);
  EXPECT_NEAR(poison / static_cast<double>(n), 0.1, 0.01);
  EXPECT_NEAR(pet / static_cast<double>(n), 0.05, 0.01);
}

}  // namespace
