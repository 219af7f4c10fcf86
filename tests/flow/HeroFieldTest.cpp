// The hero on the real field: his action gate, the field's edges, damage, experience, pets and
// the thumb's input.
#include "FieldFixture.h"
#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "data/MonsterParamMaster.h"

using flowtest::FieldTest;

namespace {
using A = ObjHero::ACTION_TYPE;

// Puts the hero into `action` the way the game does (the gate lets these through from STAND).
void Enter(ObjHero& hero, A action) {
  hero.RespawnHero();  // standing, whatever he did before
  switch (action) {
    case ObjHero::STAND: break;
    case ObjHero::ATTACK_GO:
      hero.ATTACK_CHARGE_TIME = 0;  // the charge is skipped: straight into the strike
      hero.DoAction(ObjHero::ATTACK_CHARGE);
      break;
    default: hero.DoAction(action); break;
  }
  ASSERT_EQ(hero.GetActionType(), action);
}
}  // namespace

TEST_F(FieldTest, ActionGateLetsThroughWhatTheHeroCanDoNow) {
  struct Case {
    A from, asked, result;
  } const cases[] = {
      {ObjHero::STAND, ObjHero::FRONT_STEP, ObjHero::FRONT_STEP},
      {ObjHero::FRONT_STEP, ObjHero::STAND, ObjHero::FRONT_STEP},     // a step runs to its end
      {ObjHero::FRONT_STEP, ObjHero::ATTACK_GO, ObjHero::FRONT_STEP},  // only a charge cuts a step
      {ObjHero::KNOCK_BACK, ObjHero::FRONT_STEP, ObjHero::KNOCK_BACK},
      {ObjHero::KNOCK_BACK, ObjHero::STAND, ObjHero::KNOCK_BACK},
      {ObjHero::ATTACK_GO, ObjHero::STAND, ObjHero::ATTACK_GO},
      {ObjHero::ATTACK_GO, ObjHero::BACK_STEP, ObjHero::BACK_STEP},  // a hop back always goes
      {ObjHero::VICTORY, ObjHero::JUMP, ObjHero::JUMP},
      {ObjHero::DEATH, ObjHero::FRONT_STEP, ObjHero::DEATH},
  };
  StartRun();
  ObjHero& hero = Hero();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " asked " << c.asked);
    Enter(hero, c.from);
    hero.DoAction(c.asked);
    EXPECT_EQ(hero.GetActionType(), c.result);
  }
}

TEST_F(FieldTest, StandingDoesNotRestartItselfAndAChargeWithoutTimeStrikesAtOnce) {
  StartRun();
  ObjHero& hero = Hero();
  hero.DoAction(ObjHero::STAND);
  hero.SubUpdate(0.3f);
  const float left = hero.mActionCount;
  hero.DoAction(ObjHero::STAND);
  EXPECT_FLOAT_EQ(hero.mActionCount, left);
  hero.ATTACK_CHARGE_TIME = 0;
  hero.DoAction(ObjHero::ATTACK_CHARGE);
  EXPECT_EQ(hero.GetActionType(), ObjHero::ATTACK_GO);
}

TEST_F(FieldTest, CampAndLastFloorEdgesBounceTheHeroBack) {
  StartRun();
  // The camp's left edge leads nowhere.
  engine.SetKeyHeld(bf::Key::Left, true);
  ASSERT_TRUE(RunUntil([&] { return Hero().IsKnockBack(); }, 10));
  EXPECT_FLOAT_EQ(Hero().GetPosX(), -47);
  EXPECT_EQ(Player().mCurrentFloor, 0);
  EXPECT_EQ(State(), GameStateManager::MAIN_GAME);
  engine.SetKeyHeld(bf::Key::Left, false);
  Seconds(1);
  // Nor does the right edge of the last floor.
  World().EnterFloor(GameConst::END_FLOOR, 1);
  Scene().mMonsters.InitMonsterManager();  // an empty floor: nothing stands in the way
  Player().mMaxFloor = GameConst::END_FLOOR + 1;
  engine.SetKeyHeld(bf::Key::Right, true);
  ASSERT_TRUE(RunUntil([&] { return Hero().IsKnockBack(); }, 10));
  EXPECT_FLOAT_EQ(Hero().GetPosX(), 47);
  EXPECT_EQ(State(), GameStateManager::MAIN_GAME);
}

