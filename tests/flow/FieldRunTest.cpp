// A run played the way a player plays it: the thumb turns the hero towards the way down, the
// AUTO button sets him walking, and he fights floor after floor until he falls and is carried
// back to the camp. The save files on disk must tell the same story.
#include "FieldFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "save/SaveFile.h"

using flowtest::FieldTest;

namespace {
constexpr bf::Vec2 kRightThumb{60, -100};

template <class T>
T LoadFile(const std::string& path) {
  T record;
  EXPECT_TRUE(SaveFile::Load(path, record)) << path;
  return record;
}
}  // namespace

TEST_F(FieldTest, ARunWalksDownFightsPastTheFirstBossDiesAndIsCarriedHome) {
  // A fixed clock: the run is the same every time.
  struct ClockGuard {
    explicit ClockGuard(bf::FakeDevice& device) {
      RandomManager::Instance().SetClock([&device] {
        bf::DateTime d{2026, 1, 5, 10, 0, 0};
        d.second = static_cast<int>(device.runSeconds) % 60;
        d.minute = static_cast<int>(device.runSeconds / 60) % 60;
        return d;
      });
    }
    ~ClockGuard() { RandomManager::Instance().SetClock(nullptr); }
  } clock(device);
  engine.drawEveryFrame = false;  // nobody looks at these frames
  StartRun();
  ASSERT_TRUE(Hero().IsLeft());
  runner->Tap(kRightThumb);  // turn towards the stairs down
  Frames(10);
  ASSERT_FALSE(Hero().IsLeft());
  runner->Tap(Scene().mAutoButton.BTN_AUTO->WorldPosition());
  Frames(2);
  ASSERT_TRUE(Scene().mInputPanel.IsAutoInput());

  const std::string playerPath = Global::Instance().GetPlayerSavePath();
  const std::string systemPath = Global::Instance().GetSystemSavePath();
  bool sawBoss = false, sawWarning = false;
  int deathsSeen = 0;
  int carriedAtDeath = 0;
  // Up to ten minutes of play: enough to pass B5F and to fall at the next boss.
  for (int frame = 0; frame < 10 * 60 * 60 && deathsSeen == 0; ++frame) {
    if (World().GetCurrentFieldId() == FieldId::BOSS) sawBoss = true;
    if (Scene().mWarningBoard.IsShown()) sawWarning = true;
    if (Hero().GetActionType() == ObjHero::DEATH && carriedAtDeath == 0) carriedAtDeath = Player().mCoinNum + 1;
    if (State() == GameStateManager::WARP_START_POINT) ++deathsSeen;
    runner->Step();
  }
  ASSERT_EQ(deathsSeen, 1) << "the hero never fell; deepest floor " << Player().mMaxFloor;
  EXPECT_TRUE(sawBoss);
  EXPECT_TRUE(sawWarning);
  EXPECT_GE(Player().mMaxFloor, 6) << "the boss of B5F should have been beaten";
  EXPECT_GT(Status().mLevel, 1);

  // The return to the camp wrote the run and the system record at once.
  const PlayerSaveData saved = LoadFile<PlayerSaveData>(playerPath);
  EXPECT_EQ(saved.mCurrentFloor, 0);
  EXPECT_EQ(saved.mCoinNum, 0);
  EXPECT_EQ(saved.mDeathNum, 1);
  EXPECT_GE(saved.mMaxFloor, 6);
  EXPECT_GT(saved.mKillNum, 10);
  EXPECT_EQ(saved.mLevel, Status().mLevel);
  const SystemSaveData system = LoadFile<SystemSaveData>(systemPath);
  EXPECT_EQ(system.GetKingsCoin(), Global::Instance().GetSystemSD().GetKingsCoin());
  EXPECT_GE(system.GetKingsCoin(), carriedAtDeath - 1);
  EXPECT_GT(system.GetKingsCoin(), 0);
  EXPECT_EQ(system.mTotalDeathNum, 1);
  EXPECT_EQ(system.mTotalRevivalNum, 1);
  EXPECT_GT(system.CountTotalKillNum(), 10);
  EXPECT_TRUE(Exists("brambleflit__record.bytes"));

  // The hero comes back whole at the camp, and a tap on the right sends him down again.
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 10));
  EXPECT_EQ(World().GetCurrentFieldId(), FieldId::CAMP);
  EXPECT_EQ(Status().mHpNow, Status().mHpMax);
  EXPECT_TRUE(Scene().mInputPanel.IsAutoInput());
  EXPECT_EQ(Scene().mInputPanel.GetInputDir(), 0);
  runner->Tap(kRightThumb);
  ASSERT_TRUE(RunUntil([&] { return Player().mCurrentFloor == 1; }, 20));
}
