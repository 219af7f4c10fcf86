/*
 * Unpacks a stage's monster columns and draws ordinary monsters from them. LotteryMonster chooses
 * a column by the floor's place in its area, gets a number from the shared RandomManager, and
 * PickFromGroup with SlotOfGroup turns that number into one three-digit monster id.
 */
#include "data/StageParamData.h"

#include "battle/RandomManager.h"

namespace {

// The modulo also drops the marker digit: 1'012'034'056 gives 12, 34 and 56.
MonsterId::ID SlotOfGroup(int32_t monstersData, int32_t indexInGroup) {
  switch (indexInGroup) {
    case 0: return static_cast<MonsterId::ID>(monstersData / 1000000 % 1000);
    case 1: return static_cast<MonsterId::ID>(monstersData / 1000 % 1000);
    case 2: return static_cast<MonsterId::ID>(monstersData % 1000);
    default: return MonsterId::ZERO;
  }
}

}  // namespace

// Slot 5 becomes group 1, index 1: the middle id of mMonsters4to6.
MonsterId::ID StageParamData::GetMonsterSlot(int32_t slot) const {
  if (slot < 1 || slot > 9) {
    return MonsterId::ZERO;
  }
  const int32_t groups[3] = {mMonsters1to3, mMonsters4to6, mMonsters7to9};
  return SlotOfGroup(groups[(slot - 1) / 3], (slot - 1) % 3);
}

// Of the six draws, 0..2 take the first slot, 3 and 4 the second, 5 the third.
MonsterId::ID StageParamData::PickFromGroup(int32_t monstersData, int32_t k) {
  if (k <= 2) {
    return SlotOfGroup(monstersData, 0);
  }
  if (k <= 4) {
    return SlotOfGroup(monstersData, 1);
  }
  return SlotOfGroup(monstersData, 2);
}

MonsterId::ID StageParamData::LotteryMonsterByMonstersData(int32_t monstersData) {
  RandomManager& random = RandomManager::Instance();
  random.CheckSeed();
  return PickFromGroup(monstersData, random.GetIntRand(0, 6));
}

MonsterId::ID StageParamData::LotteryMonster(int32_t floor) const {
  int32_t place = floor % 5;
  if (place < 0) {
    place += 5;  // floors below the camp do not exist; keep the grouping well defined anyway
  }
  switch (place) {
    case 1:
    case 2:
      return LotteryMonsterByMonstersData(mMonsters1to3);
    case 3:
    case 4:
      return LotteryMonsterByMonstersData(mMonsters4to6);
    default:
      return LotteryMonsterByMonstersData(mMonsters7to9);
  }
}
