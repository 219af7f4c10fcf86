/*
 * Compares the stage table and the boss selection with values worked out by hand. kStageRows is
 * the shared reference: one test looks up each row by its boss through StageParamMaster, another
 * walks the master's map in the same order and checks rules of the packed numbers. The selection
 * tests pass an area and a seed to StageSelectMaster::GetStageBossId, and the last tests draw
 * monsters from a stage by floor. RandomManager is a single shared instance, so its reseed mark
 * outlives a test; the tests that read the mark call CheckSeed first to start from a known state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/RandomGenerator.h"
#include "battle/RandomManager.h"
#include "data/StageParamMaster.h"
#include "data/StageSelectMaster.h"

namespace {

// One expected stage. The boss is both the key passed to GetParam and the value the decoded row
// must report, so a lookup that lands on another row fails at once.
struct StageRowCase {
  MonsterId::ID boss;
  // Expected picture indexes. A deco of 0 is normal for a real stage, as in the GOLEM row, while
  // wall and land are 0 just in the ZERO row.
  int32_t wall, land, deco;
  // Monsters in slot order, three for each floor group: indexes 0 to 2, 3 to 5 and 6 to 8. The
  // array counts from 0 but GetMonsterSlot counts from 1.
  MonsterId::ID slots[9];
};

// The stage table decoded by hand.
const StageRowCase kStageRows[] = {
      {MonsterId::ZERO, 0, 0, 0, {MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO}},
      {MonsterId::GOLEM, 2, 2, 0, {MonsterId::RABBY, MonsterId::BUG, MonsterId::BABYCAT, MonsterId::SLIME, MonsterId::BABYDOG, MonsterId::BUTTERFLY, MonsterId::RABBY, MonsterId::SLIME, MonsterId::BUTTERFLY}},
      {MonsterId::CATERPILLAR, 2, 2, 0, {MonsterId::BUG, MonsterId::FEATHERBUG, MonsterId::GOBLIN, MonsterId::BALLOONBUG, MonsterId::BUG, MonsterId::FEATHERBUG, MonsterId::SKULLBUG, MonsterId::BALLOONBUG, MonsterId::BALLOONBUG}},
      {MonsterId::SLIMEKING, 5, 5, 5, {MonsterId::SLIME, MonsterId::EARSLIME, MonsterId::ANGELSLIME, MonsterId::TWINSLIME, MonsterId::PUDDINGSLIME, MonsterId::SLIME, MonsterId::TWINSLIME, MonsterId::ANGELSLIME, MonsterId::EARSLIME}},
      {MonsterId::MANEATER, 6, 6, 6, {MonsterId::SEEDBOY, MonsterId::LEAFY, MonsterId::BUG, MonsterId::TWIGGY, MonsterId::TURNIP, MonsterId::SEEDBOY, MonsterId::ROOTEYE, MonsterId::TURNIP, MonsterId::LEAFY}},
      {MonsterId::GOBLINROAD, 2, 6, 4, {MonsterId::GOBLIN, MonsterId::GOBLINKNIGHT, MonsterId::GOBLINMAGE, MonsterId::GOBLINCLOWN, MonsterId::GOBLINGUARD, MonsterId::GOBLINMAGE, MonsterId::GOBLINKNIGHT, MonsterId::GOBLINGUARD, MonsterId::GOBLINCLOWN}},
      {MonsterId::SKULLKNIGHT, 4, 7, 10, {MonsterId::SKELETON, MonsterId::BAT, MonsterId::MINIGHOST, MonsterId::ZOMBIE, MonsterId::FLAME, MonsterId::SKELETON, MonsterId::SKULLBUG, MonsterId::MINIGHOST, MonsterId::FLAME}},
      {MonsterId::BIGBIRD, 2, 4, 4, {MonsterId::CHICK, MonsterId::CHICKEN, MonsterId::CHICKKNIGHT, MonsterId::CHICKKNIGHT, MonsterId::WINGEYE, MonsterId::MEGACHICK, MonsterId::CHICKEN, MonsterId::MEGACHICK, MonsterId::CHICKKNIGHT}},
      {MonsterId::WATERNYMPH, 5, 4, 2, {MonsterId::DAPHNIA, MonsterId::GYOPPY, MonsterId::SLIME, MonsterId::MERDINE, MonsterId::JELLYFISH, MonsterId::GELMAN, MonsterId::GELMAN, MonsterId::GYOPPY, MonsterId::JELLYFISH}},
      {MonsterId::BATTLECRAB, 5, 4, 2, {MonsterId::SHELLSLIME, MonsterId::DAPHNIA, MonsterId::AMMON, MonsterId::GYOPPY, MonsterId::OCTOPOT, MonsterId::CORALKNIGHT, MonsterId::CORALKNIGHT, MonsterId::AMMON, MonsterId::MERDINE}},
      {MonsterId::KILLERANT, 6, 6, 6, {MonsterId::BIGSLUG, MonsterId::SPIDER, MonsterId::FEATHERBUG, MonsterId::MANTIS, MonsterId::BUTTERFLY, MonsterId::GIANTWARM, MonsterId::GIANTWARM, MonsterId::SPIDER, MonsterId::MANTIS}},
      {MonsterId::OOZE, 2, 2, 0, {MonsterId::GREENSLIME, MonsterId::TURNIP, MonsterId::MUDSLIME, MonsterId::MUDMAN, MonsterId::ZOMBIE, MonsterId::ROCKMAN, MonsterId::GIANTWARM, MonsterId::ROCKMAN, MonsterId::MUDMAN}},
      {MonsterId::OSTRICH, 2, 2, 0, {MonsterId::BALLOONBUG, MonsterId::ACORN, MonsterId::YELLOWDRAGON, MonsterId::CENTAUR, MonsterId::GRIFFON, MonsterId::CHICKKNIGHT, MonsterId::CHICKEN, MonsterId::MEGACHICK, MonsterId::CHICK}},
      {MonsterId::NINETAILED, 4, 4, 10, {MonsterId::FLAME, MonsterId::SNOWGIRL, MonsterId::MEDUSA, MonsterId::CANDLEKNIGHT, MonsterId::WITCH, MonsterId::SKELETON, MonsterId::MEDUSA, MonsterId::WITCH, MonsterId::CANDLEKNIGHT}},
      {MonsterId::ASHURA, 2, 2, 0, {MonsterId::HEATWING, MonsterId::STRONGCAT, MonsterId::GOBLINKNIGHT, MonsterId::BRONZEKNIGHT, MonsterId::CANDLEKNIGHT, MonsterId::HEATWING, MonsterId::STRONGCAT, MonsterId::WINGEYE, MonsterId::BRONZEKNIGHT}},
      {MonsterId::BOSSGORILLA, 2, 2, 6, {MonsterId::BABYCAT, MonsterId::BABYDOG, MonsterId::RABBY, MonsterId::MONKEY, MonsterId::BIGTAIL, MonsterId::GIRAFFE, MonsterId::BEAVER, MonsterId::STRONGCAT, MonsterId::ALPACA}},
      {MonsterId::KINGMUSH, 6, 6, 6, {MonsterId::PINKMUSH, MonsterId::APPLEEYE, MonsterId::MISTERYFRUIT, MonsterId::MANDRAGORA, MonsterId::BALLOONBUG, MonsterId::POISONMUSH, MonsterId::BIGSLUG, MonsterId::MISTERYFRUIT, MonsterId::POISONMUSH}},
      {MonsterId::BRAGGART, 6, 6, 6, {MonsterId::ACORN, MonsterId::TWIGGY, MonsterId::STUMPY, MonsterId::BALLEYE, MonsterId::MEDUSA, MonsterId::EVILPLATE, MonsterId::MUDMAN, MonsterId::EVILPLATE, MonsterId::STUMPY}},
      {MonsterId::CHAMELEON, 6, 4, 6, {MonsterId::BIGSLUG, MonsterId::SHELLSLIME, MonsterId::BUTTERFLY, MonsterId::DIRTY, MonsterId::MANTIS, MonsterId::SPIDER, MonsterId::GIANTWARM, MonsterId::POISONMUSH, MonsterId::MUDMAN}},
      {MonsterId::AHRIMAN, 4, 7, 7, {MonsterId::MINIDEMON, MonsterId::BAT, MonsterId::MINIDEVIL, MonsterId::DEVILEYE, MonsterId::MERDINE, MonsterId::MINIDEVIL, MonsterId::DEVILEYE, MonsterId::MINIDEMON, MonsterId::GOBLINMAGE}},
      {MonsterId::PLAGUE, 9, 9, 9, {MonsterId::SHEEPY, MonsterId::FLUFFY, MonsterId::GRIFFON, MonsterId::CORALKNIGHT, MonsterId::PENEM, MonsterId::FAIRY, MonsterId::TWINSLIME, MonsterId::FAIRY, MonsterId::ANGELSLIME}},
      {MonsterId::TENTACLES, 5, 5, 5, {MonsterId::GYOPPY, MonsterId::BUBBLESLIME, MonsterId::SAHUAGIN, MonsterId::ELECSLIME, MonsterId::OCTOPOT, MonsterId::DAGON, MonsterId::JELLYFISH, MonsterId::DAGON, MonsterId::DAPHNIA}},
      {MonsterId::NAUMANN, 2, 2, 6, {MonsterId::BIGTAIL, MonsterId::ACORN, MonsterId::MONKEY, MonsterId::APPLEEYE, MonsterId::GIRAFFE, MonsterId::BEAVER, MonsterId::BEAVER, MonsterId::TURNIP, MonsterId::PUDDINGSLIME}},
      {MonsterId::BLADEHORSE, 3, 3, 3, {MonsterId::CENTAUR, MonsterId::BABYDOG, MonsterId::HARPY, MonsterId::MINOTAUR, MonsterId::STRONGCAT, MonsterId::BABYCAT, MonsterId::CENTAUR, MonsterId::LIONHEAD, MonsterId::MINOTAUR}},
      {MonsterId::GIGANTES, 4, 2, 7, {MonsterId::MUDMAN, MonsterId::STUMPY, MonsterId::HARPY, MonsterId::MUDSLIME, MonsterId::MEDUSA, MonsterId::BEELZEBUB, MonsterId::CYCLOPES, MonsterId::EVILPLATE, MonsterId::ROOTEYE}},
      {MonsterId::VENOMSLIME, 8, 8, 8, {MonsterId::ELECSLIME, MonsterId::BUBBLESLIME, MonsterId::SLIME, MonsterId::MERDINE, MonsterId::POISONSLIME, MonsterId::DIRTY, MonsterId::POISONSLIME, MonsterId::POISONMUSH, MonsterId::MISTERYFRUIT}},
      {MonsterId::MECHADRILL, 8, 8, 8, {MonsterId::COPTER, MonsterId::GOBLIN, MonsterId::ROBOT, MonsterId::BRONZEKNIGHT, MonsterId::LIGHTERMAN, MonsterId::HEATWING, MonsterId::ROBOT, MonsterId::BALLEYE, MonsterId::ELECSLIME}},
      {MonsterId::MECHAUFO, 8, 8, 8, {MonsterId::DEVILEYE, MonsterId::COPTER, MonsterId::ROOTEYE, MonsterId::LIGHTERMAN, MonsterId::FLAME, MonsterId::HEATWING, MonsterId::EYECATCHER, MonsterId::COPTER, MonsterId::SPIDER}},
      {MonsterId::LIZARDMAN, 5, 5, 5, {MonsterId::CANDLEKNIGHT, MonsterId::SLIMEKNIGHT, MonsterId::JELLYFISH, MonsterId::GREENSLIME, MonsterId::REPTILER, MonsterId::CYCLOPES, MonsterId::REPTILER, MonsterId::CYCLOPES, MonsterId::GOBLINKNIGHT}},
      {MonsterId::WHALE, 5, 5, 2, {MonsterId::BUBBLESLIME, MonsterId::SAHUAGIN, MonsterId::OCTOPOT, MonsterId::AMMON, MonsterId::STICKSLIME, MonsterId::DAGON, MonsterId::DAGON, MonsterId::CORALKNIGHT, MonsterId::SAHUAGIN}},
      {MonsterId::VOLGANUS, 3, 3, 3, {MonsterId::FLAME, MonsterId::HEATWING, MonsterId::HEATSLIME, MonsterId::MINOTAUR, MonsterId::HEATSLIME, MonsterId::BURNINGEYE, MonsterId::LIGHTERMAN, MonsterId::JACKLANTERN, MonsterId::BURNINGEYE}},
      {MonsterId::CACTUSKING, 6, 6, 6, {MonsterId::ROOTEYE, MonsterId::RADISHKNIGHT, MonsterId::TURNIP, MonsterId::STUMPY, MonsterId::KILLERBEE, MonsterId::CACTUS, MonsterId::RADISHKNIGHT, MonsterId::CACTUS, MonsterId::TYRANT}},
      {MonsterId::BEHEMOTH, 3, 3, 3, {MonsterId::MEGACHICK, MonsterId::BURNINGEYE, MonsterId::HEATSLIME, MonsterId::MINOTAUR, MonsterId::TORNADO, MonsterId::FIRELIZARD, MonsterId::LIONHEAD, MonsterId::CENTAUR, MonsterId::MINOTAUR}},
      {MonsterId::SANDWORM, 6, 6, 6, {MonsterId::BIGSLUG, MonsterId::DRAGONSNAKE, MonsterId::EVILPLATE, MonsterId::HARPY, MonsterId::SERPENT, MonsterId::MANTIS, MonsterId::DIRTY, MonsterId::DRAGONSNAKE, MonsterId::SERPENT}},
      {MonsterId::YETI, 9, 9, 9, {MonsterId::ICESLIME, MonsterId::SNOWMAN, MonsterId::SNOWGIRL, MonsterId::RABBY, MonsterId::ALPACA, MonsterId::TORNADO, MonsterId::SHEEPY, MonsterId::ICESLIME, MonsterId::SNOWMAN}},
      {MonsterId::ANUBIS, 2, 2, 0, {MonsterId::LIONHEAD, MonsterId::MISTWING, MonsterId::BEELZEBUB, MonsterId::ZOMBIE, MonsterId::MUMMY, MonsterId::DEVIL, MonsterId::GRIFFON, MonsterId::DEVIL, MonsterId::BEELZEBUB}},
      {MonsterId::GUARDIAN, 8, 8, 7, {MonsterId::ELECSLIME, MonsterId::TOTEM, MonsterId::IRONKNIGHT, MonsterId::STICKSLIME, MonsterId::GOBLINGUARD, MonsterId::UFO, MonsterId::ROBOT, MonsterId::TOTEM, MonsterId::BURNINGEYE}},
      {MonsterId::CLIONE, 9, 9, 9, {MonsterId::SAHUAGIN, MonsterId::STICKSLIME, MonsterId::REPTILER, MonsterId::SERPENT, MonsterId::DAGON, MonsterId::JELLYFISH, MonsterId::TYRANT, MonsterId::BEAVER, MonsterId::FAIRY}},
      {MonsterId::BLUEKNIGHT, 7, 7, 7, {MonsterId::UFO, MonsterId::BRONZEKNIGHT, MonsterId::IRONKNIGHT, MonsterId::SLIMEKNIGHT, MonsterId::REPTILER, MonsterId::IRONKNIGHT, MonsterId::LIONHEAD, MonsterId::COPTER, MonsterId::SLIMEKNIGHT}},
      {MonsterId::DRAGON, 3, 3, 3, {MonsterId::FLAME, MonsterId::FIRELIZARD, MonsterId::CHIMERA, MonsterId::DRAGONSNAKE, MonsterId::BABYDRAGON, MonsterId::YELLOWDRAGON, MonsterId::REPTILER, MonsterId::YELLOWDRAGON, MonsterId::WINGEYE}},
      {MonsterId::DRAGONRIDER, 2, 4, 4, {MonsterId::HARPY, MonsterId::TORNADO, MonsterId::DRAGONSNAKE, MonsterId::HEATWING, MonsterId::YELLOWDRAGON, MonsterId::TROOPER, MonsterId::CHIMERA, MonsterId::BABYDRAGON, MonsterId::IRONKNIGHT}},
      {MonsterId::GARGOYLE, 7, 7, 7, {MonsterId::ROCKMAN, MonsterId::TOTEM, MonsterId::MUMMY, MonsterId::MINIDEVIL, MonsterId::MINIDEMON, MonsterId::DEVILSOLDIER, MonsterId::DEVILSOLDIER, MonsterId::IRONKNIGHT, MonsterId::YELLOWDRAGON}},
      {MonsterId::HIPPOPOTAMUS, 5, 6, 2, {MonsterId::BABYDRAGON, MonsterId::JACKLANTERN, MonsterId::SLIMEKNIGHT, MonsterId::RADISHKNIGHT, MonsterId::MISTERYFRUIT, MonsterId::ACORN, MonsterId::BABYDRAGON, MonsterId::ICESLIME, MonsterId::MEGACHICK}},
      {MonsterId::BIGEYE, 2, 2, 0, {MonsterId::EVILPLATE, MonsterId::CYCLOPES, MonsterId::BURNINGEYE, MonsterId::COPTER, MonsterId::EYECATCHER, MonsterId::DEATHCLAW, MonsterId::DEATHCLAW, MonsterId::DEVILEYE, MonsterId::TOTEM}},
      {MonsterId::SKULLDRAGON, 6, 6, 6, {MonsterId::SKELETON, MonsterId::YELLOWDRAGON, MonsterId::NECROMANCER, MonsterId::ZOMBIE, MonsterId::PHANTOM, MonsterId::NECROMANCER, MonsterId::MUMMY, MonsterId::NECROMANCER, MonsterId::BABYDRAGON}},
      {MonsterId::DEATH, 4, 7, 7, {MonsterId::MISTWING, MonsterId::PHANTOM, MonsterId::GOBLINMAGE, MonsterId::MANTIS, MonsterId::TROOPER, MonsterId::WITCH, MonsterId::REPTILER, MonsterId::DEATHCLAW, MonsterId::PENEM}},
      {MonsterId::DEATHKNIGHT, 4, 7, 7, {MonsterId::BRONZEKNIGHT, MonsterId::SLIMEKNIGHT, MonsterId::CHICKKNIGHT, MonsterId::DEVILSOLDIER, MonsterId::TROOPER, MonsterId::DEATHCLAW, MonsterId::BEELZEBUB, MonsterId::MINIGHOST, MonsterId::DEVIL}},
      {MonsterId::LUCIFER, 10, 10, 10, {MonsterId::DEATHCLAW, MonsterId::DEVILEYE, MonsterId::TROOPER, MonsterId::DEVILSOLDIER, MonsterId::DEVIL, MonsterId::NECROMANCER, MonsterId::MINIDEMON, MonsterId::TROOPER, MonsterId::FLAME}},
      {MonsterId::MECHAPRESS, 8, 8, 8, {MonsterId::COPTER, MonsterId::DEATHCLAW, MonsterId::ROBOT, MonsterId::UFO, MonsterId::EYECATCHER, MonsterId::LIGHTERMAN, MonsterId::BABYDRAGON, MonsterId::UFO, MonsterId::POISONSLIME}},
      {MonsterId::OGRE, 7, 7, 6, {MonsterId::TROOPER, MonsterId::ROCKMAN, MonsterId::TOTEM, MonsterId::CYCLOPES, MonsterId::DEVILSOLDIER, MonsterId::EVILPLATE, MonsterId::DEATHCLAW, MonsterId::ROCKMAN, MonsterId::DEVILEYE}},
      {MonsterId::DEMON, 4, 7, 7, {MonsterId::DEATHCLAW, MonsterId::MINIDEVIL, MonsterId::PHANTOM, MonsterId::DEVILSOLDIER, MonsterId::DEVIL, MonsterId::DEVILEYE, MonsterId::PENEM, MonsterId::BURNINGEYE, MonsterId::NECROMANCER}},
      {MonsterId::SKYDRAGON, 2, 4, 4, {MonsterId::BABYDRAGON, MonsterId::CHIMERA, MonsterId::YELLOWDRAGON, MonsterId::DRAGONSNAKE, MonsterId::HARPY, MonsterId::TORNADO, MonsterId::YELLOWDRAGON, MonsterId::SERPENT, MonsterId::TYRANT}},
      {MonsterId::LICH, 4, 7, 10, {MonsterId::MUMMY, MonsterId::PHANTOM, MonsterId::SKELETON, MonsterId::DEATHCLAW, MonsterId::TYRANT, MonsterId::BEELZEBUB, MonsterId::NECROMANCER, MonsterId::FLAME, MonsterId::JACKLANTERN}},
      {MonsterId::CERBERUS, 4, 3, 3, {MonsterId::DRAGONSNAKE, MonsterId::FIRELIZARD, MonsterId::TROOPER, MonsterId::DEATHCLAW, MonsterId::MINOTAUR, MonsterId::CHIMERA, MonsterId::LIONHEAD, MonsterId::BURNINGEYE, MonsterId::YELLOWDRAGON}},
      {MonsterId::BENKEI, 2, 4, 4, {MonsterId::DEVILSOLDIER, MonsterId::RADISHKNIGHT, MonsterId::REPTILER, MonsterId::IRONKNIGHT, MonsterId::LIONHEAD, MonsterId::CANDLEKNIGHT, MonsterId::DEATHCLAW, MonsterId::BRONZEKNIGHT, MonsterId::DEVILSOLDIER}},
      {MonsterId::KINGMACHINE, 10, 10, 10, {MonsterId::DEATHCLAW, MonsterId::UFO, MonsterId::CACTUS, MonsterId::NECROMANCER, MonsterId::TOTEM, MonsterId::ALPACA, MonsterId::JACKLANTERN, MonsterId::SLIMEKNIGHT, MonsterId::COPTER}},
      {MonsterId::TWINKINGS, 2, 2, 0, {MonsterId::DRAGONSNAKE, MonsterId::TORNADO, MonsterId::ALPACA, MonsterId::BEELZEBUB, MonsterId::FIRELIZARD, MonsterId::DEVIL, MonsterId::BABYDRAGON, MonsterId::PHANTOM, MonsterId::DEVILSOLDIER}},
};

// Looks rows up by boss, so this test does not depend on the order of the map; TableInvariants
// covers the order.
TEST(StageParamMasterTest, EveryRowDecodesAsTabled) {
  // 56 bosses plus the ZERO row. A new stage needs a row here and a new count both here and in
  // TableInvariants.
  ASSERT_EQ(std::size(kStageRows), 57u);
  for (const StageRowCase& c : kStageRows) {
    // Names the boss in each failure below, since the checks share the same lines for 57 rows.
    SCOPED_TRACE(c.boss);
    const StageParamData& row = StageParamMaster::GetParam(c.boss);
    EXPECT_EQ(row.GetBossId(), c.boss);
    EXPECT_EQ(row.GetWallPicIndex(), c.wall);
    EXPECT_EQ(row.GetLandPicIndex(), c.land);
    EXPECT_EQ(row.GetDecoPicIndex(), c.deco);
    for (int32_t slot = 1; slot <= 9; ++slot) {
      // Shifts from slot numbers to array indexes: slot 4 of GOLEM is compared with slots[3],
      // which is SLIME.
      EXPECT_EQ(row.GetMonsterSlot(slot), c.slots[slot - 1]) << "slot " << slot;
    }
  }
}

// Checks rules that hold across the table rather than single values, so a mistyped row can be
// caught even if the same mistake was copied into kStageRows.
TEST(StageParamMasterTest, TableInvariants) {
  const StageParamMaster::ParamMap& map = StageParamMaster::GetParamMap();
  // Has to be an ASSERT: the loop below indexes kStageRows once per map entry, and a larger map
  // would run past the end of that array.
  ASSERT_EQ(map.Size(), 57u);
  size_t index = 0;
  for (const auto& [key, row] : map) {
    SCOPED_TRACE(key);
    // The index moves on here and nowhere else, so this check must run exactly once per entry. The
    // gtest macro evaluates its arguments once, which makes the increment inside it sound.
    EXPECT_EQ(key, kStageRows[index++].boss);  // kept in table order
    EXPECT_EQ(row.GetBossId(), key);
    // Each packed number has ten decimal digits and starts with 1. The leading 1 keeps zeros at
    // the front of the other nine digits from being lost, and the upper limit of 1999999999 still
    // fits in int32_t, whose maximum is 2147483647.
    for (int32_t packed : {row.mBossWallLandDeco, row.mMonsters1to3, row.mMonsters4to6, row.mMonsters7to9}) {
      EXPECT_GE(packed, 1000000000);
      EXPECT_LE(packed, 1999999999);
    }
    for (int32_t slot = 1; slot <= 9; ++slot) {
      const MonsterId::ID m = row.GetMonsterSlot(slot);
      EXPECT_LT(m, MonsterId::NUM);
      // The ZERO row must be empty in all nine slots, and a boss row must be full in all nine. A
      // partly filled stage is not allowed, because a draw could then return ZERO as a monster.
      if (key == MonsterId::ZERO) {
        EXPECT_EQ(m, MonsterId::ZERO);
      } else {
        EXPECT_GT(m, MonsterId::ZERO) << "slot " << slot;
        // The keys of the map are the bosses and ZERO, so a monster found among them would be a
        // boss turning up as an ordinary enemy.
        EXPECT_FALSE(map.Contains(m)) << "a boss in slot " << slot;
      }
    }
    // Deco is left out on purpose of the positive check: several boss rows, such as OOZE and
    // ANUBIS, have a deco index of 0.
    if (key != MonsterId::ZERO) {
      EXPECT_GT(row.GetWallPicIndex(), 0);
      EXPECT_GT(row.GetLandPicIndex(), 0);
    }
    // Slot numbers run from 1 to 9. The numbers just outside, 0 and 10, must give ZERO instead of
    // digits from a neighbouring field.
    EXPECT_EQ(row.GetMonsterSlot(0), MonsterId::ZERO);
    EXPECT_EQ(row.GetMonsterSlot(10), MonsterId::ZERO);
  }
}

// GetParam has to return a usable row for an id without a stage. The three ids stand for an
// ordinary monster, a negative number and NUM, the bound that tabled monsters stay below. In each
// case the result must match the ZERO row field by field.
TEST(StageParamMasterTest, NonBossesHaveTheEmptyStage) {
  for (int32_t id : {static_cast<int32_t>(MonsterId::RABBY), -1, static_cast<int32_t>(MonsterId::NUM)}) {
    SCOPED_TRACE(id);
    const StageParamData& row = StageParamMaster::GetParam(id);
    EXPECT_EQ(row.GetBossId(), MonsterId::ZERO);
    EXPECT_EQ(row.GetWallPicIndex(), 0);
    EXPECT_EQ(row.GetLandPicIndex(), 0);
    EXPECT_EQ(row.GetDecoPicIndex(), 0);
    for (int32_t slot = 1; slot <= 9; ++slot) {
      EXPECT_EQ(row.GetMonsterSlot(slot), MonsterId::ZERO);
    }
  }
}

// Ties the two masters together: a boss that can be selected must also have a row in the stage
// table, or GetParam would answer with the empty stage.
TEST(StageSelectMasterTest, EveryBossOfTheSelectionHasAStage) {
  const auto& data = StageSelectMaster::GetStageData();
  ASSERT_EQ(data.size(), 20u);
  std::set<MonsterId::ID> bosses;
  for (size_t r = 0; r < data.size(); ++r) {
    // Rows 0 to 18 have six entries and row 19 has ten. The draw picks an index within a row, so a
    // change of length changes which boss a given seed yields.
    EXPECT_EQ(data[r].size(), r == 19 ? 10u : 6u) << "row " << r;
    for (MonsterId::ID boss : data[r]) {
      EXPECT_TRUE(StageParamMaster::GetParamMap().Contains(boss)) << boss;
      // The rows hold 19 * 6 + 10 = 124 entries with repeats. The set folds the repeats together,
      // so its size counts different bosses.
      bosses.insert(boss);
    }
  }
  // Area 0 is answered with GOLEM without a seed or with one, so it is added by hand. The total of
  // 56 is the 57 table rows less the ZERO row.
  bosses.insert(MonsterId::GOLEM);  // area 0 only
  // Every stage but the empty one is reachable.
  EXPECT_EQ(bosses.size(), 56u);
}

// These areas have one boss whatever the seed, so negative, zero, small and large seeds must
// agree. After area 0 they come at 19 and then every twenty areas up to 199; area 219 is the first
// of that series to draw instead.
TEST(StageSelectMasterTest, FixedAreas) {
  const struct {
    int32_t area;
    MonsterId::ID boss;
  } cases[] = {
      {0, MonsterId::GOLEM},         {19, MonsterId::LUCIFER},    {39, MonsterId::MECHAPRESS},
      {59, MonsterId::OGRE},         {79, MonsterId::DEMON},      {99, MonsterId::SKYDRAGON},
      {119, MonsterId::LICH},        {139, MonsterId::CERBERUS},  {159, MonsterId::BENKEI},
      {179, MonsterId::KINGMACHINE}, {199, MonsterId::TWINKINGS},
  };
  for (const auto& c : cases) {
    for (int32_t seed : {-5, 0, 1, 123456789, 999999999}) {
      // The first argument is the first floor of the area at five floors each: area 19 gives 19 *
      // 5 + 1 = 96.
      EXPECT_EQ(StageSelectMaster::GetStageBossId(c.area * 5 + 1, c.area, seed), c.boss)
          << "area " << c.area << " seed " << seed;
    }
  }
}

// Without a seed the first twenty areas follow a fixed list, indexed by area. Both 0 and -1 count
// as no seed here. The ends of the list agree with FixedAreas: GOLEM at area 0 and LUCIFER at area
// 19.
TEST(StageSelectMasterTest, FirstEntrySequenceWithoutSeed) {
  const MonsterId::ID sequence[20] = {
      MonsterId::GOLEM,      MonsterId::SLIMEKING, MonsterId::SKULLKNIGHT, MonsterId::WATERNYMPH,
      MonsterId::KILLERANT,  MonsterId::NINETAILED, MonsterId::KINGMUSH,   MonsterId::AHRIMAN,
      MonsterId::NAUMANN,    MonsterId::VENOMSLIME, MonsterId::LIZARDMAN,  MonsterId::VOLGANUS,
      MonsterId::SANDWORM,   MonsterId::ANUBIS,     MonsterId::CLIONE,     MonsterId::DRAGON,
      MonsterId::GARGOYLE,   MonsterId::BIGEYE,     MonsterId::DEATH,      MonsterId::LUCIFER,
  };
  RandomManager& random = RandomManager::Instance();
  // Settles a reseed that an earlier test may have left pending. With the mark already raised, a
  // call in the loop that raised it again would go unnoticed by the comparison at the end.
  random.CheckSeed();
  const bool pendingBefore = random.mSeedResetFlg;
  for (int32_t area = 0; area < 20; ++area) {
    for (int32_t seed : {0, -1}) {
      EXPECT_EQ(StageSelectMaster::GetStageBossId(area * 5 + 1, area, seed), sequence[area])
          << "area " << area << " seed " << seed;
    }
  }
  // The unseeded answers leave the generator alone.
  EXPECT_EQ(random.mSeedResetFlg, pendingBefore);
}

// Covers area 21, beyond the fixed list, where a seed of 0 goes through the draw as well. The boss
// must depend on area and seed alone, and each seeded draw must leave the shared generator marked
// for a reseed.
TEST(StageSelectMasterTest, SeededDrawIsRepeatableAndMarksAReseed) {
  RandomManager& random = RandomManager::Instance();
  // Area 21 uses row 1, since 21 mod 20 is 1. With seed 1 the expected entry comes from a
  // generator seeded with 21 + 1 = 22, which picks one of the six indexes of this row.
  const auto& row1 = StageSelectMaster::GetStageData()[1];
  for (int32_t seed : {0, 1, 100000000, 999999999}) {
    SCOPED_TRACE(seed);
    // Clears the mark left by the previous round, so that finding it raised further down proves
    // this call raised it.
    random.CheckSeed();
    ASSERT_FALSE(random.mSeedResetFlg);
    const MonsterId::ID boss = StageSelectMaster::GetStageBossId(0, 21, seed);
    EXPECT_TRUE(random.mSeedResetFlg);
    EXPECT_TRUE(boss == MonsterId::SLIMEKING || boss == MonsterId::MANEATER || boss == MonsterId::GOBLINROAD);
    random.GetRand();  // unseeded draws in between change nothing
    // The first argument changes from 0 to 999 while area and seed stay the same, which shows that
    // the floor has no part in the choice.
    EXPECT_EQ(StageSelectMaster::GetStageBossId(999, 21, seed), boss);
    // The draw is seeded with area + seed.
    EXPECT_EQ(boss, row1[RandomGenerator(21 + seed).NextInt(0, 6)]);
  }
  // Within the first 100 floors a positive seed also goes through the draw.
  std::set<MonsterId::ID> seen;
  // Area 1 without a seed gives SLIMEKING, so seeing the other two bosses shows that a positive
  // seed bypasses the fixed list. The seeds are fixed too, which makes the outcome the same on
  // each run.
  for (int32_t seed = 1; seed <= 200; ++seed) {
    seen.insert(StageSelectMaster::GetStageBossId(6, 1, seed));
  }
  // Equality works both ways: no boss from outside the row may appear, and each of the three must
  // turn up at least once in 200 draws.
  EXPECT_EQ(seen, (std::set<MonsterId::ID>{MonsterId::SLIMEKING, MonsterId::MANEATER, MonsterId::GOBLINROAD}));
}

// The rows come round again every twenty areas. Multiples of twenty fall on row 0 and give
// CATERPILLAR for these seeds, unlike area 0 itself, which is GOLEM. The largest, 19980, is 999 *
// 20.
TEST(StageSelectMasterTest, DeeperAreasRepeatTheRows) {
  for (int32_t seed : {0, 7, 555555555}) {
    for (int32_t area : {20, 40, 200, 1000, 19980}) {
      EXPECT_EQ(StageSelectMaster::GetStageBossId(0, area, seed), MonsterId::CATERPILLAR)
          << "area " << area << " seed " << seed;
    }
  }
  // From area 219 on, areas 19 mod 20 draw among the ten bosses of the last row.
  std::set<MonsterId::ID> seen;
  const auto& last = StageSelectMaster::GetStageData()[19];
  // 219 mod 20 is 19, the last row. The draws are seeded with 219 to 718, so the result does not
  // vary between runs, and 500 of them are ample to reach ten entries.
  for (int32_t seed = 0; seed < 500; ++seed) {
    seen.insert(StageSelectMaster::GetStageBossId(0, 219, seed));
  }
  // Built from the row itself, so the order of its entries does not matter here.
  EXPECT_EQ(seen, std::set<MonsterId::ID>(last.begin(), last.end()));
  // Odd inputs stay inside the table.
  for (int32_t area : {-1, -19, -20, -21, INT32_MIN}) {
    // In C++ the remainder of a negative number is zero or negative, so -1 % 20 is -1 and cannot
    // serve as a row index as it is. INT32_MIN has no positive counterpart in int32_t either. The
    // check asks for a tabled boss without fixing which one.
    const MonsterId::ID boss = StageSelectMaster::GetStageBossId(0, area, INT32_MAX);
    EXPECT_TRUE(StageParamMaster::GetParamMap().Contains(boss)) << area;
  }
}

// The groups repeat every five floors: the first two floors use slots 1 to 3, the next two slots 4
// to 6 and the fifth slots 7 to 9. With (floor - 1) mod 5, floor 10 gives 4, the third group, and
// floor 101 gives 0, the first.
TEST(StageParamDataTest, FloorChoosesTheSlotGroup) {
  // GOLEM suits this test because its three groups are different sets, so the monsters seen tell
  // which group was used.
  const StageParamData& golem = StageParamMaster::GetParam(MonsterId::GOLEM);
  const struct {
    int32_t floor;
    std::set<MonsterId::ID> allowed;
  } cases[] = {
      {1, {MonsterId::RABBY, MonsterId::BUG, MonsterId::BABYCAT}},
      {2, {MonsterId::RABBY, MonsterId::BUG, MonsterId::BABYCAT}},
      {3, {MonsterId::SLIME, MonsterId::BABYDOG, MonsterId::BUTTERFLY}},
      {4, {MonsterId::SLIME, MonsterId::BABYDOG, MonsterId::BUTTERFLY}},
      {5, {MonsterId::RABBY, MonsterId::SLIME, MonsterId::BUTTERFLY}},
      {10, {MonsterId::RABBY, MonsterId::SLIME, MonsterId::BUTTERFLY}},
      {101, {MonsterId::RABBY, MonsterId::BUG, MonsterId::BABYCAT}},
  };
  for (const auto& c : cases) {
    std::set<MonsterId::ID> seen;
    // The rarest slot comes up once in six draws on average. The chance that 300 draws miss it is
    // (5/6)^300, far below one in a billion, so the exact comparison is stable although the draws
    // are random.
    for (int i = 0; i < 300; ++i) {
      seen.insert(golem.LotteryMonster(c.floor));
    }
    EXPECT_EQ(seen, c.allowed) << "floor " << c.floor;
  }
  // A draw from the empty stage must give ZERO rather than fail; floor 3 takes it through the
  // second group.
  EXPECT_EQ(StageParamMaster::GetParam(MonsterId::ZERO).LotteryMonster(3), MonsterId::ZERO);
}

// Checks the odds twice: first the exact mapping from k to a slot, then the shares that real draws
// through LotteryMonster produce.
TEST(StageParamDataTest, SlotChancesAreHalfThirdSixth) {
  // k = 0..2 -> first slot, 3..4 -> second, 5 -> third.
  const int32_t group = 1050004060;  // SLIME, EARSLIME, ANGELSLIME
  // Six equally likely values split 3, 2 and 1, which gives the shares 1/2, 1/3 and 1/6.
  const MonsterId::ID byK[6] = {MonsterId::SLIME,    MonsterId::SLIME,    MonsterId::SLIME,
                                MonsterId::EARSLIME, MonsterId::EARSLIME, MonsterId::ANGELSLIME};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(StageParamData::PickFromGroup(group, k), byK[k]) << k;
  }
  // Slots 1 to 3 of SLIMEKING hold the same three monsters as the group above, and floor 1 selects
  // them.
  const StageParamData& stage = StageParamMaster::GetParam(MonsterId::SLIMEKING);
  std::map<MonsterId::ID, int> counts;
  // At 30000 draws the standard deviation of a share is at most about 0.003, so the tolerance of
  // 0.02 is more than six times that and chance failures are very rare.
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    ++counts[stage.LotteryMonster(1)];
  }
  // About 15000, 10000 and 5000 draws are expected, each within 600. A monster that was never
  // drawn reads as 0 from the map and fails.
  EXPECT_NEAR(counts[MonsterId::SLIME] / static_cast<double>(n), 1.0 / 2.0, 0.02);
  EXPECT_NEAR(counts[MonsterId::EARSLIME] / static_cast<double>(n), 1.0 / 3.0, 0.02);
  EXPECT_NEAR(counts[MonsterId::ANGELSLIME] / static_cast<double>(n), 1.0 / 6.0, 0.02);
}

}  // namespace
