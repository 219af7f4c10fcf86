// The monsters of the field: the damage a blow does, the counters, stun, death, the action
// cycle and its leap rhythm, the placement of a cave row and a boss, the hero's target search
// and the hit check of a leap. The hero is a real ObjHero whose own actions do nothing here,
// so everything is checked on the monsters' side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/MonsterManager.h"
#include "battle/field/ObjHero.h"
#include "battle/field/ObjMonster.h"
#include "data/MonsterParamMaster.h"
#include "data/StageParamMaster.h"
#include "data/StageSelectMaster.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "flow/Background.h"
#include "menus/TopMenuManager.h"
#include "presentation/LifeBar.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

// No save files at all: Global starts with fresh records.
class EmptyFileSystem : public bf::FileSystem {
 public:
  bool Exists(const std::string&) override { return false; }
  std::optional<std::vector<uint8_t>> ReadAll(const std::string&) override { return std::nullopt; }
  bool WriteAll(const std::string&, std::span<const uint8_t>) override { return false; }
  bool Remove(const std::string&) override { return true; }
  bool Rename(const std::string&, const std::string&) override { return false; }
  bool MakeDirs(const std::string&) override { return true; }
};

// Remembers what the monsters asked of the monster-info menu.
struct MenuRecorder : TopMenuManager {
  bool infoOpen = false;
  int opened = 0;
  int closed = 0;
  bool IsOpenMonsterInfoMenu() override { return infoOpen; }
  void OpenMonsterInfoMenu(const MonsterStatusData&) override {
    ++opened;
    infoOpen = true;
  }
  void CloseMonsterInfoMenu() override {
    ++closed;
    infoOpen = false;
  }
};

// The first walking monster of the table that is not a boss of any stage.
MonsterId::ID AGroundMonster() {
  for (const auto& [id, param] : MonsterParamMaster::GetParamMap()) {
    if (id != MonsterId::ZERO && param.GetFlyHeight() == 0 && param.GetSizeId() == MonsterSizeId::SIZE_16) return id;
  }
  return MonsterId::ZERO;
}

class MonsterField : public ::testing::Test {
 protected:
  void SetUp() override {
    bf::Device::Set(&mDevice);
    bf::FileSystem::Set(&mEmptyFs);
    Global::ResetInstance();
    Global::Instance();
    // The pictures come from the real asset folder; Global has read its (absent) files.
    bf::FileSystem::Set(nullptr);
    RandomManager& rnd = RandomManager::Instance();
    rnd.SetClock([] { return bf::DateTime{2026, 3, 4, 5, 6, 7}; });
    rnd.mSeedResetFlg = true;
    rnd.mSeedOpt = 0;

    mStatus.InitHeroStatusData(nullptr);
    mStatus.mSkillLevelMap.clear();
    mStatus.mOptionLevelMap.clear();
    for (StatusTypeId::ID id : {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::INT, StatusTypeId::SPD,
                                StatusTypeId::LUK})
      mStatus.SetStatusPoint(id, 0);
    mHero.Build(&mRoot);
    mHero.mStatusData = &mStatus;
    mHero.WEAPON_RANGE = 10;
    mHero.SetObjEnable(true);

    mManager.TOP_MENU_MANAGER = &mMenu;
    mManager.Build(&mRoot);
  }
  void TearDown() override {
    RandomManager::Instance().SetClock({});
    RandomManager::Instance().mSeedResetFlg = true;
    AudioManager::ResetInstance();
    Global::ResetInstance();
    bf::FileSystem::Set(nullptr);
    bf::Device::Set(nullptr);
  }

  // A lone monster of the given level standing at x, facing left, with plenty of HP.
  ObjMonster& Lone(float x = 0.0f, int32_t hp = 100000) {
    mLone.push_back(std::make_unique<ObjMonster>());
    ObjMonster& m = *mLone.back();
    m.Build(&mRoot, "LONE");
    m.InitMonster(AGroundMonster(), 1, false, false);
    m.SetLeftFlg(true, true);
    m.SetPos(x, 0.0f);
    m.SetObjEnable(true);
    m.mStatus.mHpMax = m.mStatus.mHpNow = hp;
    m.mStatus.mGuardRatio = 0.0f;
    m.mStatus.mResistanceFire = m.mStatus.mResistanceWater = 0;
    m.mStatus.mResistanceElec = m.mStatus.mResistanceEarth = 0;
    return m;
  }