TEST_F(FieldTest, WalkingOffTheRightEdgeLeadsOneFloorDown) {
  StartRun();
  engine.SetKeyHeld(bf::Key::Right, true);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MOVE_FLOOR_RIGHT; }, 10));
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 3));
  EXPECT_EQ(Player().mCurrentFloor, 1);
  EXPECT_EQ(World().GetCurrentFieldId(), FieldId::CAVE);
  EXPECT_GE(Hero().GetPosX(), -52);
  EXPECT_TRUE(Global::Instance().GetShareData().mPlayerDataSaveReserveFlg);
}

TEST_F(FieldTest, KnockBackPastAnEdgeChangesTheFloorWhenItEnds) {
  StartRun();
  World().EnterFloor(2, 1);
  Hero().SetPosX(60);
  Hero().SetLeftFlg(true, false);  // facing left, knocked back to the right
  Hero().MissDamage();
  EXPECT_FLOAT_EQ(Hero().GetPosX(), 75);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MOVE_FLOOR_RIGHT; }, 1));
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 3));
  EXPECT_EQ(Player().mCurrentFloor, 3);
}

TEST_F(FieldTest, GuardTakesTheEdgeOffABlowAndWearsTheShield) {
  StartRun();
  HeroStatusData& st = Status();
  ASSERT_GT(st.mGuardValue, 0);
  const int guard = st.mGuardValue;
  const int ratio = st.mGuardRatio;
  const int hp = st.mHpNow;
  Hero().AddDamage(guard + 3);
  EXPECT_EQ(st.mHpNow, hp - 3);
  EXPECT_EQ(st.mGuardRatio, ratio - 5);
  EXPECT_EQ(Hero().GetActionType(), ObjHero::KNOCK_BACK);
  // However small the blow, one point gets through.
  Hero().AddDamage(1);
  EXPECT_EQ(st.mHpNow, hp - 4);
  // Without any guard the blow lands whole and nothing wears.
  st.mGuardRatio = 0;
  st.SetStatusPoint(StatusTypeId::VIT, 0);
  st.RefreshGuardValue();
  ASSERT_EQ(st.mGuardValue, 0);
  Hero().AddDamage(2);
  EXPECT_EQ(st.mHpNow, hp - 6);
  EXPECT_EQ(st.mGuardRatio, 0);
}

TEST_F(FieldTest, ALethalBlowCountsTheDeathAndCarriesTheHeroToTheCamp) {
  StartRun();
  World().EnterFloor(3, 1);
  Player().mCoinNum = 42;
  const int64_t kings = Global::Instance().GetSystemSD().GetKingsCoin();
  Hero().AddDamage(Status().mHpNow + Status().mGuardValue + 100);
  EXPECT_EQ(Hero().GetActionType(), ObjHero::DEATH);
  EXPECT_EQ(Player().mDeathNum, 1);
  EXPECT_EQ(Global::Instance().GetSystemSD().mTotalDeathNum, 1);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::WARP_START_POINT; }, 2));
  EXPECT_EQ(Global::Instance().GetSystemSD().GetKingsCoin(), kings + 42);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 10));
  EXPECT_EQ(Player().mCurrentFloor, 0);
  EXPECT_EQ(Status().mHpNow, Status().mHpMax);
  EXPECT_EQ(Scene().mMenus.mLastRequest, "OpenKingRespawnSerifMessageMenu true 42");
  // The return wrote both saves.
  EXPECT_TRUE(Exists("brambleflit_0_player.bytes"));
  EXPECT_TRUE(Exists("brambleflit__system.bytes"));
}

