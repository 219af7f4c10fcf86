#pragma once
#include <cstdint>

// The animated effects of the field. Each effect owns three consecutive pictures of the effect
// sheet, starting at id x 3.
struct EffectId {
  enum ID : int32_t {
    ZERO = 0,
    STRAIGHT_SLASH = 1,
    CURVE_SLASH = 2,
    SIDE_SLASH = 3,
    SMALL_STING = 4,
    BIG_STING = 5,
    SMALL_BLOW = 6,
    BIG_BLOW = 7,
    PRESS_BLOW = 8,
    MAGIC_LIGHT = 9,
    MAGIC_DARK = 10,
    MAGIC_ALL = 11,
    POISON = 12,
    STUN = 13,
    NEEDLE = 14,
    BITE = 15,
    IMPACT = 16,
    SLASH_LINE = 17,
    NUM = 18
  };

  // Which pictures an effect shows over its play time: F0 the first picture throughout, F012
  // pictures 0, 1, 2 a third of the time each, F0121 pictures 0, 1, 2, 1 a quarter each.
  enum class PLAY_FLOW : int32_t { F0 = 0, F012 = 1, F0121 = 2, NUM = 3 };

  // id x 3 for 1..17, else 0.
  static constexpr int32_t GetBasePicNo(int32_t id) { return (id >= 1 && id <= 17) ? id * 3 : 0; }

  // Duration in seconds.
  static constexpr float GetPlayTime(int32_t id) {
    switch (id) {
      case BIG_BLOW:
      case PRESS_BLOW:
      case MAGIC_DARK:
      case IMPACT:
        return 0.2f;
      case MAGIC_ALL:
        return 0.4f;
      case POISON:
      case STUN:
        return 0.6f;
      default:
        return 0.15f;
    }
  }

  static constexpr PLAY_FLOW GetPlayFlow(int32_t id) {
    switch (id) {
      case ZERO:
      case SLASH_LINE:
        return PLAY_FLOW::F0;
      case MAGIC_DARK:
      case POISON:
      case STUN:
        return PLAY_FLOW::F0121;
      default:
        return PLAY_FLOW::F012;
    }
  }
};
