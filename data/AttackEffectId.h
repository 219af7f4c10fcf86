#pragma once
#include <cstdint>

// The hit effect of a weapon.
struct AttackEffectId {
  enum ID : int32_t { ZERO = 0, SLASH = 1, STING = 2, BLOW = 3, IMPACT = 4, STUMP = 5, NUM = 6 };
};
