#pragma once
#include <cstdint>
#include <vector>

#include "data/MonsterId.h"

// Which stage rules each area of five floors (area = (floor - 1) / 5). Some areas always have
// the same boss; the others pick from a row of STAGE_DATA (area mod 20), where a boss listed
// several times is drawn that much more often.
struct StageSelectMaster {
  static constexpr int32_t STAGE_ROW_NUM = 20;

  // Rows 0..18 hold six bosses, row 19 ten.
  static const std::vector<std::vector<MonsterId::ID>>& GetStageData();

  // The boss of the stage that rules area; floor is not used. Areas 0..19 with a seed of 0 or
  // less take the row's first boss; otherwise the boss is a seeded draw on area + randomSeed,
  // so the same area and seed always give the same boss.
  static MonsterId::ID GetStageBossId(int32_t floor, int32_t area, int32_t randomSeed);

  // The boss of an area that always has the same one, or ZERO.
  static MonsterId::ID GetFixedBossId(int32_t area);
};
