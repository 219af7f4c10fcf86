#pragma once
#include <cstdint>

// How a weapon is swung. SWING is a real value (no ZERO member).
struct AttackTypeId {
  enum ID : int32_t { SWING = 0, BIG_SWING = 1, STING = 2, THRUST = 3, MAGIC_WAND = 4, THROW = 5, NUM = 6 };
};
