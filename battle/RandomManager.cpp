/*
 * Serves unseeded draws from a clock-seeded sequence and seeded draws from the caller's seed, both
 * through one generator. A pending flag links the two: unseeded draws go through CheckSeed, which
 * acts only while the flag is set, and a seeded draw sets it again.
 */
#include "battle/RandomManager.h"

RandomManager& RandomManager::Instance() {
  static RandomManager instance;
  return instance;
}

int32_t RandomManager::DayOfYear(const bf::DateTime& local) {
  static constexpr int32_t kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int32_t month = local.month;
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  const int32_t y = local.year;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || (y % 400 == 0);
  // For 1 March of a leap year this gives 59 + 1, and the leap step makes it 61.
  int32_t doy = kDaysBefore[month - 1] + local.day;
  if (leap && month > 2) {
    doy += 1;
  }
  return doy;
}

int32_t RandomManager::CalcClockSeed(const bf::DateTime& local) {
  return DayOfYear(local) * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
}

void RandomManager::CheckSeed() {
  if (!mSeedResetFlg) {
    return;
  }
  // Cycles through 0..9999 so that two reseeds within the same second still get different seeds.
  mSeedOpt += 1;
  if (mSeedOpt >= 10000) {
    mSeedOpt = 0;
  }
  const bf::DateTime now = mClock ? mClock() : bf::Device::Get().LocalNow();
  mLastSeed = CalcClockSeed(now) + mSeedOpt;
  mGenerator.SetSeed(mLastSeed);
  mSeedResetFlg = false;
}

float RandomManager::GetRand() {
  CheckSeed();
  return mGenerator.NextFloat01();
}

int32_t RandomManager::GetIntRand(int32_t min, int32_t max) {
  CheckSeed();
  return mGenerator.NextInt(min, max);
}

float RandomManager::GetFloatRand(float min, float max) {
  CheckSeed();
  return mGenerator.NextFloat(min, max);
}

int32_t RandomManager::GetIntRandBySeed(int32_t min, int32_t max, int32_t seed) {
  mLastSeed = seed;
  mGenerator.SetSeed(seed);
  // Keeps later unseeded draws from continuing the caller's repeatable sequence.
  mSeedResetFlg = true;
  return mGenerator.NextInt(min, max);
}
