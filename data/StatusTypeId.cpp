/*
 * Draws one of the statuses STR to LUK and gives short labels. The draw covers the numbers 1..5,
 * so those ids must stay without gaps.
 */
#include "data/StatusTypeId.h"

#include "battle/RandomManager.h"

StatusTypeId::ID StatusTypeId::GetRandomId() {
  RandomManager& random = RandomManager::Instance();
  random.CheckSeed();
  return static_cast<ID>(random.GetIntRand(STR, LUK + 1));
}

std::string StatusTypeId::GetSimpleName(int32_t id) {
  switch (id) {
    case ZERO: return "MAX HP";
    case STR: return "STR";
    case VIT: return "VIT";
    case INT: return "INT";
    case SPD: return "SPD";
    case LUK: return "LUK";
    default: return "???";
  }
}
