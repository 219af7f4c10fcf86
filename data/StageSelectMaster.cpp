/*
 * Chooses the boss, and with it the stage, for an area of five floors. GetStageBossId asks
 * GetFixedBossId first; only when that answers ZERO does it go to row area mod 20 of the boss
 * table. From that row it takes either the first entry or a draw seeded with area and randomSeed.
 * The weights lie purely in how often a boss is repeated in its row.
 */
#include "data/StageSelectMaster.h"

#include "battle/RandomManager.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Row 0 repeats one boss, so whatever index is drawn there gives CATERPILLAR. Row 19 lists each of
// its ten bosses once, so none outweighs another.
const std::vector<std::vector<MonsterId::ID>>& StageSelectMaster::GetStageData() {
  // clang-format off
  static const std::vector<std::vector<MonsterId::ID>> STAGE_DATA = {
      {MonsterId::CATERPILLAR, MonsterId::CATERPILLAR, MonsterId::CATERPILLAR, MonsterId::CATERPILLAR, MonsterId::CATERPILLAR, MonsterId::CATERPILLAR},
      {MonsterId::SLIMEKING, MonsterId::SLIMEKING, MonsterId::MANEATER, MonsterId::MANEATER, MonsterId::GOBLINROAD, MonsterId::GOBLINROAD},
      {MonsterId::SKULLKNIGHT, MonsterId::SKULLKNIGHT, MonsterId::SKULLKNIGHT, MonsterId::BIGBIRD, MonsterId::BIGBIRD, MonsterId::BIGBIRD},
      {MonsterId::WATERNYMPH, MonsterId::WATERNYMPH, MonsterId::WATERNYMPH, MonsterId::BATTLECRAB, MonsterId::BATTLECRAB, MonsterId::BATTLECRAB},
      {MonsterId::KILLERANT, MonsterId::KILLERANT, MonsterId::OOZE, MonsterId::OOZE, MonsterId::OSTRICH, MonsterId::OSTRICH},
      {MonsterId::NINETAILED, MonsterId::NINETAILED, MonsterId::ASHURA, MonsterId::ASHURA, MonsterId::BOSSGORILLA, MonsterId::BOSSGORILLA},
      {MonsterId::KINGMUSH, MonsterId::KINGMUSH, MonsterId::BRAGGART, MonsterId::BRAGGART, MonsterId::CHAMELEON, MonsterId::CHAMELEON},
      {MonsterId::AHRIMAN, MonsterId::AHRIMAN, MonsterId::PLAGUE, MonsterId::PLAGUE, MonsterId::TENTACLES, MonsterId::TENTACLES},
      {MonsterId::NAUMANN, MonsterId::NAUMANN, MonsterId::BLADEHORSE, MonsterId::BLADEHORSE, MonsterId::GIGANTES, MonsterId::GIGANTES},
      {MonsterId::VENOMSLIME, MonsterId::VENOMSLIME, MonsterId::MECHADRILL, MonsterId::MECHADRILL, MonsterId::MECHAUFO, MonsterId::MECHAUFO},
      {MonsterId::LIZARDMAN, MonsterId::LIZARDMAN, MonsterId::LIZARDMAN, MonsterId::WHALE, MonsterId::WHALE, MonsterId::WHALE},
      {MonsterId::VOLGANUS, MonsterId::VOLGANUS, MonsterId::CACTUSKING, MonsterId::CACTUSKING, MonsterId::BEHEMOTH, MonsterId::BEHEMOTH},
      {MonsterId::SANDWORM, MonsterId::SANDWORM, MonsterId::SANDWORM, MonsterId::YETI, MonsterId::YETI, MonsterId::YETI},
      {MonsterId::ANUBIS, MonsterId::ANUBIS, MonsterId::ANUBIS, MonsterId::GUARDIAN, MonsterId::GUARDIAN, MonsterId::GUARDIAN},
      {MonsterId::CLIONE, MonsterId::CLIONE, MonsterId::CLIONE, MonsterId::BLUEKNIGHT, MonsterId::BLUEKNIGHT, MonsterId::BLUEKNIGHT},
      {MonsterId::DRAGON, MonsterId::DRAGON, MonsterId::DRAGON, MonsterId::DRAGONRIDER, MonsterId::DRAGONRIDER, MonsterId::DRAGONRIDER},
      {MonsterId::GARGOYLE, MonsterId::GARGOYLE, MonsterId::GARGOYLE, MonsterId::HIPPOPOTAMUS, MonsterId::HIPPOPOTAMUS, MonsterId::HIPPOPOTAMUS},
      {MonsterId::BIGEYE, MonsterId::BIGEYE, MonsterId::BIGEYE, MonsterId::SKULLDRAGON, MonsterId::SKULLDRAGON, MonsterId::SKULLDRAGON},
      {MonsterId::DEATH, MonsterId::DEATH, MonsterId::DEATH, MonsterId::DEATHKNIGHT, MonsterId::DEATHKNIGHT, MonsterId::DEATHKNIGHT},
      {MonsterId::LUCIFER, MonsterId::MECHAPRESS, MonsterId::OGRE, MonsterId::DEMON, MonsterId::SKYDRAGON, MonsterId::LICH, MonsterId::CERBERUS, MonsterId::BENKEI, MonsterId::KINGMACHINE, MonsterId::TWINKINGS},
  };
  // clang-format on
  return STAGE_DATA;
}

