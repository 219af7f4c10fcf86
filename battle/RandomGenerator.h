#pragma once
// The game's pseudo-random generator: xorshift128 whose state is spread from a 32-bit seed by
// splitmix32. It uses only 32-bit integer arithmetic, so a seed gives the same sequence on every
// platform and compiler.
#include <cstdint>

class RandomGenerator {
 public:
  RandomGenerator() { SetSeed(0); }
  explicit RandomGenerator(int32_t seed) { SetSeed(seed); }

  void SetSeed(int32_t seed);

  // Next raw 32-bit value.
  uint32_t NextU32();

  // Uniform in [0, 1], both ends included (24-bit resolution).
  float NextFloat01();
  // Uniform integer in [min, max) (max excluded); min when max <= min.
  int32_t NextInt(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  float NextFloat(float min, float max);

 private:
  uint32_t mState[4] = {0, 0, 0, 0};
};