  static void Step(ObjMonster& m, float seconds, float dt = 0.005f) {
    for (float t = 0; t < seconds; t += dt) m.SubUpdate(dt);
  }
  // Lets the monster leap at the end of its current standing motions and runs it up to the
  // point of its leap where its body is furthest forward.
  static void DriveToFullLeap(ObjMonster& m) {
    m.mAttackWaitCnt = 1;
    for (int i = 0; i < 4000 && m.mActionType != ObjMonster::ATTACK_GO; ++i) m.SubUpdate(0.005f);
    ASSERT_EQ(m.mActionType, ObjMonster::ATTACK_GO);
    while (m.mActionCount / m.mActionTime > 0.4f) m.SubUpdate(0.005f);
    ASSERT_EQ(m.mActionType, ObjMonster::ATTACK_GO);
  }

  bf::FakeDevice mDevice;
  EmptyFileSystem mEmptyFs;
  bf::Node mRoot{"FIELD"};
  HeroStatusData mStatus;
  ObjHero mHero;
  MenuRecorder mMenu;
  MonsterManager mManager;
  std::vector<std::unique_ptr<ObjMonster>> mLone;
};

// ---------------------------------------------------------------------------------------------
// The blow: guard, elements, poison, critical hits and the samurai's first strike.

struct BlowCase {
  const char* what;
  int32_t normal, fire;
  float guard;
  int32_t resistFire;
  int32_t poison;
  bool critical;
  int32_t str, luk, samurai;
  int32_t expectLoss;
};

TEST_F(MonsterField, BlowDamageFollowsGuardElementsPoisonCriticalAndFirstStrike) {
  const BlowCase cases[] = {
      {"no resistance", 10, 7, 0.0f, 0, 0, false, 0, 0, 0, 17},
      {"fire resistance 2 cancels the fire", 10, 7, 0.0f, 2, 0, false, 0, 0, 0, 10},
      {"fire resistance 1 halves 7 to 3", 10, 7, 0.0f, 1, 0, false, 0, 0, 0, 13},
      {"guard 0.99 still lets 1 through", 50, 0, 0.99f, 0, 0, false, 0, 0, 0, 1},
      {"guard 0.5 of 9 blocks 5 (rounded)", 9, 0, 0.5f, 0, 0, false, 0, 0, 0, 4},
      {"poison 3 against 50: the value itself", 50, 0, 0.0f, 0, 3, false, 0, 0, 0, 53},
      {"poison 3 against 500: a hundredth of 1500", 500, 0, 0.0f, 0, 3, false, 0, 0, 0, 515},
      {"poison reads the raw blow, before resistance", 100, 400, 0.0f, 2, 3, false, 0, 0, 0, 115},
      {"critical doubles the blow plus STR and LUK", 10, 0, 0.0f, 0, 0, true, 5, 3, 0, 36},
      {"first strike of samurai 1 on an unhurt monster", 10, 0, 0.0f, 0, 0, false, 0, 0, 1, 15},
      {"first strike comes before the guard", 10, 0, 0.5f, 0, 0, false, 0, 0, 2, 10},
  };
  for (const BlowCase& c : cases) {
    ObjMonster& m = Lone();
    m.mStatus.mGuardRatio = c.guard;
    m.mStatus.mResistanceFire = c.resistFire;
    m.mPoisonValue = c.poison;
    mStatus.SetStatusPoint(StatusTypeId::STR, c.str);
    mStatus.SetStatusPoint(StatusTypeId::LUK, c.luk);
    mStatus.mSkillLevelMap[JobId::SAMURAI] = c.samurai;
    const int32_t before = m.mStatus.mHpNow;
    EXPECT_FALSE(m.AddDamage(&mHero, c.critical, c.normal, c.fire, 0, 0, 0)) << c.what;
    EXPECT_EQ(before - m.mStatus.mHpNow, c.expectLoss) << c.what;
  }
}

TEST_F(MonsterField, SamuraiBonusOnlyOnTheFirstBlowAgainstAnUnhurtMonster) {
  mStatus.mSkillLevelMap[JobId::SAMURAI] = 1;
  ObjMonster& m = Lone(0.0f, 1000);
  m.AddDamage(&mHero, false, 10, 0, 0, 0, 0);
  EXPECT_EQ(m.mStatus.mHpNow, 1000 - 15);
  m.AddDamage(&mHero, false, 10, 0, 0, 0, 0);
  EXPECT_EQ(m.mStatus.mHpNow, 1000 - 15 - 10);
  // A monster healed back to full takes the bonus again.
  m.mStatus.mHpNow = m.mStatus.mHpMax;
  m.AddDamage(&mHero, false, 10, 0, 0, 0, 0);
  EXPECT_EQ(m.mStatus.mHpNow, 1000 - 15);
}

