// The monster table against the stage tables: bosses outclass the monsters of their own stage,
// the big sheet holds bosses only, the monsters and the bosses get stronger the deeper their
// stage lies, and a name that promises a bigger beast keeps that promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/MonsterStatusData.h"
#include "data/MonsterParamMaster.h"
#include "data/StageParamMaster.h"
#include "data/StageSelectMaster.h"

namespace {

std::vector<MonsterId::ID> OrdinaryMonsters(const StageParamData& stage) {
  std::vector<MonsterId::ID> ids;
  for (int32_t slot = 1; slot <= 9; ++slot) ids.push_back(stage.GetMonsterSlot(slot));
  return ids;
}

TEST(MonsterPlacementTest, EveryBigMonsterIsABoss) {
  int32_t big = 0;
  for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
    if (row.GetSizeId() != MonsterSizeId::SIZE_40) continue;
    ++big;
    EXPECT_TRUE(StageParamMaster::GetParamMap().Contains(id)) << row.mNameEng;
  }
  EXPECT_EQ(big, 12);
}

// A boss has more base HP, experience and coins than any ordinary monster of its stage.
TEST(MonsterPlacementTest, BossesOutclassTheMonstersOfTheirStage) {
  for (const auto& [bossId, stage] : StageParamMaster::GetParamMap()) {
    if (bossId == MonsterId::ZERO) continue;
    const MonsterParamData& boss = MonsterParamMaster::GetParam(bossId);
    SCOPED_TRACE(boss.mNameEng);
    for (MonsterId::ID id : OrdinaryMonsters(stage)) {
      const MonsterParamData& mns = MonsterParamMaster::GetParam(id);
      EXPECT_GT(boss.GetHp(), 2 * mns.GetHp()) << mns.mNameEng;
      EXPECT_GT(boss.GetExp(), mns.GetExp()) << mns.mNameEng;
      EXPECT_GT(boss.GetCoin(), mns.GetCoin()) << mns.mNameEng;
    }
  }
}

// Mean base HP x attack of the ordinary monsters of the stages of a band of areas (the stage
// select rows of the first 100 floors, plus the fixed first stage).
double MeanPower(int32_t firstRow, int32_t lastRow) {
  const auto& rows = StageSelectMaster::GetStageData();
  double sum = 0;
  int32_t count = 0;
  for (int32_t r = firstRow; r <= lastRow; ++r) {
    std::vector<MonsterId::ID> bosses = rows[r];
    if (r == 0) bosses = {MonsterId::GOLEM};  // areas 0 and 19 are fixed in the first 100 floors
    if (r == 19) bosses = {MonsterId::LUCIFER};
    for (MonsterId::ID boss : bosses) {
      for (MonsterId::ID id : OrdinaryMonsters(StageParamMaster::GetParam(boss))) {
        const MonsterParamData& mns = MonsterParamMaster::GetParam(id);
        sum += mns.GetHp() * mns.GetAttackPower();
        ++count;
      }
    }
  }
  return sum / count;
}

TEST(MonsterPlacementTest, MonstersOfDeeperStagesAreStronger) {
  const double bands[] = {MeanPower(0, 4), MeanPower(5, 9), MeanPower(10, 14), MeanPower(15, 19)};
  for (int i = 1; i < 4; ++i) {
    EXPECT_GT(bands[i], bands[i - 1] * 1.2) << "band " << i;
  }
}

// The bosses an area of the first 100 floors can have: areas 0 and 19 are fixed, the others take
// their stage select row.
std::vector<MonsterId::ID> BossesOfArea(int32_t area) {
  if (area == 0) return {MonsterId::GOLEM};
  if (area == 19) return {MonsterId::LUCIFER};
  return StageSelectMaster::GetStageData()[area];
}

// Met on its own floor (the fifth of its area, where the level is the floor), the weakest boss an
// area can have is at least as tough as the weakest boss of the area before. A boss that is
// tougher only in its table HP can still fall behind: the floor growth from one area to the
// next is small, so a low table HP makes a deeper boss the easier one.
TEST(MonsterPlacementTest, DeeperAreasNeverHaveAWeakerBoss) {
  int32_t previousWeakest = 0;
  for (int32_t area = 0; area < 20; ++area) {
    const int32_t bossFloor = area * 5 + 5;
    int32_t weakest = INT32_MAX;
    MonsterId::ID weakestId = MonsterId::ZERO;
    for (MonsterId::ID boss : BossesOfArea(area)) {
      MonsterStatusData status;
      status.InitMonsterStatusData(boss, bossFloor, true);
      if (status.mHpMax < weakest) {
        weakest = status.mHpMax;
        weakestId = boss;
      }
    }
    EXPECT_GE(weakest, previousWeakest)
        << "area " << area << ": " << MonsterParamMaster::GetParam(weakestId).mNameEng;
    previousWeakest = weakest;
  }
}

// A grown, mega, king or big form has more base HP and no less attack than the small or plain
// one it is named after.
TEST(MonsterPlacementTest, BiggerFormsOutclassTheirSmallOnes) {
  const struct {
    MonsterId::ID small, big;
  } pairs[] = {
      {MonsterId::CHICK, MonsterId::MEGACHICK},     {MonsterId::CHICKEN, MonsterId::MEGACHICK},
      {MonsterId::CHICKEN, MonsterId::BIGBIRD},     {MonsterId::BABYCAT, MonsterId::STRONGCAT},
      {MonsterId::BABYDRAGON, MonsterId::DRAGON},   {MonsterId::MINIDEVIL, MonsterId::DEVIL},
      {MonsterId::MINIDEMON, MonsterId::DEMON},     {MonsterId::SLIME, MonsterId::SLIMEKING},
      {MonsterId::PINKMUSH, MonsterId::KINGMUSH},   {MonsterId::CACTUS, MonsterId::CACTUSKING},
      {MonsterId::GOBLIN, MonsterId::GOBLINROAD},   {MonsterId::BALLEYE, MonsterId::BIGEYE},
  };
  for (const auto& pair : pairs) {
    const MonsterParamData& small = MonsterParamMaster::GetParam(pair.small);
    const MonsterParamData& big = MonsterParamMaster::GetParam(pair.big);
    SCOPED_TRACE(big.mNameEng + " over " + small.mNameEng);
    EXPECT_GT(big.GetHp(), small.GetHp());
    EXPECT_GE(big.GetAttackPower(), small.GetAttackPower());
  }
}

}  // namespace
