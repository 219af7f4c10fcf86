#pragma once
#include <cstdint>

// The hero's jobs. ZERO is not playable: it is the "MIX" row of a run with a job change and the
// fallback row of the job table.
struct JobId {
  enum ID : int32_t {
    ZERO = 0,
    KNIGHT = 1,
    MONK = 2,
    SUCCUBUS = 3,
    THIEF = 4,
    GAMBLER = 5,
    GLADIATOR = 6,
    GUARDIAN = 7,
    WIZARD = 8,
    NINJA = 9,
    BUNNYGIRL = 10,
    SAMURAI = 11,
    WEREWOLF = 12,
    SHAMAN = 13,
    VAMPIRE = 14,
    SCIENTIST = 15,
    PIRATE = 16,
    DARKKNIGHT = 17,
    PRIEST = 18,
    PALADIN = 19,
    MINSTREL = 20,
    NUM = 21
  };

  // One of the twenty jobs with equal chance.
  static ID GetRandomId();
  // Whether the hero doll shows mouth pictures for the job.
  static bool HasMouth(int32_t id);
  // King's coins needed to unlock the job: 0 for ZERO, KNIGHT and MONK, a growing cost for
  // 3..20, MAX_INT_VALUE for anything else.
  static int32_t GetUnlockCoinNum(int32_t id);
  // Number of unlocked jobs for a coin total: the jobs 1, 2, ... passed before the first one
  // that costs more than coin.
  static int32_t CountUnlockJobNum(int64_t coin);
};