TEST_F(MonsterField, HeroBlowUsesAttackAndTheMagicOfEachElement) {
  mStatus.mAttackValue = 20;
  mStatus.mMagicValue = 3;
  mStatus.SetStatusOptionLevel(StatusOptionId::FIRE, 2);   // 6
  mStatus.SetStatusOptionLevel(StatusOptionId::EARTH, 1);  // 3, halved to 1
  ObjMonster& m = Lone(0.0f, 1000);
  m.mStatus.mResistanceEarth = 1;
  m.AddDamageFromHero(&mHero, false);
  EXPECT_EQ(m.mStatus.mHpNow, 1000 - 20 - 6 - 1);

  // Without magic the options add nothing.
  mStatus.mMagicValue = 0;
  ObjMonster& plain = Lone(0.0f, 1000);
  plain.AddDamageFromHero(&mHero, false);
  EXPECT_EQ(plain.mStatus.mHpNow, 1000 - 20);
}

TEST_F(MonsterField, KillingBlowStartsDeathAndTheMonsterIsHiddenWhenItEnds) {
  mStatus.SetStatusOptionLevel(StatusOptionId::SLOW, 30);  // always stuns a living monster
  ObjMonster& m = Lone(0.0f, 30);
  EXPECT_FALSE(m.AddDamage(&mHero, false, 10, 0, 0, 0, 0));
  EXPECT_GT(m.mSlowCount, 0.0f);
  EXPECT_TRUE(m.AddDamage(&mHero, false, 25, 0, 0, 0, 0));
  EXPECT_EQ(m.mStatus.mHpNow, 0);
  EXPECT_FALSE(m.IsLive());
  EXPECT_TRUE(m.IsObjEnable());  // shown through its death motion
  EXPECT_EQ(m.mActionType, ObjMonster::DEATH);
  // The stun is cleared, so the death motion runs at once.
  EXPECT_EQ(m.mSlowCount, 0.0f);
  EXPECT_EQ(m.mSlowWait, 0.0f);
  // A further blow on the beaten monster does nothing: no second fall, no second coin drop.
  Step(m, 0.3f);
  const float deathLeft = m.mActionCount;
  EXPECT_FALSE(m.AddDamage(&mHero, false, 25, 0, 0, 0, 0));
  EXPECT_EQ(m.mActionCount, deathLeft);
  Step(m, 0.8f);
  EXPECT_TRUE(m.IsObjEnable());
  Step(m, 0.2f);
  EXPECT_FALSE(m.IsObjEnable());
  // The death motion flattened the life bar; a new monster in the actor has it upright and
  // turned back against the mirrored direction group.
  ASSERT_NE(m.LIFE_BAR, nullptr);
  EXPECT_LT(m.LIFE_BAR->GetNode()->scale.y, 0.1f);
  m.InitMonster(AGroundMonster(), 2, false, false);
  EXPECT_EQ(m.LIFE_BAR->GetNode()->scale, (bf::Vec2{-1.0f, 1.0f}));
  EXPECT_FALSE(m.LIFE_BAR->GetNode()->active);
}

// ---------------------------------------------------------------------------------------------
// Counters and the pet never kill.

