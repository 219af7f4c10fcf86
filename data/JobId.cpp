/*
 * Draws random jobs and works out unlocking from a cost formula instead of a stored list:
 * CountUnlockJobNum walks the jobs in id order and asks GetUnlockCoinNum for each.
 */
#include "data/JobId.h"

#include "battle/RandomManager.h"
#include "data/GameConst.h"

JobId::ID JobId::GetRandomId() { return static_cast<ID>(RandomManager::Instance().GetIntRand(KNIGHT, NUM)); }

bool JobId::HasMouth(int32_t id) { return id != GUARDIAN && id != SCIENTIST && id != DARKKNIGHT; }

int32_t JobId::GetUnlockCoinNum(int32_t id) {
  if (id == ZERO || id == KNIGHT || id == MONK) {
    return 0;
  }
  if (id < SUCCUBUS || id > MINSTREL) {
    return GameConst::MAX_INT_VALUE;
  }
  // The cost grows with the square of id - 2, and the + 1 before truncation lifts it to the next
  // multiple of 50: id 4 gives 3.456, so 3 * 50 = 150.
  const int32_t square = (id - 2) * (id - 2);
  const float steps = static_cast<float>(square) * 30.7f / 50.0f + 1.0f;
  return static_cast<int32_t>(steps) * 50;
}

int32_t JobId::CountUnlockJobNum(int64_t coin) {
  int32_t count = 0;
  for (int32_t id = KNIGHT; id <= MINSTREL; ++id) {
    // Stopping at the first job too dear is enough because the cost never falls as the id rises:
    // 149 coins pass ids 1 to 3 and stop at 150.
    if (static_cast<int64_t>(GetUnlockCoinNum(id)) > coin) {
      break;
    }
    ++count;
  }
  return count;
}
