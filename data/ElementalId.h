#pragma once
#include <cstdint>
#include <string>

// Element of an attack or a monster. NORMAL is a real element (no ZERO member).
struct ElementalId {
  enum ID : int32_t { NORMAL = 0, FIRE = 1, WATER = 2, EARTH = 3, NUM = 4 };

  // Name in English (eng) or Japanese; "???" outside the table.
  static std::string GetName(int32_t id, bool eng);
};
