#pragma once
// How fast the hero progresses: damage dealt, experience gained and coins collected, per
// minute, measured over a ring of the last 30 one-second slots. Kept in memory only.
#include <cstdint>

class AnalyzeData {
 public:
  static constexpr int32_t ARRAY_DATA_NUM = 30;
  static constexpr int32_t ARRAY_DATA_RATIO = 2;

  AnalyzeData();

  int32_t mDataArrayIndex = 0;
  int32_t mDmgDataArray[ARRAY_DATA_NUM] = {};
  int32_t mExpDataArray[ARRAY_DATA_NUM] = {};
  int32_t mCoinDataArray[ARRAY_DATA_NUM] = {};
  int32_t mDmgAverage = 0;
  int32_t mExpAverage = 0;
  int32_t mCoinAverage = 0;

  void ResetAnalyzeData();
  void AddDmgValue(int32_t value);
  void AddExpValue(int32_t value);
  void AddCoinValue(int32_t value);
  void UpdateAnalyzeDataBySec();
  void DoAnalyzeDatas();
  int32_t GetDmgAverage() const { return mDmgAverage; }
  int32_t GetExpAverage() const { return mExpAverage; }
  int32_t GetCoinAverage() const { return mCoinAverage; }
};
