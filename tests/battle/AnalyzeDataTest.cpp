// The battle-rate ring: 30 one-second slots, rates per minute as twice their sum.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/AnalyzeData.h"
#include "data/GameConst.h"

namespace {

struct Rates {
  int32_t dmg, exp, coin;
  bool operator==(const Rates&) const = default;
};

// The world's per-second step: rates first (the open second included), then the ring moves on.
Rates Tick(AnalyzeData& d) {
  d.DoAnalyzeDatas();
  Rates r{d.GetDmgAverage(), d.GetExpAverage(), d.GetCoinAverage()};
  d.UpdateAnalyzeDataBySec();
  return r;
}

TEST(AnalyzeDataTest, OneGainCountsTwiceForThirtyTicksThenLeavesTheRing) {
  AnalyzeData d;
  for (int i = 0; i < 7; ++i) Tick(d);  // the ring's start does not matter
  d.AddExpValue(40);
  d.AddDmgValue(15);
  d.AddCoinValue(1);
  d.AddCoinValue(1);
  for (int t = 0; t < 30; ++t) EXPECT_EQ(Tick(d), (Rates{30, 80, 4})) << "tick " << t;
  EXPECT_EQ(Tick(d), (Rates{0, 0, 0}));
}

TEST(AnalyzeDataTest, RatesSumTheLastThirtySecondsAndWrapTheIndex) {
  AnalyzeData d;
  for (int s = 0; s < 45; ++s) {
    d.AddDmgValue(s + 1);
    const Rates r = Tick(d);
    // Seconds s-29..s are in the ring.
    int32_t sum = 0;
    for (int k = std::max(0, s - 29); k <= s; ++k) sum += k + 1;
    EXPECT_EQ(r.dmg, 2 * sum) << "second " << s;
    EXPECT_GE(d.mDataArrayIndex, 0);
    EXPECT_LT(d.mDataArrayIndex, AnalyzeData::ARRAY_DATA_NUM);
  }
  EXPECT_EQ(d.mDataArrayIndex, 45 % 30);
}

TEST(AnalyzeDataTest, HugeGainsSaturateInsteadOfWrapping) {
  AnalyzeData d;
  for (int s = 0; s < 30; ++s) {
    d.AddDmgValue(GameConst::MAX_INT_VALUE);
    d.AddDmgValue(GameConst::MAX_INT_VALUE);
    EXPECT_EQ(d.mDmgDataArray[d.mDataArrayIndex], GameConst::MAX_INT_VALUE);
    EXPECT_EQ(Tick(d).dmg, GameConst::MAX_INT_VALUE);
  }
}

TEST(AnalyzeDataTest, ResetClearsSlotsIndexAndRates) {
  AnalyzeData d;
  d.AddExpValue(5);
  Tick(d);
  d.AddCoinValue(3);
  d.DoAnalyzeDatas();
  d.ResetAnalyzeData();
  EXPECT_EQ(d.mDataArrayIndex, 0);
  EXPECT_EQ(d.GetExpAverage(), 0);
  EXPECT_EQ(d.GetCoinAverage(), 0);
  EXPECT_EQ(Tick(d), (Rates{0, 0, 0}));
}

}  // namespace
