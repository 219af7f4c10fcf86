/*
 * Redraws the shared distance to the shop, checking the random seed before the draw.
 */
#include "save/ShareData.h"

#include "battle/RandomManager.h"
#include "data/GameConst.h"

void ShareData::ResetDistanceToShop() {
  RandomManager& rnd = RandomManager::Instance();
  rnd.CheckSeed();
  mDistanceToShop = rnd.GetIntRand(GameConst::SHOP_ENCOUNT_INTERVAL_MIN, GameConst::SHOP_ENCOUNT_INTERVAL_MAX + 1);
}