TEST_F(MonsterField, CountersAndPetHitsStopAtOneHp) {
  struct Case {
    int32_t hp, damage, expectHp;
  };
  const Case cases[] = {{50, 100, 1}, {50, 50, 1}, {50, 49, 1}, {50, 10, 40}, {1, 5, 1}, {50, 0, 50}, {50, -3, 50}};
  for (bool pet : {false, true}) {
    for (const Case& c : cases) {
      ObjMonster& m = Lone(0.0f, c.hp);
      if (pet)
        m.AddDamageFromPet(c.damage);
      else
        m.AddDamageFromCounter(c.damage);
      EXPECT_EQ(m.mStatus.mHpNow, c.expectHp) << (pet ? "pet " : "counter ") << c.hp << " - " << c.damage;
      EXPECT_TRUE(m.IsLive());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Stun and poison.

TEST_F(MonsterField, StunIsNotRenewedWhileItLastsNorInTheNextSecondOfActionTime) {
  mStatus.SetStatusOptionLevel(StatusOptionId::SLOW, 30);  // every chance check hits
  ObjMonster& m = Lone();
  m.AddDamage(&mHero, false, 1, 0, 0, 0, 0);
  ASSERT_FLOAT_EQ(m.mSlowCount, 0.8f);
  EXPECT_FLOAT_EQ(m.mSlowWait, 1.0f);

  // While stunned the action stands still and the wait does not run down.
  const float actionLeft = m.mActionCount;
  const ObjMonster::ACTION_TYPE action = m.mActionType;
  Step(m, 0.5f);
  EXPECT_EQ(m.mActionCount, actionLeft);
  EXPECT_EQ(m.mActionType, action);
  m.AddDamage(&mHero, false, 1, 0, 0, 0, 0);
  EXPECT_NEAR(m.mSlowCount, 0.3f, 0.01f);  // not renewed
  EXPECT_FLOAT_EQ(m.mSlowWait, 1.0f);

  Step(m, 0.31f);
  ASSERT_LE(m.mSlowCount, 0.0f);
  // 0.9 s of action time later the wait still holds.
  Step(m, 0.9f);
  m.AddDamage(&mHero, false, 1, 0, 0, 0, 0);
  EXPECT_LE(m.mSlowCount, 0.0f);
  // After the full second the next hit stuns again, longer with the shaman's skill.
  mStatus.mSkillLevelMap[JobId::SHAMAN] = 2;
  Step(m, 0.15f);
  m.AddDamage(&mHero, false, 1, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(m.mSlowCount, 0.8f + 0.4f * 2);
}

TEST_F(MonsterField, PoisonGrowsByTheScientistsSkillAndAddsToTheNextBlow) {
  mStatus.SetStatusOptionLevel(StatusOptionId::POISON, 50);  // always poisons
  mStatus.mSkillLevelMap[JobId::SCIENTIST] = 2;
  ObjMonster& m = Lone(0.0f, 1000);
  m.AddDamage(&mHero, false, 10, 0, 0, 0, 0);
  EXPECT_EQ(m.mPoisonValue, 3);
  EXPECT_EQ(m.mStatus.mHpNow, 990);
  m.AddDamage(&mHero, false, 10, 0, 0, 0, 0);
  EXPECT_EQ(m.mStatus.mHpNow, 990 - 10 - 3);
  EXPECT_EQ(m.mPoisonValue, 6);
}

// ---------------------------------------------------------------------------------------------
// The action cycle.

// Every change of action of a monster stepped for `seconds`, with the time it started. (No
// action of the waiting and leaping cycle follows itself, so a change of type is a new action.)
struct Change {
  float time;
  ObjMonster::ACTION_TYPE type;
};
std::vector<Change> Record(ObjMonster& m, float seconds, float dt) {
  std::vector<Change> out;
  ObjMonster::ACTION_TYPE last = m.mActionType;
  const int frames = static_cast<int>(seconds / dt);
  for (int i = 1; i <= frames; ++i) {
    m.SubUpdate(dt);
    if (m.mActionType != last) out.push_back({static_cast<float>(i) * dt, m.mActionType});
    last = m.mActionType;
  }
  return out;
}

void SetRhythm(ObjMonster& m) {
  m.WAIT_ACTION_SPEED = 4;
  m.ATTACK_SPEED = 5;
  m.mStatus.mAttackIntervalMin = 6;
  m.mStatus.mAttackIntervalMax = 7;  // 6 to 6
}

TEST_F(MonsterField, LeapsEveryFiveSecondsWithElevenWaitingMotionsBetween) {
  ObjMonster& m = Lone();
  SetRhythm(m);
  const float dt = 0.001f;
  const std::vector<Change> changes = Record(m, 20.0f, dt);
  std::vector<size_t> leaps;
  for (size_t i = 0; i < changes.size(); ++i)
    if (changes[i].type == ObjMonster::ATTACK_GO) leaps.push_back(i);
  ASSERT_GE(leaps.size(), 3u);
  for (size_t k = 1; k + 1 < leaps.size(); ++k) {
    int stand1 = 0, stand2 = 0, back = 0;
    for (size_t i = leaps[k] + 1; i < leaps[k + 1]; ++i) {
      stand1 += changes[i].type == ObjMonster::STAND_1;
      stand2 += changes[i].type == ObjMonster::STAND_2;
      back += changes[i].type == ObjMonster::ATTACK_BACK;
    }
    EXPECT_EQ(stand1, 6) << "leap " << k;
    EXPECT_EQ(stand2, 5) << "leap " << k;
    EXPECT_EQ(back, 1) << "leap " << k;
    // Each of the 13 motions may run over by part of a frame.
    EXPECT_NEAR(changes[leaps[k + 1]].time - changes[leaps[k]].time, 5.0f, 13 * dt + 0.001f) << "leap " << k;
  }
}

TEST_F(MonsterField, PetNeverLeapsOnItsOwn) {
  ObjMonster& pet = Lone();
  pet.InitMonster(AGroundMonster(), 3, false, true);
  SetRhythm(pet);
  pet.mStatus.mAttackIntervalMin = 1;
  pet.mStatus.mAttackIntervalMax = 2;  // the count runs out at every motion
  const std::vector<Change> changes = Record(pet, 15.0f, 0.005f);
  ASSERT_GT(changes.size(), 20u);
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_TRUE(changes[i].type == ObjMonster::STAND_1 || changes[i].type == ObjMonster::STAND_2) << i;
    if (i > 0) {
      EXPECT_NE(changes[i].type, changes[i - 1].type) << i;
    }
  }
}

TEST_F(MonsterField, BossThatKeepsMissingCreepsThreeQuartersOfItsReachPerLeap) {
  ObjMonster& boss = Lone(40.0f);
  boss.InitMonster(AGroundMonster(), 5, true, false);
  boss.SetLeftFlg(true, true);
  boss.SetPos(40.0f, 0.0f);
  const float reach = 3.0f * static_cast<float>(boss.ATTACK_DISTANCE);
  for (int leap = 1; leap <= 2; ++leap) {
    DriveToFullLeap(boss);
    while (boss.mActionType == ObjMonster::ATTACK_GO) boss.SubUpdate(0.005f);
    EXPECT_EQ(boss.mActionType, ObjMonster::ATTACK_BOSS_BACK);
    EXPECT_FLOAT_EQ(boss.GetPosX(), 40.0f - leap * 0.75f * reach);
    while (boss.mActionType == ObjMonster::ATTACK_BOSS_BACK) boss.SubUpdate(0.005f);
    EXPECT_EQ(boss.mActionType, ObjMonster::STAND_1);
  }
  // A leap that hit springs all the way back and keeps the boss where it stood.
  const float x = boss.GetPosX();
  DriveToFullLeap(boss);
  boss.SetAttackHitFlg(true);
  while (boss.mActionType == ObjMonster::ATTACK_GO) boss.SubUpdate(0.005f);
  EXPECT_EQ(boss.mActionType, ObjMonster::ATTACK_BACK);
  EXPECT_FLOAT_EQ(boss.GetPosX(), x);
}

// ---------------------------------------------------------------------------------------------
// Floor set-up.

TEST_F(MonsterField, CaveRowGapsAndEdgesFollowTheFloorDepth) {
  struct Case {
    int32_t floor;
    int32_t maxShare;  // the random share of a gap is 0..maxShare
  };
  const Case cases[] = {{1, 29}, {3, 27}, {26, 4}, {40, 4}};
  for (const Case& c : cases) {
    std::set<int32_t> shares;
    int fewerThanSix = 0;
    for (int run = 0; run < 150; ++run) {
      const bool left = run % 2 == 0;
      mManager.InitMonsterManager(c.floor, left, false);
      const int32_t n = mManager.mMonsterNum;
      ASSERT_GE(n, 1) << c.floor;
      fewerThanSix += n < 6;
      const int32_t s = left ? 1 : -1;
      int32_t x = left ? -36 : 36, prev = 0;
      for (int32_t i = 0; i < MonsterManager::MAX_MONSTER_NUM; ++i) {
        ObjMonster* m = mManager.LIST_MONSTER[i];
        if (i >= n) {
          EXPECT_FALSE(m->IsObjEnable()) << "floor " << c.floor << " actor " << i;
          continue;
        }
        EXPECT_TRUE(m->IsLive());
        EXPECT_EQ(m->IsLeft(), left);
        EXPECT_EQ(m->GetStatus().mLevel, c.floor);
        EXPECT_FALSE(m->IsBoss());
        const float px = m->GetPosX();
        EXPECT_GE(px, MonsterManager::PUT_LEFT_EDGE);
        EXPECT_LE(px, MonsterManager::PUT_RIGHT_EDGE);
        const int32_t width = m->GetStatus().mMonsterParam.GetWidth();
        const int32_t share = s * (static_cast<int32_t>(px) - x) - m->ATTACK_DISTANCE - prev - width;
        EXPECT_GE(share, 0) << "floor " << c.floor;
        EXPECT_LE(share, c.maxShare) << "floor " << c.floor;
        shares.insert(share);
        x = static_cast<int32_t>(px);
        prev = static_cast<int32_t>(width * 0.75f);
      }
      EXPECT_EQ(mManager.mFrontMonster, mManager.LIST_MONSTER[0]);
    }
    // The whole range is drawn, ends included.
    EXPECT_EQ(*shares.begin(), 0) << c.floor;
    EXPECT_EQ(*shares.rbegin(), c.maxShare) << c.floor;
    // Six monsters rarely fit between the edges.
    EXPECT_GT(fewerThanSix, 0) << c.floor;
  }
}

TEST_F(MonsterField, BossFloorHasTheStageBossAloneMakingItsEntry) {
  mManager.InitMonsterManager(3, true, false);
  mManager.InitMonsterManager(10, true, true);
  const MonsterId::ID bossId = StageSelectMaster::GetStageBossId(10, 1, 0);
  EXPECT_EQ(mManager.GetStageParam().GetBossId(), bossId);
  EXPECT_EQ(mManager.mMonsterNum, 1);
  ObjMonster* boss = mManager.LIST_MONSTER[0];
  EXPECT_TRUE(boss->IsLive());
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_EQ(boss->GetStatus().mMonsterParam.mMonsterId, bossId);
  EXPECT_EQ(boss->GetStatus().mLevel, 10);
  EXPECT_EQ(boss->mActionType, ObjMonster::ENTRY);
  EXPECT_FLOAT_EQ(boss->GetPosX(), 32.0f);
  for (int i = 1; i < MonsterManager::MAX_MONSTER_NUM; ++i) EXPECT_FALSE(mManager.LIST_MONSTER[i]->IsObjEnable());
  EXPECT_EQ(mManager.mFrontMonster, boss);

  // The entry ends in a hop, then the boss waits like any monster.
  for (int i = 0; i < 125; ++i) mManager.UpdateMonsterManager(1.0f / 60);
  EXPECT_EQ(boss->mActionType, ObjMonster::JUMP);

  // Facing right it comes in on the left.
  mManager.InitMonsterManager(10, false, true);
  EXPECT_FLOAT_EQ(mManager.LIST_MONSTER[0]->GetPosX(), -32.0f);

  // A shop or the camp hides everything.
  mManager.InitMonsterManager();
  EXPECT_EQ(mManager.mMonsterNum, 0);
  for (ObjMonster* m : mManager.LIST_MONSTER) EXPECT_FALSE(m->IsObjEnable());
}

// ---------------------------------------------------------------------------------------------
// Target search and the hit check.

class MonsterFieldRow : public MonsterField {
 protected:
  void SetUp() override {
    MonsterField::SetUp();
    // Monsters face left; the hero comes from the left facing right.
    mManager.InitMonsterManager(1, true, false);
    ASSERT_GE(mManager.mMonsterNum, 2);
    mFront = mManager.LIST_MONSTER[0];
    mHero.SetLeftFlg(false, true);
  }
  // Puts the hero so that the front monster's resting edge is `gap` beyond his reach.
  void HeroOutOfReachBy(float gap) { mHero.SetPosX(mFront->GetEdgePosX() - mHero.WEAPON_RANGE - gap); }
  ObjMonster* mFront = nullptr;
};

TEST_F(MonsterFieldRow, TargetIsTheFrontMonsterFacingTheHeroInReachAndNotLeaping) {
  EXPECT_FLOAT_EQ(mFront->GetEdgePosX(), mFront->GetPosX() - mFront->mBodyWidthHalf);
  HeroOutOfReachBy(0.5f);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), nullptr);
  HeroOutOfReachBy(0.0f);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), mFront);
  EXPECT_EQ(mManager.GetTargetMonster(nullptr), mFront);

  // Turning away drops it; turning back finds it again.
  mHero.SetLeftFlg(true, false);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), nullptr);
  mHero.SetLeftFlg(false, false);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), mFront);

  // Stepping out of reach drops it too. A living monster dropped keeps its info menu open.
  mMenu.infoOpen = true;
  HeroOutOfReachBy(1.0f);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), nullptr);
  EXPECT_EQ(mMenu.closed, 0);
}

