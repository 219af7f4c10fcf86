#pragma once
#include <cstdint>

// The kind of the current floor.
struct FieldId {
  enum ID : int32_t { ZERO = 0, CAVE = 1, BOSS = 2, SHOP = 3, CAMP = 4, NUM = 5 };
};
