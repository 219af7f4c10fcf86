/*
 * Draws any real shield with equal chance, calling CheckSeed before the draw so that a pending
 * reseed counts for it.
 */
#include "data/ShieldId.h"

#include "battle/RandomManager.h"

ShieldId::ID ShieldId::GetRandomId() {
  RandomManager& random = RandomManager::Instance();
  random.CheckSeed();
  return static_cast<ID>(random.GetIntRand(1, NUM));
}
