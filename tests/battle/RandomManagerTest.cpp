/*
 * Pins down how random draws are seeded and which ranges they cover. When the reset flag is set,
 * an unseeded draw first takes a new seed, made from the clock's day and time plus a counter, and
 * clears the flag; a seeded draw sets it again. The tests predict that seed, run a RandomGenerator
 * of their own beside the manager and compare the two sequences.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/RandomGenerator.h"
#include "battle/RandomManager.h"
#include "engine/Device.h"

namespace {

const bf::DateTime kNoon{2026, 3, 1, 10, 20, 30};

TEST(RandomManagerClockSeedTest, DayOfYearAndSeed) {
  // 2100 is not a leap year and 2000 is, so 1 March is day 31 + 28 + 1 = 60 in the first and 61 in
  // the second.
  const struct {
    bf::DateTime t;
    int32_t dayOfYear;
  } cases[] = {
      {{2026, 1, 1, 0, 0, 0}, 1},    {{2026, 3, 1, 0, 0, 0}, 60},
      {{2024, 3, 1, 0, 0, 0}, 61},   {{2024, 12, 31, 0, 0, 0}, 366},
      {{2100, 3, 1, 0, 0, 0}, 60},   {{2000, 3, 1, 0, 0, 0}, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t.year << "-" << c.t.month << "-" << c.t.day);
    EXPECT_EQ(RandomManager::DayOfYear(c.t), c.dayOfYear);
  }
  EXPECT_EQ(RandomManager::CalcClockSeed(kNoon), 60 * 86400 + 10 * 3600 + 20 * 60 + 30);
}

class RandomManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The clock reads mNow at each call, so a test moves time by changing that member. The manager
    // is the fixture's own, so its counter starts at 0 in each test.
    mRandom.SetClock([this] { return mNow; });
  }
  int32_t ClockSeed() const { return RandomManager::CalcClockSeed(mNow); }

  bf::DateTime mNow = kNoon;
  RandomManager mRandom;
};

TEST_F(RandomManagerTest, FirstDrawReseedsFromTheClockThenContinuesTheSequence) {
  EXPECT_TRUE(mRandom.mSeedResetFlg);
  EXPECT_EQ(mRandom.mSeedOpt, 0);

  // The counter is raised before it is added, hence + 1 for the first seed.
  RandomGenerator expected(ClockSeed() + 1);
  EXPECT_EQ(mRandom.GetRand(), expected.NextFloat01());
  EXPECT_FALSE(mRandom.mSeedResetFlg);
  EXPECT_EQ(mRandom.mSeedOpt, 1);
  EXPECT_EQ(mRandom.GetLastSeed(), ClockSeed() + 1);

  // No reseed while running, even when the clock moves.
  mNow.second += 5;
  for (int i = 0; i < 20; ++i) {
    // Both sides must draw in the same order, integer then float, because each draw advances the
    // generator.
    EXPECT_EQ(mRandom.GetIntRand(0, 1000), expected.NextInt(0, 1000));
    EXPECT_EQ(mRandom.GetFloatRand(-2.0f, 3.0f), expected.NextFloat(-2.0f, 3.0f));
  }
  EXPECT_EQ(mRandom.mSeedOpt, 1);
}

TEST_F(RandomManagerTest, SeededDrawRepeatsAndMarksAReseed) {
  // This draw clears the flag set at construction; without it, finding the flag set after the
  // seeded draw would prove nothing.
  mRandom.GetRand();  // running
  const int32_t first = mRandom.GetIntRandBySeed(0, 1000000, 4242);
  EXPECT_TRUE(mRandom.mSeedResetFlg);
  EXPECT_EQ(mRandom.GetIntRandBySeed(0, 1000000, 4242), first);
  EXPECT_EQ(first, RandomGenerator(4242).NextInt(0, 1000000));

  // The next unseeded draw is reseeded from the clock with the next counter value, not a
  // continuation of the seeded sequence.
  RandomGenerator expected(ClockSeed() + 2);
  EXPECT_EQ(mRandom.GetIntRand(0, 1000000), expected.NextInt(0, 1000000));
  EXPECT_FALSE(mRandom.mSeedResetFlg);
  EXPECT_EQ(mRandom.mSeedOpt, 2);
}

TEST_F(RandomManagerTest, TwoReseedsInTheSameSecondDiffer) {
  mRandom.GetRand();
  const int32_t seedA = mRandom.GetLastSeed();
  mRandom.GetIntRandBySeed(0, 10, 1);
  mRandom.GetRand();
  EXPECT_EQ(mRandom.GetLastSeed(), seedA + 1);
}

TEST_F(RandomManagerTest, CheckSeedDoesNothingWhileRunning) {
  mRandom.CheckSeed();
  const int32_t seed = mRandom.GetLastSeed();
  mRandom.CheckSeed();
  EXPECT_EQ(mRandom.GetLastSeed(), seed);
  EXPECT_EQ(mRandom.mSeedOpt, 1);
}

TEST_F(RandomManagerTest, SeedCounterWrapsAt10000) {
  mRandom.mSeedOpt = 9998;
  mRandom.CheckSeed();
  EXPECT_EQ(mRandom.mSeedOpt, 9999);
  EXPECT_EQ(mRandom.GetLastSeed(), ClockSeed() + 9999);
  mRandom.mSeedResetFlg = true;
  // 9999 + 1 wraps to 0, so this seed is the bare clock seed and the counter stays within 0 to
  // 9999.
  mRandom.CheckSeed();
  EXPECT_EQ(mRandom.mSeedOpt, 0);
  EXPECT_EQ(mRandom.GetLastSeed(), ClockSeed());
}

TEST(RandomManagerDeviceClockTest, DefaultClockIsTheDevicesLocalTime) {
  bf::FakeDevice device;
  device.local = {2026, 12, 31, 23, 59, 59};
  bf::Device::Set(&device);
  RandomManager random;
  random.CheckSeed();
  bf::Device::Set(nullptr);
  // Day 365 at 23:59:59 gives 31622399, and the counter adds 1. CheckSeed has already stored the
  // seed, so the device can be detached before it is read.
  EXPECT_EQ(random.GetLastSeed(), 365 * 86400 + 23 * 3600 + 59 * 60 + 59 + 1);
}

TEST_F(RandomManagerTest, RangeConventions) {
  std::set<int32_t> seen;
  for (int i = 0; i < 5000; ++i) {
    // The upper bound of an integer draw is exclusive, so 0 to 1 leaves just 0. The float checks
    // below allow both ends.
    ASSERT_EQ(mRandom.GetIntRand(0, 1), 0);
    const int32_t v = mRandom.GetIntRand(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
    const float f = mRandom.GetRand();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    const float g = mRandom.GetFloatRand(-62.0f, 62.0f);
    ASSERT_GE(g, -62.0f);
    ASSERT_LE(g, 62.0f);
  }
  EXPECT_EQ(seen.size(), 7u);  // every value from min to max - 1
  EXPECT_EQ(mRandom.GetFloatRand(2.5f, 2.5f), 2.5f);
}

TEST(RandomGeneratorTest, WideRangesDoNotOverflow) {
  RandomGenerator gen(7);
  for (int i = 0; i < 1000; ++i) {
    // The span here is 4294967295, too large for int32_t, so the range must not be computed as a
    // signed 32-bit difference.
    const int32_t v = gen.NextInt(INT32_MIN, INT32_MAX);
    ASSERT_LT(v, INT32_MAX);
    const int32_t w = gen.NextInt(100000000, 1000000000);
    ASSERT_GE(w, 100000000);
    ASSERT_LT(w, 1000000000);
  }
  EXPECT_EQ(gen.NextInt(5, 5), 5);
  // A maximum below the minimum gives the minimum, as an empty range does.
  EXPECT_EQ(gen.NextInt(5, 2), 5);
}

TEST(RandomGeneratorTest, SequenceIsFixedForASeed) {
  // The seeded stage selection depends on these sequences: they must be the same on every
  // platform and in every build.
  const struct {
    int32_t seed;
    uint32_t first[3];
  } cases[] = {
      {0, {2653109517u, 643942680u, 2904784732u}},
      {1, {2166720167u, 3801348702u, 348472735u}},
      {-1, {1804402093u, 3835297792u, 1710880556u}},
      {100000021, {988551918u, 406838898u, 1486443672u}},
  };
  for (const auto& c : cases) {
    RandomGenerator gen(c.seed);
    for (uint32_t want : c.first) {
      EXPECT_EQ(gen.NextU32(), want) << "seed " << c.seed;
    }
  }
  // Distinct seeds give distinct streams.
  EXPECT_NE(RandomGenerator(1).NextU32(), RandomGenerator(2).NextU32());
}

}  // namespace
