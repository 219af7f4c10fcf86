#pragma once
#include <cstdint>

// The picture size of a monster.
struct MonsterSizeId {
  enum ID : int32_t { ZERO = 0, SIZE_16 = 1, SIZE_20 = 2, SIZE_32 = 3, SIZE_40 = 4, NUM = 5 };

  // Edge of the monster's square picture in pixels; 0 outside SIZE_16..SIZE_40.
  static constexpr int32_t GetImageSize(int32_t id) {
    switch (id) {
      case SIZE_16: return 16;
      case SIZE_20: return 20;
      case SIZE_32: return 32;
      case SIZE_40: return 40;
      default: return 0;
    }
  }
};