TEST_F(MonsterFieldRow, LeapingMonsterReachesFurtherButIsNotTakenAsANewTarget) {
  HeroOutOfReachBy(2.0f);
  DriveToFullLeap(*mFront);
  const float reach = 3.0f * static_cast<float>(mFront->ATTACK_DISTANCE);
  EXPECT_FLOAT_EQ(mFront->GetEdgePosX(), mFront->GetPosX() - mFront->mBodyWidthHalf - reach);
  // In reach now, but a leaping monster is not a new target.
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), nullptr);

  // A target it already was stays the target while it leaps.
  mManager.mTargetMonster = mFront;
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), mFront);
}

TEST_F(MonsterFieldRow, DeadTargetIsDroppedClosingTheInfoMenuAndTheNextMonsterTakesTheFront) {
  HeroOutOfReachBy(0.0f);
  ASSERT_EQ(mManager.GetTargetMonster(&mHero), mFront);
  mMenu.infoOpen = true;
  mFront->AddDamage(&mHero, false, mFront->mStatus.mHpNow, 0, 0, 0, 0);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), nullptr);
  EXPECT_EQ(mMenu.closed, 1);

  ObjMonster* next = mManager.LIST_MONSTER[1];
  mHero.SetPosX(next->GetEdgePosX() - mHero.WEAPON_RANGE);
  EXPECT_EQ(mManager.GetTargetMonster(&mHero), next);
  EXPECT_EQ(mManager.mFrontMonster, next);
}

