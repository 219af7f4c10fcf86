/*
 * Draws a weapon id from 1 up to NUM - 1.
 */
#include "data/WeaponId.h"

#include "battle/RandomManager.h"

WeaponId::ID WeaponId::GetRandomId() {
  return static_cast<ID>(RandomManager::Instance().GetIntRand(1, NUM));
}
