/*
 * Exercises the hero's battle state from creation through play and back into the save. Most tests
 * build a hero with NewHero, which runs a job's fresh PlayerSaveData through InitHeroStatusData,
 * then change it and check the stored numbers together with those derived from them. Fields are
 * public and some tests write them directly; that recomputes nothing, so a Refresh or Add call has
 * to follow before a derived value is read. Skill levels come from a RecordSaveData, either passed
 * in or held by Global, and the last fixture sets up Global with fake files and a fake device.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"
#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"

namespace {

using Options = std::map<StatusOptionId::ID, int32_t>;

// A hero as a new game of the job makes it, with no clears on record.
HeroStatusData NewHero(JobId::ID job) {
  PlayerSaveData save;
  save.InitPlayerSaveData(JobParamMaster::GetParam(job));
  HeroStatusData hero;
  hero.InitHeroStatusData(&save, RecordSaveData());
  return hero;
}

// Goes through every option from FIRE to SUCK and expects 0 for those missing from the map. A
// level that leaks in from a wrong row therefore fails too, not just a wrong value for a listed
// option.
void ExpectOptions(const HeroStatusData& hero, const Options& nonZero, const std::string& what) {
  for (int32_t n = StatusOptionId::FIRE; n <= StatusOptionId::SUCK; ++n) {
    const auto id = static_cast<StatusOptionId::ID>(n);
    const auto it = nonZero.find(id);
    EXPECT_EQ(hero.GetStatusOptionLevel(id), it == nonZero.end() ? 0 : it->second)
        << what << " option " << n;
  }
}

}  // namespace

// Before any Init call the four parameter rows can already be read, and the getters answer 0 for
// ids they have no entry for. HP is 1 of 1 and the experience need is very high. The speed is 0
// here, while an initialised hero's speed follows from MOVE.
TEST(HeroStatusData, ConstructedState) {
  HeroStatusData hero;
  EXPECT_EQ(hero.mJobParam->mJobId, JobId::ZERO);
  EXPECT_EQ(hero.mWeaponParam->mWeaponId, WeaponId::CLUB);
  EXPECT_EQ(hero.mShieldParam->mShieldId, ShieldId::POTLID);
  EXPECT_EQ(hero.mPetParam->mMonsterId, MonsterId::ZERO);
  EXPECT_EQ(hero.mHpNow, 1);
  EXPECT_EQ(hero.mHpMax, 1);
  EXPECT_EQ(hero.mNextLevelExp, 999999999);
  EXPECT_EQ(hero.mLevel, 0);
  EXPECT_EQ(hero.mMoveSpeed, 0.0f);
  EXPECT_TRUE(hero.mStatusPointMap.empty());
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::STR), 0);
  EXPECT_EQ(hero.GetSkillLevel(JobId::KNIGHT), 0);
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::MOVE), 0);
}

// The speeds in this file fit 25 plus 5 for each MOVE level: MOVE 2 gives 35 and MOVE 4 gives 45.
// The elemental flag is expected where FIRE, WATER, ELEC or EARTH is present; the gambler's
// POISON, SLOW and SUCK do not raise it.
TEST(HeroStatusData, NewGameValuesPerJob) {
  struct Case {
    JobId::ID job;
    int32_t hp, attackRatio, guardRatio, magicRatio;
    int32_t attack, guard, magic;
    Options options;
    bool elemental;
    float speed;
  };
  const Case cases[] = {
      // Long sword 150 %, bronze shield 150 %: STR 4 -> 4 + 6, VIT 4 -> 4 + 6.
      {JobId::KNIGHT, 160, 150, 150, 0, 10, 10, 0, {{StatusOptionId::MOVE, 2}}, false, 35.0f},
      // Wand 100/100 %, crystal guard 100 %: INT 6 gives magic 6 (INT itself not added).
      {JobId::WIZARD, 100, 100, 100, 100, 2, 4, 6,
       {{StatusOptionId::FIRE, 1}, {StatusOptionId::WATER, 1}, {StatusOptionId::ELEC, 1},
        {StatusOptionId::EARTH, 1}, {StatusOptionId::MOVE, 1}},
       true, 30.0f},
      // Fire rod 100/130 %, skull guard 80 %: VIT 1 at 80 % rounds 0.8 up, INT 5 at 130 % -> 7.
      {JobId::SUCCUBUS, 100, 100, 80, 130, 2, 2, 7,
       {{StatusOptionId::FIRE, 2}, {StatusOptionId::MOVE, 2}, {StatusOptionId::POISON, 1},
        {StatusOptionId::SLOW, 1}, {StatusOptionId::SUCK, 2}},
       true, 35.0f},
      // Dice 100/35 %, beer mug 80 %: INT 2 at 35 % is 0.7, at least 1.
      {JobId::GAMBLER, 120, 100, 80, 35, 4, 4, 1,
       {{StatusOptionId::MOVE, 4}, {StatusOptionId::POISON, 1}, {StatusOptionId::SLOW, 4},
        {StatusOptionId::SUCK, 1}},
       false, 45.0f},
  };
  for (const Case& c : cases) {
    const HeroStatusData hero = NewHero(c.job);
    const std::string what = hero.mJobParam->mNameEng;
    EXPECT_EQ(hero.mJobParam->mJobId, c.job) << what;
    EXPECT_EQ(hero.mLevel, 1) << what;
    EXPECT_EQ(hero.mCurrentExp, 0) << what;
    EXPECT_EQ(hero.mNextLevelExp, 20) << what;
    EXPECT_EQ(hero.mHpMax, c.hp) << what;
    EXPECT_EQ(hero.mHpNow, c.hp) << what;
    EXPECT_EQ(hero.mAttackRatio, c.attackRatio) << what;
    EXPECT_EQ(hero.mGuardRatio, c.guardRatio) << what;
    EXPECT_EQ(hero.mMagicRatio, c.magicRatio) << what;
    EXPECT_EQ(hero.mAttackValue, c.attack) << what;
    EXPECT_EQ(hero.mGuardValue, c.guard) << what;
    EXPECT_EQ(hero.mMagicValue, c.magic) << what;
    ExpectOptions(hero, c.options, what);
    EXPECT_EQ(hero.mHasElementalOption, c.elemental) << what;
    EXPECT_EQ(hero.mMoveSpeed, c.speed) << what;
    EXPECT_EQ(hero.mPetParam->mMonsterId, MonsterId::ZERO) << what;
    EXPECT_EQ(hero.mPetCount, 0) << what;
    EXPECT_EQ(hero.mFreeStatusPoint, 0) << what;
    EXPECT_EQ(hero.CalcUsePotionNum(), 0) << what;
    // The current job's skill works at level 1 without any clear.
    EXPECT_EQ(hero.GetSkillLevel(c.job), 1) << what;
  }
}

// A null save is accepted and gives fixed values, not those of a new knight: HP 10 instead of 160,
// ratios of 1 % and a first level that needs 10 experience instead of 20. The equipment rows and
// the skill map are still filled in.
TEST(HeroStatusData, InitWithoutSaveIsALevelOneKnight) {
  HeroStatusData hero;
  hero.InitHeroStatusData(nullptr, RecordSaveData());
  EXPECT_EQ(hero.mJobParam->mJobId, JobId::KNIGHT);
  EXPECT_EQ(hero.mWeaponParam->mWeaponId, WeaponId::LONGSWORD);
  EXPECT_EQ(hero.mShieldParam->mShieldId, ShieldId::BRONZESHIELD);
  EXPECT_EQ(hero.mPetParam->mMonsterId, MonsterId::ZERO);
  EXPECT_EQ(hero.mHpNow, 10);
  EXPECT_EQ(hero.mHpMax, 10);
  EXPECT_EQ(hero.mAttackRatio, 1);
  EXPECT_EQ(hero.mGuardRatio, 1);
  EXPECT_EQ(hero.mMagicRatio, 1);
  EXPECT_EQ(hero.mPetLevel, 1);
  EXPECT_EQ(hero.mPetCount, 1);
  EXPECT_EQ(hero.mLevel, 1);
  EXPECT_EQ(hero.mCurrentExp, 1);
  EXPECT_EQ(hero.mNextLevelExp, 10);
  for (StatusTypeId::ID id : {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::INT,
                              StatusTypeId::SPD, StatusTypeId::LUK}) {
    EXPECT_EQ(hero.GetStatusPoint(id), 1) << id;
  }
  // STR 1 at 1 %: 1 + round(0.01); INT 1 at 1 %: at least 1.
  EXPECT_EQ(hero.mAttackValue, 1);
  EXPECT_EQ(hero.mGuardValue, 1);
  EXPECT_EQ(hero.mMagicValue, 1);
  EXPECT_EQ(hero.mMoveSpeed, 35.0f);
  EXPECT_EQ(hero.GetSkillLevel(JobId::KNIGHT), 1);
}

TEST(HeroStatusData, InitCopiesTheSaveAndSyncWritesItBack) {
  PlayerSaveData save;
  save.InitPlayerSaveData(JobParamMaster::GetParam(JobId::THIEF));
  // Each value differs from what a new thief or the equipment tables would supply, so a field that
  // Init or Sync leaves out shows up as a mismatch.
  save.mWeaponId = WeaponId::FLAMETONGUE;
  save.mShieldId = ShieldId::IRONSHIELD;
  save.mPetId = MonsterId::BAT;
  save.mAttackRatio = 77;
  save.mGuardRatio = 66;
  save.mMagicRatio = 55;
  save.mPetLevel = 9;
  save.mPetCount = 4;
  save.mLevel = 40;
  save.mCurrentExp = 123;
  save.mNextLevelExp = 700;
  save.mHpMax = 900;
  save.mHpNow = 450;
  save.mStPtFree = 3;
  save.mStPtStr = 20;
  save.mStPtVit = 21;
  save.mStPtInt = 22;
  save.mStPtSpd = 23;
  save.mStPtLuk = 24;
  save.mCurrentFloor = 31;
  save.mCoinNum = 500;

  HeroStatusData hero;
  hero.InitHeroStatusData(&save, RecordSaveData());
  EXPECT_EQ(hero.mJobParam->mJobId, JobId::THIEF);
  EXPECT_EQ(hero.mWeaponParam->mWeaponId, WeaponId::FLAMETONGUE);
  EXPECT_EQ(hero.mShieldParam->mShieldId, ShieldId::IRONSHIELD);
  EXPECT_EQ(hero.mPetParam->mMonsterId, MonsterId::BAT);
  // The saved (worn) ratios are kept, not the tables' ones.
  EXPECT_EQ(hero.mAttackRatio, 77);
  EXPECT_EQ(hero.mGuardRatio, 66);
  EXPECT_EQ(hero.mMagicRatio, 55);
  EXPECT_EQ(hero.mAttackValue, 20 + 15);  // 20 x 0.77 = 15.4
  EXPECT_EQ(hero.mGuardValue, 21 + 14);   // 21 x 0.66 = 13.86
  EXPECT_EQ(hero.mMagicValue, 12);        // 22 x 0.55 = 12.1
  EXPECT_EQ(hero.mPetLevel, 9);
  EXPECT_EQ(hero.mPetCount, 4);
  EXPECT_EQ(hero.mLevel, 40);
  EXPECT_EQ(hero.mCurrentExp, 123);
  EXPECT_EQ(hero.mNextLevelExp, 700);
  EXPECT_EQ(hero.mHpMax, 900);
  EXPECT_EQ(hero.mHpNow, 450);
  EXPECT_EQ(hero.mFreeStatusPoint, 3);
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::LUK), 24);

  // From here the hero moves away from the save in most of its fields. New equipment brings its
  // own ratios in place of the worn 77, 66 and 55. SPD is raised rather than VIT because VIT would
  // also move the HP values checked below.
  hero.ChangeWeapon(WeaponParamMaster::GetParam(WeaponId::BIGSWORD));
  hero.ChangeShield(ShieldParamMaster::GetParam(ShieldId::GIGASHIELD));
  hero.ChangePet(MonsterParamMaster::GetParam(MonsterId::ZERO), 1);
  hero.AddExp(10);
  hero.AddStatusPoint(StatusTypeId::SPD, 2);
  hero.AddHp(-50);
  hero.mFreeStatusPoint = 1;

  // Nothing reaches the save until this call. Experience becomes 123 + 10 = 133 and HP 450 - 50 =
  // 400, while the stats that were not touched must come back unchanged.
  save.SyncHeroStatusData(hero);
  EXPECT_EQ(save.mJobId, JobId::THIEF);
  EXPECT_EQ(save.mWeaponId, WeaponId::BIGSWORD);
  EXPECT_EQ(save.mShieldId, ShieldId::GIGASHIELD);
  EXPECT_EQ(save.mPetId, MonsterId::ZERO);
  EXPECT_EQ(save.mAttackRatio, 280);
  EXPECT_EQ(save.mGuardRatio, 400);
  EXPECT_EQ(save.mMagicRatio, 0);
  EXPECT_EQ(save.mPetLevel, 1);
  EXPECT_EQ(save.mPetCount, 0);
  EXPECT_EQ(save.mLevel, 40);
  EXPECT_EQ(save.mCurrentExp, 133);
  EXPECT_EQ(save.mNextLevelExp, 700);
  EXPECT_EQ(save.mHpMax, 900);
  EXPECT_EQ(save.mHpNow, 400);
  EXPECT_EQ(save.mStPtFree, 1);
  EXPECT_EQ(save.mStPtStr, 20);
  EXPECT_EQ(save.mStPtVit, 21);
  EXPECT_EQ(save.mStPtInt, 22);
  EXPECT_EQ(save.mStPtSpd, 25);
  EXPECT_EQ(save.mStPtLuk, 24);
  // Floors and coins belong to the record alone.
  EXPECT_EQ(save.mCurrentFloor, 31);
  EXPECT_EQ(save.mCoinNum, 500);
}

// The pet's options are added to those of job and equipment: the knight's MOVE 2 and the pet's 1
// make 3, so the speed goes from 35 to 40.
TEST(HeroStatusData, PetRowLendsItsOptions) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  hero.ChangePet(MonsterParamMaster::GetParam(MonsterId::LUCIFER), 100);
  EXPECT_EQ(hero.mPetCount, 6);
  EXPECT_EQ(hero.mPetLevel, 100);
  ExpectOptions(hero,
                {{StatusOptionId::FIRE, 1}, {StatusOptionId::WATER, 1}, {StatusOptionId::ELEC, 1},
                 {StatusOptionId::EARTH, 1}, {StatusOptionId::MOVE, 3},
                 {StatusOptionId::POISON, 1}, {StatusOptionId::SLOW, 1}, {StatusOptionId::SUCK, 1}},
                "knight with lucifer");
  EXPECT_TRUE(hero.mHasElementalOption);
  EXPECT_EQ(hero.mMoveSpeed, 40.0f);

  // The ZERO row stands for no pet. Its count is 0, and the borrowed options, the elemental flag
  // and the extra speed must all go with the old pet, which shows that the totals are built anew
  // and not just added to.
  hero.ChangePet(MonsterParamMaster::GetParam(MonsterId::ZERO), 7);
  EXPECT_EQ(hero.mPetCount, 0);
  ExpectOptions(hero, {{StatusOptionId::MOVE, 2}}, "knight without pet");
  EXPECT_FALSE(hero.mHasElementalOption);
  EXPECT_EQ(hero.mMoveSpeed, 35.0f);
}

TEST(HeroStatusData, OptionLevelsStopAtNine) {
  // Rows of our own: slow 5 on the weapon and slow 5 on the shield.
  const WeaponParamData weapon(WeaponId::ZERO, "", "", 1000000000, 1100000111, 1000000500, 0);
  const ShieldParamData shield(ShieldId::ZERO, "", "", 1000100000, 1000040500, 0);
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  hero.ChangeWeapon(weapon);
  hero.ChangeShield(shield);
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::SLOW), 9);
  // Move: knight 1 + shield 4.
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::MOVE), 5);
  EXPECT_EQ(hero.mMoveSpeed, 50.0f);
  EXPECT_FALSE(hero.mHasElementalOption);
}

// Wear is stored in the ratios, so an item change replaces the ratios that item supplies and
// leaves the other item's wear alone. The weapon sets attack and magic, the shield sets guard.
TEST(HeroStatusData, ChangingEquipmentResetsItsRatios) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  // Takes both ratios from 150 to 50, so that a ratio which is not reset can be told from a fresh
  // one.
  hero.AddAttackRatio(-100);
  hero.AddGuardRatio(-100);
  hero.ChangeWeapon(WeaponParamMaster::GetParam(WeaponId::FLAMETONGUE));
  EXPECT_EQ(hero.mAttackRatio, 160);
  EXPECT_EQ(hero.mMagicRatio, 140);
  EXPECT_EQ(hero.mAttackValue, 4 + 6);  // 4 x 1.6 = 6.4
  EXPECT_EQ(hero.mMagicValue, 3);       // 2 x 1.4 = 2.8
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::FIRE), 2);
  EXPECT_TRUE(hero.mHasElementalOption);
  EXPECT_EQ(hero.mGuardRatio, 50);  // the shield was not changed
  hero.ChangeShield(ShieldParamMaster::GetParam(ShieldId::HEAVYSHIELD));
  EXPECT_EQ(hero.mGuardRatio, 200);
  EXPECT_EQ(hero.mGuardValue, 4 + 8);
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::SLOW), 1);
  // The new knight had MOVE 2; with both items replaced just the job's own 1 is left.
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::MOVE), 1);
}

// The rows with 2147483647 start from 10, so a plain 32-bit sum would overflow before it could be
// limited; the result still has to be 500. The large negative row must end at 0. Each Add call
// also has to bring its derived value up to date, which is compared with the GameCalcUtil formula.
TEST(HeroStatusData, RatiosStayWithinZeroToFiveHundred) {
  struct Case {
    int32_t start, add, want;
  };
  const Case cases[] = {{150, -1, 149}, {150, -1000, 0}, {150, 400, 500}, {499, 2, 500},
                        {0, -1, 0},     {10, 2147483647, 500}, {10, -2147483647, 0}};
  for (const Case& c : cases) {
    HeroStatusData hero = NewHero(JobId::KNIGHT);  // STR 4, VIT 4, INT 2
    hero.mAttackRatio = hero.mGuardRatio = hero.mMagicRatio = c.start;
    hero.AddAttackRatio(c.add);
    hero.AddGuardRatio(c.add);
    hero.AddMagicRatio(c.add);
    EXPECT_EQ(hero.mAttackRatio, c.want) << c.start << "+" << c.add;
    EXPECT_EQ(hero.mGuardRatio, c.want) << c.start << "+" << c.add;
    EXPECT_EQ(hero.mMagicRatio, c.want) << c.start << "+" << c.add;
    EXPECT_EQ(hero.mAttackValue, GameCalcUtil::CalcAttackValue(4, c.want));
    EXPECT_EQ(hero.mGuardValue, GameCalcUtil::CalcGuardValue(4, c.want));
    EXPECT_EQ(hero.mMagicValue, GameCalcUtil::CalcMagicValue(2, c.want));
  }
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  hero.AddAttackRatio(-150);
  EXPECT_EQ(hero.mAttackValue, 4);  // STR alone at 0 %
  // A knight starts with a magic ratio of 0, so it is raised first to give the call something to
  // remove. At 0 % magic falls to 0 and does not stay at the minimum of 1 that a positive ratio
  // guarantees.
  hero.mMagicRatio = 10;
  hero.AddMagicRatio(-10);
  EXPECT_EQ(hero.mMagicValue, 0);
}

// AddExp returns the number of levels gained and adds one free point for each. With 5 of 20 and a
// gain of 52, 15 finish level 1, 30 finish level 2, and 7 remain towards the 41 of level 3. Zero
// and negative gains change nothing. At level 99999 a full bar starts over without a level or a
// point, so adding exactly the need leaves 100 where it was.
TEST(HeroStatusData, AddExpLevelsUp) {
  struct Case {
    const char* what;
    int32_t level, cur, next, value;
    int32_t gained, wantLevel, wantCur, wantNext;
  };
  // This need has no row of its own in the formula tests, so it is computed here.
  const int32_t next99998 = GameCalcUtil::CalcLevelUpExp(99998);
  const Case cases[] = {
      {"nothing", 1, 5, 20, 0, 0, 1, 5, 20},
      {"negative", 1, 5, 20, -9, 0, 1, 5, 20},
      {"short of the level", 1, 5, 20, 14, 0, 1, 19, 20},
      {"exactly the level", 1, 5, 20, 15, 1, 2, 0, 30},
      {"two levels and a rest", 1, 5, 20, 15 + 30 + 7, 2, 3, 7, 41},
      {"exactly two levels", 1, 0, 20, 20 + 30, 2, 3, 0, 41},
      {"three levels", 2, 29, 30, 1 + 41 + 51 + 3, 3, 5, 3, 62},
      {"at the top the bar still fills", 99999, 100, 900982026, 900982026, 0, 99999, 100,
       900982026},
      {"the last level", 99998, 0, next99998, next99998 + 5, 1, 99999, 5, 900982026},
      {"an over-full bar owes its level", 3, 50, 41, 1, 1, 4, 1, 51},
      // A damaged record far past the top level: the bar resets once and then fills without end.
      {"a level past the top", 200000, 0, 20, 50, 0, 200000, 30, INT32_MAX},
  };
  for (const Case& c : cases) {
    // The over-full row holds 50 of 41. The level is given at once and the surplus 9 is dropped,
    // so the new bar starts with just the 1 that was added.
    HeroStatusData hero = NewHero(JobId::KNIGHT);
    hero.mLevel = c.level;
    hero.mCurrentExp = c.cur;
    hero.mNextLevelExp = c.next;
    // Starts above zero so that the check below tells adding points from overwriting them.
    hero.mFreeStatusPoint = 2;
    EXPECT_EQ(hero.AddExp(c.value), c.gained) << c.what;
    EXPECT_EQ(hero.mLevel, c.wantLevel) << c.what;
    EXPECT_EQ(hero.mCurrentExp, c.wantCur) << c.what;
    EXPECT_EQ(hero.mNextLevelExp, c.wantNext) << c.what;
    EXPECT_EQ(hero.mFreeStatusPoint, 2 + c.gained) << c.what;
  }
}

// A need or maximum of 0 must not lead to a division by zero. The two cases answer differently: an
// experience bar without a need counts as full, and HP without a maximum counts as empty.
TEST(HeroStatusData, ExpAndHpRatios) {
  HeroStatusData hero;
  hero.mCurrentExp = 5;
  hero.mNextLevelExp = 20;
  EXPECT_FLOAT_EQ(hero.CalcExpRatio(), 0.25f);
  hero.mNextLevelExp = 0;
  EXPECT_EQ(hero.CalcExpRatio(), 1.0f);
  hero.mHpNow = 30;
  hero.mHpMax = 120;
  EXPECT_FLOAT_EQ(hero.CalcHpRatio(), 0.25f);
  hero.mHpMax = 0;
  EXPECT_EQ(hero.CalcHpRatio(), 0.0f);
}

// The meaning of the result depends on the sign of the value. For 0 or less it tells whether the
// hero is now dead, so 0 works as a plain death check. For a positive value it tells whether
// healing took place, and false leaves HP alone even when it is above the maximum, as with 120 of
// 100.
TEST(HeroStatusData, AddHpDamageAndHealing) {
  struct Case {
    int32_t now, max, value;
    bool result;
    int32_t wantNow;
  };
  const Case cases[] = {
      {50, 100, 0, false, 50},    // no damage on a living hero
      {0, 100, 0, true, 0},       // already dead
      {50, 100, -20, false, 30},  // damage that leaves HP
      {50, 100, -50, true, 0},    // exactly lethal
      {50, 100, -999, true, 0},   // never below 0
      {50, 100, -2147483647, true, 0},
      {100, 100, 10, false, 100},  // healing at full HP is refused
      {120, 100, 10, false, 120},
      {90, 100, 5, true, 95},
      {90, 100, 50, true, 100},  // healing stops at the maximum
      {90, 100, 2147483647, true, 100},
  };
  for (const Case& c : cases) {
    HeroStatusData hero;
    hero.mHpNow = c.now;
    hero.mHpMax = c.max;
    EXPECT_EQ(hero.AddHp(c.value), c.result) << c.now << "/" << c.max << " " << c.value;
    EXPECT_EQ(hero.mHpNow, c.wantNow) << c.now << "/" << c.max << " " << c.value;
    EXPECT_EQ(hero.mHpMax, c.max);
  }
}

// Current HP rises by the same amount as the maximum, after that amount has been cut to fit. From
// 9999990 there is room for 9, so even a gain of 2147483647 takes a hero with 5 HP to 14. False
// means that nothing changed: the value was not positive or the maximum was already at the cap.
TEST(HeroStatusData, AddMaxHpUpToTheCap) {
  struct Case {
    int32_t now, max, value;
    bool result;
    int32_t wantNow, wantMax;
  };
  const Case cases[] = {
      {40, 100, 20, true, 60, 120},
      {40, 100, 0, false, 40, 100},
      {40, 100, -5, false, 40, 100},
      {40, 9999999, 20, false, 40, 9999999},
      {9999990, 9999990, 20, true, 9999999, 9999999},  // cut to what is left below the cap
      {5, 9999990, 2147483647, true, 14, 9999999},
  };
  for (const Case& c : cases) {
    HeroStatusData hero;
    hero.mHpNow = c.now;
    hero.mHpMax = c.max;
    EXPECT_EQ(hero.AddMaxHp(c.value), c.result) << c.max << "+" << c.value;
    EXPECT_EQ(hero.mHpNow, c.wantNow) << c.max << "+" << c.value;
    EXPECT_EQ(hero.mHpMax, c.wantMax) << c.max << "+" << c.value;
  }
}

TEST(HeroStatusData, AddStatusPointRecomputesItsValue) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);  // STR 4, VIT 4, INT 2, 150 % / 150 % / 0 %
  // Writing the ratio leaves the magic value as it was, so it has to be refreshed by hand before
  // it is checked.
  hero.mMagicRatio = 100;
  hero.RefreshMagicValue();
  ASSERT_EQ(hero.mMagicValue, 2);

  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::STR, 2));
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::STR), 6);
  EXPECT_EQ(hero.mAttackValue, 6 + 9);

  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::INT, 3));
  EXPECT_EQ(hero.mMagicValue, 5);

  // For a knight one VIT is also worth 10 HP, added to both the maximum and the current value,
  // while guard is recomputed from the new VIT.
  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::VIT, 1));
  EXPECT_EQ(hero.mGuardValue, 5 + 8);  // 5 x 1.5 = 7.5 rounds up
  EXPECT_EQ(hero.mHpMax, 170);
  EXPECT_EQ(hero.mHpNow, 170);

  // SPD and LUK feed none of the three values, so these are kept for comparison and must not move.
  const int32_t attack = hero.mAttackValue, guard = hero.mGuardValue, magic = hero.mMagicValue;
  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::SPD, 1));
  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::LUK, 4));
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::LUK), 7);
  EXPECT_EQ(hero.mAttackValue, attack);
  EXPECT_EQ(hero.mGuardValue, guard);
  EXPECT_EQ(hero.mMagicValue, magic);
  EXPECT_EQ(hero.mHpMax, 170);
  // Free points are the caller's business.
  EXPECT_EQ(hero.mFreeStatusPoint, 0);
}

TEST(HeroStatusData, AddStatusPointLimits) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  // SetStatusPoint stores the number without recomputing guard, hence the refresh before guard is
  // noted for comparison. A refused point must leave guard and maximum HP alone as well, or a hero
  // at the cap could go on gaining HP.
  hero.SetStatusPoint(StatusTypeId::VIT, 99999);
  hero.RefreshGuardValue();
  const int32_t guard = hero.mGuardValue;
  EXPECT_FALSE(hero.AddStatusPoint(StatusTypeId::VIT, 1));  // a VIT potion at the cap
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::VIT), 99999);
  EXPECT_EQ(hero.mGuardValue, guard);
  EXPECT_EQ(hero.mHpMax, 160);

  hero.SetStatusPoint(StatusTypeId::STR, 99990);
  EXPECT_TRUE(hero.AddStatusPoint(StatusTypeId::STR, 9));
  EXPECT_FALSE(hero.AddStatusPoint(StatusTypeId::STR, 1));
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::STR), 99999);

  // At the maximum-HP cap VIT and guard still rise, HP does not.
  HeroStatusData capped = NewHero(JobId::KNIGHT);
  capped.mHpMax = 9999999;
  capped.mHpNow = 5000;
  // The result tells whether the stat rose, not whether HP did, so it is true here although the
  // maximum cannot grow.
  EXPECT_TRUE(capped.AddStatusPoint(StatusTypeId::VIT, 1));
  EXPECT_EQ(capped.GetStatusPoint(StatusTypeId::VIT), 5);
  EXPECT_EQ(capped.mGuardValue, 5 + 8);
  EXPECT_EQ(capped.mHpMax, 9999999);
  EXPECT_EQ(capped.mHpNow, 5000);

  // Just below the cap the gain is cut.
  capped.mHpMax = 9999995;
  // Two VIT would bring 20 HP, but only 4 fit below the cap, so current HP also rises by just 4.
  EXPECT_TRUE(capped.AddStatusPoint(StatusTypeId::VIT, 2));
  EXPECT_EQ(capped.mHpMax, 9999999);
  EXPECT_EQ(capped.mHpNow, 5004);
}

TEST(HeroStatusData, ResetStatusPointsReturnsEveryGainedPoint) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);  // start 4 4 2 2 3, HP 160
  // Level 14 means 13 points earned since level 1: the 2 left free here and the 11 spent below.
  // The numbers have to agree, because CalcUsePotionNum at the end must find the two HP potions
  // and no potion for a stat.
  hero.mLevel = 14;
  hero.mFreeStatusPoint = 2;
  // Spend eleven level points: STR +6, VIT +4, SPD +1.
  for (auto [id, n] : {std::pair{StatusTypeId::STR, 6}, {StatusTypeId::VIT, 4}, {StatusTypeId::SPD, 1}}) {
    ASSERT_TRUE(hero.AddStatusPoint(id, n));
  }
  hero.AddMaxHp(40);  // two HP potions
  ASSERT_EQ(hero.mHpMax, 240);
  hero.AddHp(-100);

  // The four VIT points take their 40 HP with them, so 240 becomes 200. Current HP was 140 after
  // the damage and ends at the new maximum, so the reset also heals. Attack and guard must match
  // the starting stats again.
  hero.ResetStatusPoints();
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::STR), 4);
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::VIT), 4);
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::INT), 2);
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::SPD), 2);
  EXPECT_EQ(hero.GetStatusPoint(StatusTypeId::LUK), 3);
  EXPECT_EQ(hero.mFreeStatusPoint, 2 + 11);
  EXPECT_EQ(hero.mHpMax, 200);  // the potions' HP stays
  EXPECT_EQ(hero.mHpNow, 200);
  EXPECT_EQ(hero.mAttackValue, 10);
  EXPECT_EQ(hero.mGuardValue, 10);
  EXPECT_EQ(hero.CalcUsePotionNum(), 2);
}

// No counter is kept by hand here; the number has to follow from the hero's state. Points beyond
// those that the level accounts for, and maximum HP beyond what the start and VIT explain, are
// counted as potions.
TEST(HeroStatusData, UsedPotionsAreCounted) {
  HeroStatusData hero = NewHero(JobId::MONK);  // start 4 5 1 4 1, HP ratio 20
  EXPECT_EQ(hero.CalcUsePotionNum(), 0);
  // Four level-ups, their points spent on VIT, STR and two kept free: no potion yet.
  EXPECT_EQ(hero.AddExp(20 + 30 + 41 + 51), 4);
  ASSERT_TRUE(hero.AddStatusPoint(StatusTypeId::VIT, 1));
  ASSERT_TRUE(hero.AddStatusPoint(StatusTypeId::STR, 1));
  // AddStatusPoint does not take the points it spends, so the test does. If these two stayed free
  // as well, the hero would own six points for four level-ups and two potions would be reported.
  hero.mFreeStatusPoint -= 2;
  EXPECT_EQ(hero.CalcUsePotionNum(), 0);

  struct Potion {
    const char* what;
    StatusTypeId::ID point;  // ZERO for the HP potion
    int32_t want;
  };
  const Potion potions[] = {{"HP", StatusTypeId::ZERO, 1},
                            {"HP", StatusTypeId::ZERO, 2},
                            {"VIT", StatusTypeId::VIT, 3},
                            {"LUK", StatusTypeId::LUK, 4},
                            {"INT", StatusTypeId::INT, 5}};
  // The same hero is used throughout, so each potion raises the expected count by one. A VIT
  // potion brings HP too, but must count once, not a second time as an HP potion.
  for (const Potion& p : potions) {
    if (p.point == StatusTypeId::ZERO) {
      ASSERT_TRUE(hero.AddMaxHp(20));
    } else {
      ASSERT_TRUE(hero.AddStatusPoint(p.point, 1));
    }
    EXPECT_EQ(hero.CalcUsePotionNum(), p.want) << p.what;
  }
}

// A recorded clear with a job gives one level and playing that job gives one more, so the priest
// has 2, the gambler 1 and the others 0.
TEST(HeroStatusData, SkillLevelsFromClearsAndTheCurrentJob) {
  RecordSaveData record;
  PlayerSaveData cleared;
  cleared.mClearTime = 5000;
  for (JobId::ID job : {JobId::GAMBLER, JobId::PRIEST}) {
    cleared.mJobId = job;
    record.UpdateRecordSaveData(0, cleared);
  }
  PlayerSaveData save;
  save.InitPlayerSaveData(JobParamMaster::GetParam(JobId::PRIEST));
  HeroStatusData hero;
  hero.InitHeroStatusData(&save, record);
  for (int32_t n = JobId::KNIGHT; n <= JobId::MINSTREL; ++n) {
    const auto job = static_cast<JobId::ID>(n);
    const int32_t want = job == JobId::PRIEST ? 2 : job == JobId::GAMBLER ? 1 : 0;
    EXPECT_EQ(hero.GetSkillLevel(job), want) << n;
  }
  // A mixed clear (entry ZERO) gives no job a skill.
  RecordSaveData mixed;
  cleared.mJobId = JobId::KNIGHT;
  // A job change during the run makes the clear mixed, so it is not credited to the knight
  // although that is the job stored in the save.
  cleared.mJobChangeNum = 1;
  mixed.UpdateRecordSaveData(0, cleared);
  // The priest drops from 2 to 1 because this record holds no priest clear. The map is rebuilt
  // from the record it is given, and what the earlier one granted does not stay.
  hero.UpdateSkillLevelMap(mixed);
  EXPECT_EQ(hero.GetSkillLevel(JobId::KNIGHT), 0);
  EXPECT_EQ(hero.GetSkillLevel(JobId::PRIEST), 1);
}

// A level set by hand lasts until the next refresh, which works the levels out again from job,
// equipment and pet. None of these gives this knight POISON, so it returns to 0.
TEST(HeroStatusData, StatusOptionLevelsCanBeSetByHand) {
  HeroStatusData hero = NewHero(JobId::KNIGHT);
  hero.SetStatusOptionLevel(StatusOptionId::POISON, 4);
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::POISON), 4);
  hero.RefreshOptionLevels();
  EXPECT_EQ(hero.GetStatusOptionLevel(StatusOptionId::POISON), 0);
}

namespace {

// No save files at all: Global starts with fresh records and writes nothing.
class EmptyFileSystem : public bf::FileSystem {
 public:
  bool Exists(const std::string&) override { return false; }
  std::optional<std::vector<uint8_t>> ReadAll(const std::string&) override { return std::nullopt; }
  bool WriteAll(const std::string&, std::span<const uint8_t>) override { return false; }
  bool Remove(const std::string&) override { return true; }
  bool Rename(const std::string&, const std::string&) override { return false; }
  bool MakeDirs(const std::string&) override { return true; }
};

class HeroStatusWithGlobal : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both fakes are in place before Global is reset, so an instance created afterwards finds them
    // and no real files.
    bf::FileSystem::Set(&mFs);
    bf::Device::Set(&mDevice);
    Global::ResetInstance();
  }
  void TearDown() override {
    // Undoes the setup with Global first, while the fakes still exist. The pointers are then
    // cleared because the objects behind them are members of this fixture and end with it.
    Global::ResetInstance();
    bf::Device::Set(nullptr);
    bf::FileSystem::Set(nullptr);
  }
  EmptyFileSystem mFs;
  bf::FakeDevice mDevice;
};

}  // namespace

TEST_F(HeroStatusWithGlobal, SkillLevelsReadTheRecordGlobalHolds) {
  PlayerSaveData cleared;
  cleared.mJobId = JobId::THIEF;
  cleared.mClearTime = 7200;
  Global::Instance().GetRecordSD().UpdateRecordSaveData(3, cleared);

  PlayerSaveData save;
  save.InitPlayerSaveData(JobParamMaster::GetParam(JobId::THIEF));
  HeroStatusData hero;
  // Without a record argument the clears come from the one Global holds: one level for the
  // recorded thief clear and one for the current job.
  hero.InitHeroStatusData(&save);
  EXPECT_EQ(hero.GetSkillLevel(JobId::THIEF), 2);
  EXPECT_EQ(hero.GetSkillLevel(JobId::KNIGHT), 0);

  // The first clear with another job counts as soon as the map is updated.
  cleared.mJobId = JobId::NINJA;
  Global::Instance().GetRecordSD().UpdateRecordSaveData(3, cleared);
  // The hero keeps the levels it worked out earlier, so a clear recorded later stays unseen until
  // the map is updated.
  EXPECT_EQ(hero.GetSkillLevel(JobId::NINJA), 0);
  hero.UpdateSkillLevelMap();
  EXPECT_EQ(hero.GetSkillLevel(JobId::NINJA), 1);

  // A null save makes the hero a knight but still reads Global's record. The thief keeps the level
  // from the clear and loses the one for being the current job.
  hero.InitHeroStatusData(nullptr);
  EXPECT_EQ(hero.GetSkillLevel(JobId::KNIGHT), 1);
  EXPECT_EQ(hero.GetSkillLevel(JobId::THIEF), 1);
}