TEST_F(MonsterFieldRow, LeapHurtsOnceAndTheWerewolfCounterStrikesBackOncePerLeap) {
  // No SPD or INT: the hero never avoids. Only the werewolf's counter answers a hit.
  mStatus.SetStatusPoint(StatusTypeId::VIT, 7);
  mStatus.mSkillLevelMap[JobId::WEREWOLF] = 1;
  mFront->mStatus.mHpMax = mFront->mStatus.mHpNow = 10000;
  ASSERT_GT(3 * mFront->ATTACK_DISTANCE, 2);
  // The rest of the row keeps waiting.
  for (int i = 1; i < mManager.mMonsterNum; ++i) mManager.LIST_MONSTER[i]->mAttackWaitCnt = 100000;
  HeroOutOfReachBy(2.0f);
  mHero.SetPosX(mHero.GetPosX() + mHero.WEAPON_RANGE - ObjHero::BODY_HALF_WIDTH);  // body 2 beyond the edge
  mHero.SetLeftFlg(true, false);  // looking away: he turns to meet the leap

  // Standing, the monster does not touch him.
  EXPECT_FALSE(mManager.HeroDamageCheck(&mHero));

  const float standX = mHero.GetPosX();
  for (int leap = 1; leap <= 2; ++leap) {
    // A hit knocks the hero back: he walks up to the same spot before each leap.
    mHero.SetPosX(standX);
    mHero.SetLeftFlg(true, false);
    mFront->mAttackWaitCnt = 1;
    int touches = 0;
    bool leapt = false;
    for (int i = 0; i < 3000; ++i) {
      mManager.UpdateMonsterManager(0.005f);
      leapt = leapt || mFront->IsAttacking(true);
      if (leapt && !mFront->IsAttacking(true)) break;
      touches += mManager.HeroDamageCheck(&mHero);
    }
    ASSERT_TRUE(leapt);
    EXPECT_GE(touches, 1);
    EXPECT_TRUE(mFront->IsAttackHited());
    EXPECT_EQ(mFront->mStatus.mHpNow, 10000 - leap * 7 * 10) << "leap " << leap;
    EXPECT_FALSE(mHero.IsLeft());
  }
  EXPECT_GE(mMenu.opened, 2);
}

