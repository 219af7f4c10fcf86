#pragma once
// One stage (an area of five floors): its boss, background pictures and nine monster slots.
// Every column is a packed ten-digit number behind a marker digit 1 at 10^9:
//   mBossWallLandDeco  1 BBB WW LL DD   boss, wall, ground and decoration pictures
//   mMonsters1to3 ...  1 AAA BBB CCC    three monster slots
// A monster may fill several slots, which raises its chance.
#include <cstdint>

#include "data/MonsterId.h"

class StageParamData {
 public:
  StageParamData(int32_t bossWallLandDeco, int32_t monsters1to3, int32_t monsters4to6, int32_t monsters7to9)
      : mBossWallLandDeco(bossWallLandDeco),
        mMonsters1to3(monsters1to3),
        mMonsters4to6(monsters4to6),
        mMonsters7to9(monsters7to9) {}

  MonsterId::ID GetBossId() const { return static_cast<MonsterId::ID>(mBossWallLandDeco / 1000000 % 1000); }
  int32_t GetWallPicIndex() const { return mBossWallLandDeco / 10000 - (mBossWallLandDeco / 1000000) * 100; }
  int32_t GetLandPicIndex() const { return mBossWallLandDeco / 100 - (mBossWallLandDeco / 10000) * 100; }
  // 0 for none.
  int32_t GetDecoPicIndex() const { return mBossWallLandDeco % 100; }

  // The monster of slot 1..9; ZERO for any other slot number.
  MonsterId::ID GetMonsterSlot(int32_t slot) const;

  // One ordinary monster for a floor of this stage: floors 1 and 2 of an area (floor mod 5)
  // draw from slots 1-3, floors 3 and 4 from slots 4-6, the fifth floor from slots 7-9; within
  // a group the slots have chances 1/2, 1/3 and 1/6.
  MonsterId::ID LotteryMonster(int32_t floor) const;

  // The monster picked from a slot group by a draw k in 0..5.
  static MonsterId::ID PickFromGroup(int32_t monstersData, int32_t k);

  const int32_t mBossWallLandDeco;
  const int32_t mMonsters1to3;
  const int32_t mMonsters4to6;
  const int32_t mMonsters7to9;

 private:
  static MonsterId::ID LotteryMonsterByMonstersData(int32_t monstersData);
};
