#pragma once
#include <cstdint>
#include <string>

// The five statuses that take status points.
struct StatusTypeId {
  enum ID : int32_t { ZERO = 0, STR = 1, VIT = 2, INT = 3, SPD = 4, LUK = 5, NUM = 6 };

  // One of STR..LUK with equal chance.
  static ID GetRandomId();
  // "MAX HP" for ZERO, "STR".."LUK" for 1..5, "???" otherwise.
  static std::string GetSimpleName(int32_t id);
};