TEST_F(MonsterFieldRow, OneAttackAFrameTheFirstInTheRowFirst) {
  ObjMonster* second = mManager.LIST_MONSTER[1];
  second->SetPosX(mFront->GetPosX());
  DriveToFullLeap(*mFront);
  DriveToFullLeap(*second);
  // Both reach the hero's body (the one further back just touches it).
  mHero.SetPosX(std::max(mFront->GetEdgePosX(), second->GetEdgePosX()) - ObjHero::BODY_HALF_WIDTH);
  EXPECT_TRUE(mManager.HeroDamageCheck(&mHero));
  EXPECT_TRUE(mFront->IsAttackHited());
  EXPECT_FALSE(second->IsAttackHited());

  // A dead monster in its leap no longer touches anyone. (The hit knocked the hero back: put
  // him where both reach him again.)
  mFront->AddDamage(&mHero, false, mFront->mStatus.mHpNow, 0, 0, 0, 0);
  mHero.SetPosX(std::max(mFront->GetEdgePosX(), second->GetEdgePosX()) - ObjHero::BODY_HALF_WIDTH);
  EXPECT_TRUE(mManager.HeroDamageCheck(&mHero));
  EXPECT_TRUE(second->IsAttackHited());

  // Out of touch by a hair: nothing.
  second->SetAttackHitFlg(false);
  mHero.SetPosX(second->GetEdgePosX() - ObjHero::BODY_HALF_WIDTH - 0.01f);
  EXPECT_FALSE(mManager.HeroDamageCheck(&mHero));
  EXPECT_FALSE(second->IsAttackHited());
}

