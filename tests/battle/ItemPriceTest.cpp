/*
 * Checks what the battle items cost, how much the repair items restore and which text describes
 * them. One helper builds a level-1 hero from the master tables, and each test then bends only the
 * values it is about: potions drunk and priest level, worn equipment, or maximum HP. Prices and
 * info lines are read from the hero passed in, so the hero must be in its final state before each
 * query.
 */
#include <gtest/gtest.h>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "data/ItemId.h"
#include "data/JobParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"

namespace {

// A level-1 hero of a job with its start points and start HP, who has drunk `potions` status
// potions (kept as free points) and has the given priest skill level.
HeroStatusData MakeHero(JobId::ID job, int32_t potions, int32_t priestSkill) {
  HeroStatusData hero;
  const JobParamData& row = JobParamMaster::GetParam(job);
  hero.mJobParam = &row;
  hero.mLevel = 1;
  // Relies on the status ids running without a gap from STR to LUK.
  for (int32_t st = StatusTypeId::STR; st <= StatusTypeId::LUK; ++st) {
    hero.SetStatusPoint(static_cast<StatusTypeId::ID>(st), row.GetStartStatusPoint(st));
  }
  hero.mHpMax = 10 * row.GetStartHpRatio();
  hero.mHpNow = hero.mHpMax;
  hero.mFreeStatusPoint = potions;
  hero.mSkillLevelMap[JobId::PRIEST] = priestSkill;
  // Only a wizard gets the wand; the repair test measures its losses against the wand's base
  // ratios, so the two must stay in step.
  hero.ChangeWeapon(WeaponParamMaster::GetParam(job == JobId::WIZARD ? WeaponId::WAND : WeaponId::LONGSWORD));
  hero.ChangeShield(ShieldParamMaster::GetParam(ShieldId::BRONZESHIELD));
  return hero;
}

TEST(ItemPriceTest, PotionPriceGrowsWithUseAndTheSkillDiscountsIt) {
  const struct {
    // The expected prices fit 20 plus the potions drunk, less 10% per priest level: 10 potions at
    // level 1 give 30 - 3 = 27, and 80 at level 2 give 100 - 20 = 80.
    int32_t potions, priest, price;
  } cases[] = {
      {0, 0, 20}, {5, 0, 25}, {10, 1, 27}, {0, 2, 16}, {180, 0, 200}, {80, 2, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "potions " << c.potions << " priest " << c.priest);
    const HeroStatusData hero = MakeHero(JobId::KNIGHT, c.potions, c.priest);
    // Stops here if the hero reports another potion count, since the prices below would then be
    // tested on a wrong premise.
    ASSERT_EQ(hero.CalcUsePotionNum(), c.potions);
    // All potion kinds share one price, whichever kind was drunk before.
    for (int32_t id = ItemId::POTION_HP; id <= ItemId::POTION_RANDOM; ++id) {
      EXPECT_EQ(ItemId::CalcPrice(id, hero), c.price) << "item " << id;
    }
  }
}

TEST(ItemPriceTest, RepairItemsRestoreTheBaseRatioPlusAFixedPart) {
  HeroStatusData hero = MakeHero(JobId::WIZARD, 0, 0);
  // Fresh equipment: only the fixed part.
  EXPECT_EQ(GameCalcUtil::CalcWeaponPartsValue(hero), 10);
  EXPECT_EQ(GameCalcUtil::CalcShieldPartsValue(hero), 5);
  EXPECT_EQ(GameCalcUtil::CalcMagicStoneValue(hero), 5);

  const int32_t baseAttack = WeaponParamMaster::GetParam(WeaponId::WAND).GetAttackRatio();
  const int32_t baseMagic = WeaponParamMaster::GetParam(WeaponId::WAND).GetMagicRatio();
  const int32_t baseGuard = ShieldParamMaster::GetParam(ShieldId::BRONZESHIELD).GetGuardRatio();
  // Each base ratio must cover the cut made below, so that no ratio drops under zero.
  ASSERT_GE(baseAttack, 7);
  ASSERT_GE(baseMagic, 9);
  ASSERT_GE(baseGuard, 4);
  hero.AddAttackRatio(-7);
  hero.AddMagicRatio(-9);
  hero.AddGuardRatio(-4);
  // Missing ratio plus fixed part: 7 + 10 here, then 9 + 5 and 4 + 5.
  EXPECT_EQ(GameCalcUtil::CalcWeaponPartsValue(hero), 17);
  EXPECT_EQ(GameCalcUtil::CalcMagicStoneValue(hero), 14);
  EXPECT_EQ(GameCalcUtil::CalcShieldPartsValue(hero), 9);
  EXPECT_EQ(ItemId::CalcPrice(ItemId::WEAPON_PARTS, hero), 8);   // 17 / 2
  EXPECT_EQ(ItemId::CalcPrice(ItemId::MAGIC_STONE, hero), 7);
  // Half of 9 with the remainder dropped.
  EXPECT_EQ(ItemId::CalcPrice(ItemId::SHIELD_PARTS, hero), 4);
  EXPECT_EQ(ItemId::GetInfo(ItemId::WEAPON_PARTS, hero), "c+17%");
  EXPECT_EQ(ItemId::GetInfo(ItemId::SHIELD_PARTS, hero), "e+9%");
  EXPECT_EQ(ItemId::GetInfo(ItemId::MAGIC_STONE, hero), "g+14%");

  // Above the base ratio nothing is missing.
  hero.AddAttackRatio(100);
  // Guard now stands 96 above its base and attack 93, yet the surplus must not eat into the fixed
  // part.
  hero.AddGuardRatio(100);
  EXPECT_EQ(GameCalcUtil::CalcWeaponPartsValue(hero), 10);
  EXPECT_EQ(GameCalcUtil::CalcShieldPartsValue(hero), 5);
}

TEST(ItemPriceTest, InfoLinesAndOtherPrices) {
  HeroStatusData hero = MakeHero(JobId::KNIGHT, 0, 0);
  // A fifth of 99 is 19.8, so the herb's HP+19 shows that the fraction is dropped.
  hero.mHpMax = 99;
  const struct {
    int32_t id;
    const char* info;
  } cases[] = {
      {ItemId::POTION_HP, "MAX HP+20"}, {ItemId::POTION_STR, "STR+1"},  {ItemId::POTION_VIT, "VIT+1"},
      {ItemId::POTION_INT, "INT+1"},    {ItemId::POTION_SPD, "SPD+1"},  {ItemId::POTION_LUK, "LUK+1"},
      {ItemId::POTION_RANDOM, "???+1"}, {ItemId::HERB, "HP+19"},        {ItemId::ZERO, ""},
      {ItemId::NUM, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemId::GetInfo(c.id, hero), c.info) << c.id;
  }
  EXPECT_EQ(ItemId::CalcPrice(ItemId::HERB, hero), 20);
  // Ids that name no item, including a negative one, get this huge price instead of a low or zero
  // one.
  EXPECT_EQ(ItemId::CalcPrice(ItemId::ZERO, hero), 999999999);
  EXPECT_EQ(ItemId::CalcPrice(ItemId::NUM, hero), 999999999);
  EXPECT_EQ(ItemId::CalcPrice(-4, hero), 999999999);
}

}  // namespace
