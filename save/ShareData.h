#pragma once
// Data shared between the game's parts that lives in memory only (never saved): the hero's
// live status, the pending-save flag, the shop countdown, the coins handed to the king at the
// last return to the camp, the floor of that return, and the battle statistics.
#include <cstdint>

#include "battle/AnalyzeData.h"
#include "battle/HeroStatusData.h"

class ShareData {
 public:
  HeroStatusData mHeroStatusData;
  bool mPlayerDataSaveReserveFlg = false;
  int32_t mDistanceToShop = 0;
  int32_t mCacheDonateCoinNum = 0;
  int32_t mGiveUpFloor = 0;
  AnalyzeData mAnalyzeData;

  // Counted floor moves before a shop floor may come again: a fresh draw from 4 to 6.
  void ResetDistanceToShop();
};
