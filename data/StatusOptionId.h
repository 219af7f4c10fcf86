#pragma once
#include <cstdint>
#include <string>

#include "data/GameConst.h"

// The optional abilities that jobs, equipment and pets add, each with a level 0..9. SLOW is the
// stun ability. Their levels travel packed in the option-level word: a marker digit 1 at 10^9,
// then one digit per option from FIRE (10^8) down to SUCK (10^1), and a units digit of 0.
struct StatusOptionId {
  enum ID : int32_t {
    ZERO = 0,
    FIRE = 1,
    WATER = 2,
    ELEC = 3,
    EARTH = 4,
    MOVE = 5,
    POISON = 6,
    SLOW = 7,
    SUCK = 8,
    NUM = 9
  };

  // The option-level word with every level 0.
  static constexpr int32_t NO_OPTION_LEVELS = 1000000000;

  // One of FIRE..SUCK with equal chance.
  static ID GetRandomId();
  // One-line description (English in full-width letters); "？？？" outside FIRE..SUCK.
  static std::string GetInfo(int32_t id, bool eng);
  // The colour of the option's figures and labels; white outside FIRE..SUCK.
  static GameColor GetColor(int32_t id);
};
