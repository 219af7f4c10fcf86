#include "battle/RandomGenerator.h"

namespace {

uint32_t SplitMix32(uint32_t& x) {
  x += 0x9E3779B9u;
  uint32_t z = x;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void RandomGenerator::SetSeed(int32_t seed) {
  uint32_t x = static_cast<uint32_t>(seed);
  for (uint32_t& s : mState) {
    s = SplitMix32(x);
  }
  // xorshift128 must never be all zero.
  if ((mState[0] | mState[1] | mState[2] | mState[3]) == 0u) {
    mState[0] = 0x6D2B79F5u;
  }
}

uint32_t RandomGenerator::NextU32() {
  uint32_t t = mState[3];
  const uint32_t s = mState[0];
  mState[3] = mState[2];
  mState[2] = mState[1];
  mState[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  mState[0] = t ^ s ^ (s >> 19);
  return mState[0];
}

float RandomGenerator::NextFloat01() {
  // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches 1.0 at the top value.
  const uint32_t u = NextU32() >> 8;
  return static_cast<float>(u) / 16777215.0f;
}

int32_t RandomGenerator::NextInt(int32_t min, int32_t max) {
  if (max <= min) {
    return min;
  }
  const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Unbiased: reject the few raw values above the last whole multiple of the range.
  const uint32_t limit = static_cast<uint32_t>(0x100000000ULL - (0x100000000ULL % range));
  uint32_t u = 0;
  do {
    u = NextU32();
  } while (limit != 0u && u >= limit);
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(u % range));
}

float RandomGenerator::NextFloat(float min, float max) {
  const float t = NextFloat01();
  if (t >= 1.0f) {
    return max;
  }
  float v = min + (max - min) * t;
  // Rounding must not carry the result outside the range.
  if (min <= max) {
    if (v < min) v = min;
    if (v > max) v = max;
  } else {
    if (v > min) v = min;
    if (v < max) v = max;
  }
  return v;
}
