#pragma once
// The shop shelves' draw from a price-ordered equipment table: a random row that a budget
// affords. The table starts with its ZERO row, which is never drawn; the rest are in ascending
// price. Any row from the first real one up to the dearest affordable one comes with equal
// chance; the cheapest comes even when nothing is affordable.
#include <cstddef>
#include <cstdint>

#include "battle/RandomManager.h"
#include "data/InsertionOrderedMap.h"

template <typename K, typename V>
const V& DrawAffordableRow(const InsertionOrderedMap<K, V>& map, int32_t coin, bool checkSeedFirst) {
  int32_t bound = 2;  // exclusive
  for (std::size_t k = 1; k < map.Size(); ++k) {
    if (coin < map.At(k).second.GetPrice()) break;
    bound = static_cast<int32_t>(k) + 1;
  }
  RandomManager& random = RandomManager::Instance();
  if (checkSeedFirst) random.CheckSeed();
  return map.At(static_cast<std::size_t>(random.GetIntRand(1, bound))).second;
}