TEST_F(MonsterFieldRow, CountersOfAHitAndOfAMissComeFromDifferentSkills) {
  struct Case {
    const char* what;
    bool alreadyHit;
    int32_t vit, spd, luk, werewolf, ninja, bunny;
    int32_t expectLoss;
  };
  const Case cases[] = {
      {"hit: VIT x werewolf x 10", false, 7, 0, 4, 2, 1, 1, 140},
      {"hit without the werewolf: none", false, 7, 0, 4, 0, 1, 1, 0},
      {"touched again: (SPD x ninja + LUK x bunny girl) x 10", true, 7, 3, 4, 2, 1, 2, 110},
      {"touched again without those skills: none", true, 7, 3, 4, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    mStatus.SetStatusPoint(StatusTypeId::VIT, c.vit);
    mStatus.SetStatusPoint(StatusTypeId::SPD, c.spd);
    mStatus.SetStatusPoint(StatusTypeId::LUK, c.luk);
    mStatus.mSkillLevelMap[JobId::WEREWOLF] = c.werewolf;
    mStatus.mSkillLevelMap[JobId::NINJA] = c.ninja;
    mStatus.mSkillLevelMap[JobId::BUNNYGIRL] = c.bunny;
    mFront->mStatus.mHpMax = mFront->mStatus.mHpNow = 10000;
    mFront->SetAttackHitFlg(c.alreadyHit);
    mManager.Attack2Hero(mFront, &mHero);
    EXPECT_EQ(10000 - mFront->mStatus.mHpNow, c.expectLoss) << c.what;
    EXPECT_TRUE(mFront->IsAttackHited()) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// A picture of a cave row and a boss on the real background, for people to look at.

class RowScene : public bf::Scene {
 public:
  RowScene() : bf::Scene("MonstersRow") {}
  MonsterManager row, boss;
  std::vector<bf::Node*> fields;

  // A field whose ground line is at canvas y `groundY`, with the stage's wall, land and
  // decoration behind the monsters.
  bf::Node* MakeField(const std::string& name, float groundY, const StageParamData& stage) {
    bf::Node* field = Root().CreateChild(name);
    field->position = {0.0f, groundY};
    bf::Node* wall = field->CreateChild("IMG_WALL");
    wall->position = {0.0f, 64.0f};
    wall->AddImage(bf::Resources::GetPicture(Background::WALL_PATH, stage.GetWallPicIndex()));
    bf::Node* land = field->CreateChild("IMG_LAND");
    land->position = {0.0f, -20.0f};
    land->AddImage(bf::Resources::GetPicture(Background::LAND_PATH, stage.GetLandPicIndex()));
    if (stage.GetDecoPicIndex() > 0) {
      bf::Node* deco = field->CreateChild("IMG_DECO");
      deco->position = {0.0f, 64.0f};
      deco->AddImage(bf::Resources::GetPicture(Background::DECO_PATH, stage.GetDecoPicIndex()));
    }
    fields.push_back(field);
    return field->CreateChild("MONSTERS");
  }

  void Awake() override {
    // The lower field holds a boss, the upper a cave row; the upper one is drawn last so its
    // land covers the top of the lower wall.
    const StageParamData& bossStage = StageParamMaster::GetParam(StageSelectMaster::GetStageBossId(10, 1, 0));
    boss.Build(MakeField("BOSS_FIELD", -124.0f, bossStage));
    boss.InitMonsterManager(10, true, true);
    const StageParamData& rowStage = StageParamMaster::GetParam(StageSelectMaster::GetStageBossId(27, 5, 0));
    row.Build(MakeField("ROW_FIELD", 36.0f, rowStage));
    row.InitMonsterManager(27, true, false);
  }
  void Update(float dt) override {
    row.UpdateMonsterManager(dt);
    boss.UpdateMonsterManager(dt);
  }
};

TEST_F(MonsterField, RowAndBossOnTheBackgroundAreDrawn) {
  bf::Resources::Clear();
  bf::Engine engine;
  RowScene* scene = nullptr;
  engine.RegisterScene("MonstersRow", [&] {
    auto s = std::make_unique<RowScene>();
    scene = s.get();
    return s;
  });
  engine.LoadScene("MonstersRow");
  // Long enough for the boss's entry and hop to end; a row monster takes a hit and shows its bar.
  for (int i = 0; i < 60 * 3; ++i) engine.Frame(1.0f / 60);
  ASSERT_NE(scene, nullptr);
  scene->row.LIST_MONSTER[1]->AddDamageFromCounter(scene->row.LIST_MONSTER[1]->mStatus.mHpNow / 3);
  engine.Frame(1.0f / 60);
  const std::string shot = std::string(BF_BINARY_DIR) + "/tests/monsters_row.png";
  ASSERT_TRUE(engine.SaveFrame(shot));
  ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/monsters_row_x3.png", 3));
  const std::vector<uint8_t> with = engine.FrameBufferRef().ToImage().pixels;

  // Every shown monster changes the picture where it stands.
  std::vector<ObjMonster*> shown;
  for (MonsterManager* mm : {&scene->row, &scene->boss})
    for (int i = 0; i < mm->mMonsterNum; ++i) shown.push_back(mm->LIST_MONSTER[i]);
  ASSERT_GE(shown.size(), 3u);
  for (ObjMonster* m : shown) m->SetObjEnable(false);
  engine.Frame(0.0f);
  const std::vector<uint8_t> without = engine.FrameBufferRef().ToImage().pixels;
  const int w = engine.CanvasWidth(), h = engine.CanvasHeight();
  for (ObjMonster* m : shown) {
    const bf::Vec2 feet = m->ROOT->WorldPosition();
    const int cx = w / 2 + static_cast<int>(feet.x), cy = h / 2 - static_cast<int>(feet.y);
    int changed = 0;
    for (int y = cy - 30; y < cy + 2; ++y)
      for (int x = cx - 6; x < cx + 6; ++x) {
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const size_t o = (static_cast<size_t>(y) * w + x) * 4;
        changed += !std::equal(with.begin() + o, with.begin() + o + 4, without.begin() + o);
      }
    EXPECT_GE(changed, 20) << m->GetStatus().mMonsterParam.GetName(true) << " at " << feet.x << "," << feet.y;
  }
}

}  // namespace