// ZERO means that the area has no fixed boss and sends GetStageBossId on to the table. The fixed
// areas from 19 to 199 lie 20 apart and would all fall on row 19, so counting up from area 0 that
// row is first used at area 219.
MonsterId::ID StageSelectMaster::GetFixedBossId(int32_t area) {
  switch (area) {
    case 0: return MonsterId::GOLEM;
    case 19: return MonsterId::LUCIFER;  // the last boss, floors 96..100
    case 39: return MonsterId::MECHAPRESS;
    case 59: return MonsterId::OGRE;
    case 79: return MonsterId::DEMON;
    case 99: return MonsterId::SKYDRAGON;
    case 119: return MonsterId::LICH;
    case 139: return MonsterId::CERBERUS;
    case 159: return MonsterId::BENKEI;
    case 179: return MonsterId::KINGMACHINE;
    case 199: return MonsterId::TWINKINGS;
    default: return MonsterId::ZERO;
  }
}

MonsterId::ID StageSelectMaster::GetStageBossId(int32_t floor, int32_t area, int32_t randomSeed) {
  (void)floor;
  const MonsterId::ID fixed = GetFixedBossId(area);
  if (fixed != MonsterId::ZERO) {
    return fixed;
  }
  // Areas below 0 do not occur; a negative remainder would index outside the table.
  int32_t rowIndex = area % STAGE_ROW_NUM;
  // In C++ the remainder keeps the sign of area: -3 % 20 is -3, and adding 20 makes it row 17.
  if (rowIndex < 0) {
    rowIndex += STAGE_ROW_NUM;
  }
  const std::vector<MonsterId::ID>& row = GetStageData()[rowIndex];
  // Without a positive seed the early areas are the same every time: area 5 gives NINETAILED. From
  // area 20 on, even a seed of 0 goes to the draw.
  if (area <= 19 && randomSeed <= 0) {
    return row.front();
  }
  // Wrapping sum: a corrupt seed near the 32-bit limit still gives a well-defined seed.
  const int32_t seed = static_cast<int32_t>(static_cast<uint32_t>(area) + static_cast<uint32_t>(randomSeed));
  // The upper bound is exclusive, so the row size fits rows of six and of ten alike. Area 25 with
  // randomSeed 7 draws an index 0..5 in row 5 with seed 32; index 2 or 3 there means ASHURA.
  const int32_t index = RandomManager::Instance().GetIntRandBySeed(0, static_cast<int32_t>(row.size()), seed);
  return row[index];
}
