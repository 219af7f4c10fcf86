#include "battle/AnalyzeData.h"

#include <algorithm>
#include <iterator>

#include "data/GameConst.h"

namespace {

// Adds to a one-second slot; a slot holds at most MAX_INT_VALUE, like every counter.
void AddToSlot(int32_t& slot, int32_t value) {
  const int64_t sum = static_cast<int64_t>(slot) + value;
  slot = static_cast<int32_t>(std::min<int64_t>(sum, GameConst::MAX_INT_VALUE));
}

// Twice the sum of the 30 slots: the rate per minute. The sum is taken in 64 bits so that a
// run of huge hits saturates instead of wrapping around.
int32_t RatePerMinute(const int32_t (&slots)[AnalyzeData::ARRAY_DATA_NUM]) {
  int64_t sum = 0;
  for (int32_t v : slots) sum += v;
  sum *= AnalyzeData::ARRAY_DATA_RATIO;
  return static_cast<int32_t>(std::min<int64_t>(sum, GameConst::MAX_INT_VALUE));
}

}  // namespace

AnalyzeData::AnalyzeData() { ResetAnalyzeData(); }

void AnalyzeData::ResetAnalyzeData() {
  mDataArrayIndex = 0;
  std::fill(std::begin(mDmgDataArray), std::end(mDmgDataArray), 0);
  std::fill(std::begin(mExpDataArray), std::end(mExpDataArray), 0);
  std::fill(std::begin(mCoinDataArray), std::end(mCoinDataArray), 0);
  mDmgAverage = 0;
  mExpAverage = 0;
  mCoinAverage = 0;
}

void AnalyzeData::AddDmgValue(int32_t value) { AddToSlot(mDmgDataArray[mDataArrayIndex], value); }
void AnalyzeData::AddExpValue(int32_t value) { AddToSlot(mExpDataArray[mDataArrayIndex], value); }
void AnalyzeData::AddCoinValue(int32_t value) { AddToSlot(mCoinDataArray[mDataArrayIndex], value); }

void AnalyzeData::UpdateAnalyzeDataBySec() {
  // The next slot is the oldest one: it is cleared and becomes the current second.
  mDataArrayIndex = mDataArrayIndex + 1 >= ARRAY_DATA_NUM ? 0 : mDataArrayIndex + 1;
  mDmgDataArray[mDataArrayIndex] = 0;
  mExpDataArray[mDataArrayIndex] = 0;
  mCoinDataArray[mDataArrayIndex] = 0;
}

void AnalyzeData::DoAnalyzeDatas() {
  // The current, still open second counts too.
  mDmgAverage = RatePerMinute(mDmgDataArray);
  mExpAverage = RatePerMinute(mExpDataArray);
  mCoinAverage = RatePerMinute(mCoinDataArray);
}