TEST_F(FieldTest, LevelUpsSpendThePlanOnePointPerLevel) {
  StartRun(1, [](PlayerSaveData& p) {
    p.mAutoPointNum = 2;
    p.SetAutoPoint(0, StatusTypeId::STR);
    p.SetAutoPoint(1, StatusTypeId::VIT);
  });
  HeroStatusData& st = Status();
  const int str = st.GetStatusPoint(StatusTypeId::STR);
  const int vit = st.GetStatusPoint(StatusTypeId::VIT);
  const int level = st.mLevel;
  // Enough experience for four levels at once.
  int exp = 0;
  for (int l = level; l < level + 4; ++l) exp += GameCalcUtil::CalcLevelUpExp(l);
  Hero().AddExp(exp - st.mCurrentExp);
  ASSERT_EQ(st.mLevel, level + 4);
  EXPECT_EQ(st.GetStatusPoint(StatusTypeId::STR) + st.GetStatusPoint(StatusTypeId::VIT), str + vit + 4);
  EXPECT_EQ(st.GetStatusPoint(StatusTypeId::STR), str + 2);
  EXPECT_EQ(st.mFreeStatusPoint, 0);
}

TEST_F(FieldTest, LevelUpWithoutAPlanAsksForTheStatusPointMenu) {
  StartRun();
  Hero().AddExp(GameCalcUtil::CalcLevelUpExp(Status().mLevel));
  EXPECT_EQ(Status().mFreeStatusPoint, 1);
  EXPECT_EQ(Scene().mMenus.mLastRequest, "OpenStatusPointMenu true");
}

TEST_F(FieldTest, APetStaysAtMostSixFloorsAndLeavesWhenItsCountRunsOut) {
  StartRun();
  Hero().ChangePet(MonsterParamMaster::GetParam(static_cast<MonsterId::ID>(1)), 3);
  EXPECT_EQ(Status().mPetCount, 6);
  EXPECT_TRUE(Scene().mPet.IsObjEnable());
  Hero().AddPetCount(5);
  EXPECT_EQ(Status().mPetCount, 6);
  Status().mPetCount = 1;
  World().EnterFloor(2, 1);
  EXPECT_EQ(Status().mPetParam->mMonsterId, MonsterId::ZERO);
  EXPECT_FALSE(Scene().mPet.IsObjEnable());
  // Without a pet nothing counts.
  Hero().AddPetCount(3);
  EXPECT_EQ(Status().mPetCount, 0);
}

TEST_F(FieldTest, ThumbOnThePanelSteersTheHero) {
  StartRun();
  InputPanel& panel = Scene().mInputPanel;
  const float centre = panel.IMG_INPUT_PANEL->WorldPosition().x;
  // Exactly on the dividing line counts as right.
  runner->TouchDown({centre, -100});
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), 1);
  runner->TouchMove({centre - 10, -100});
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), -1);
  runner->TouchUp({centre - 10, -100});
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), 0);
  // The split setting moves the line: 30 % puts it left of the middle.
  panel.SetCenterRatio(0.3f);
  EXPECT_FLOAT_EQ(panel.IMG_INPUT_PANEL->WorldPosition().x, (0.3f - 0.5f) * 92);
}

TEST_F(FieldTest, AutomaticWalkFollowsTheFacingAndStopsWhenSwitchedOff) {
  StartRun();
  InputPanel& panel = Scene().mInputPanel;
  ASSERT_TRUE(Hero().IsLeft());  // the camp starts the hero facing left
  Scene().mAutoButton.BtnAction();
  EXPECT_TRUE(panel.IsAutoInput());
  EXPECT_EQ(panel.GetInputDir(), -1);
  EXPECT_TRUE(panel.mTapFlg);
  // Lifting a thumb does not stop an automatic walk.
  panel.OnInputEnd();
  EXPECT_EQ(panel.GetInputDir(), -1);
  Scene().mAutoButton.BtnAction();
  EXPECT_FALSE(panel.IsAutoInput());
  EXPECT_EQ(panel.GetInputDir(), 0);
  // The Tab key presses the same button.
  runner->PressKey(bf::Key::Tab);
  Frames(2);
  EXPECT_TRUE(panel.IsAutoInput());
}

TEST_F(FieldTest, ArrowKeysHoldADirectionAsAThumbWould) {
  StartRun();
  InputPanel& panel = Scene().mInputPanel;
  engine.SetKeyHeld(bf::Key::Right, true);
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), 1);
  engine.SetKeyHeld(bf::Key::Left, true);
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), -1);  // the newest key wins
  engine.SetKeyHeld(bf::Key::Left, false);
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), 1);  // back to the key still held
  engine.SetKeyHeld(bf::Key::Right, false);
  runner->Step();
  EXPECT_EQ(panel.GetInputDir(), 0);
}
