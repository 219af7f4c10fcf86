#pragma once
#include <cstdint>

#include "data/SoundId.h"

// The five stage tunes. BRAVE is a real value (no ZERO member).
struct StageBgmId {
  enum ID : int32_t { BRAVE = 0, TRIAL = 1, MYSTERY = 2, CHALLENGE = 3, ANXIETY = 4, NUM = 5 };

  // The music of a tune; BGM_BRAVE for BRAVE and any value outside the table.
  static constexpr SoundId::ID GetSoundId(int32_t id) {
    switch (id) {
      case TRIAL: return SoundId::BGM_TRIAL;
      case MYSTERY: return SoundId::BGM_MYSTERY;
      case CHALLENGE: return SoundId::BGM_CHALLENGE;
      case ANXIETY: return SoundId::BGM_ANXIETY;
      default: return SoundId::BGM_BRAVE;
    }
  }

  // The next tune of the cycle BRAVE -> TRIAL -> ... -> ANXIETY -> BRAVE; BRAVE outside 0..4.
  static constexpr ID GetNextId(int32_t id) {
    if (id < BRAVE || id >= ANXIETY) {
      return BRAVE;
    }
    return static_cast<ID>(id + 1);
  }
};
