#pragma once
// The game's only random source. One generator shared by the whole game; it is reseeded from
// the local clock before the first unseeded draw after start-up and after every seeded draw.
#include <cstdint>
#include <functional>

#include "battle/RandomGenerator.h"
#include "engine/Device.h"

class RandomManager {
 public:
  // The process-wide instance, created on first use.
  static RandomManager& Instance();

  RandomManager() = default;

  // Reseeds the generator from the clock when a reseed is pending.
  void CheckSeed();

  // Uniform in [0, 1], both ends included.
  float GetRand();
  // Uniform integer with min <= result < max.
  int32_t GetIntRand(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  float GetFloatRand(float min, float max);
  // Seeds the generator with seed, marks a reseed as pending, then draws as GetIntRand: the same
  // seed always gives the same result.
  int32_t GetIntRandBySeed(int32_t min, int32_t max, int32_t seed);

  // Clock seed of a local time: day of the year x 86400 + hour x 3600 + minute x 60 + second.
  static int32_t CalcClockSeed(const bf::DateTime& local);
  // Day of the year, 1 for 1 January.
  static int32_t DayOfYear(const bf::DateTime& local);

  // The clock consulted by CheckSeed; by default bf::Device::Get().LocalNow(). An empty
  // function restores the default.
  void SetClock(std::function<bf::DateTime()> clock) { mClock = std::move(clock); }

  // The seed last given to the generator (clock or explicit).
  int32_t GetLastSeed() const { return mLastSeed; }

  bool mSeedResetFlg = true;
  int32_t mSeedOpt = 0;

 private:
  RandomGenerator mGenerator;
  std::function<bf::DateTime()> mClock;
  int32_t mLastSeed = 0;
};
