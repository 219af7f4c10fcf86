// Floor entry and the world's frame, on the real main scene.
#include "FieldFixture.h"
#include "battle/field/MonsterManager.h"
#include "flow/Background.h"

using flowtest::FieldTest;

namespace {

// One row of the table: the run's state before an entry and the kind of floor it must give.
// distanceToShop is the value the choice should see, after the entry has taken its own move off
// the counter. A boss counts as beaten only when maxFloorBefore is above its floor: 10 before
// floor 10 still gives the boss, 6 before floor 5 does not.
struct KindCase {
  const char* what;
  int maxFloorBefore;
  int distanceToShop;
  int coins;
  int floor;
  FieldId::ID expected;
};

}  // namespace

TEST_F(FieldTest, FloorKindFollowsBossThenShopThenCave) {
  const KindCase cases[] = {
      {"the camp is always the camp", 30, 0, 100, 0, FieldId::CAMP},
      {"a fifth floor reached for the first time holds its boss", 4, 5, 0, 5, FieldId::BOSS},
      {"an unbeaten boss is still there when the hero comes back", 10, 5, 0, 10, FieldId::BOSS},
      {"a beaten boss's floor is a cave", 6, 5, 0, 5, FieldId::CAVE},
      {"a beaten boss's floor may be the shop", 6, 0, 20, 5, FieldId::SHOP},
      {"the boss comes before the shop", 9, 0, 500, 10, FieldId::BOSS},
      {"the shop needs 20 coins", 3, 0, 19, 4, FieldId::CAVE},
      {"the shop needs the distance walked", 3, 1, 500, 4, FieldId::CAVE},
      {"both together give the shop", 3, 0, 20, 4, FieldId::SHOP},
  };
  StartRun();
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    Player().mMaxFloor = c.maxFloorBefore;
    Player().mCoinNum = c.coins;
    // The rows share one run, so the direction left by the row before is wiped and cannot bear on
    // this entry.
    Player().mPrevEnterDir = 0;
    // The entry counts this move too: start one above what the case wants to see.
    Global::Instance().GetShareData().mDistanceToShop = c.distanceToShop + 1;
    World().EnterFloor(c.floor, c.floor == 0 ? 0 : 1);
    EXPECT_EQ(World().GetCurrentFieldId(), c.expected);
  }
}

// An entry against the direction of the one before is turning back. From the baseline on floor 3,
// 3 to 4 counts, 4 to 3 and 3 to 4 again do not, and 4 to 6 does, which gives moved + 2.
TEST_F(FieldTest, TurningBackCountsNoMoveAndTheShopCounterKeepsFalling) {
  StartRun();
  ShareData& share = Global::Instance().GetShareData();
  share.mDistanceToShop = 10;
  Player().mCoinNum = 0;
  World().EnterFloor(3, 1);
  // Read after the first entry, so it does not matter whether that one counted.
  const int moved = Player().mMoveDistance;
  World().EnterFloor(4, 1);
  World().EnterFloor(3, -1);  // straight back the way he came: no move
  EXPECT_EQ(Player().mMoveDistance, moved + 1);
  World().EnterFloor(4, 1);  // the way down again after turning back: no move either
  World().EnterFloor(5 + 1, 1);
  EXPECT_EQ(Player().mMoveDistance, moved + 2);
  // Without 20 coins the counter goes on below zero.
  share.mDistanceToShop = 0;
  // Two entries in the same direction take the counter from 0 to -1 to -2. The distance is walked,
  // so only the empty purse keeps floor 8 a cave.
  World().EnterFloor(7, 1);
  World().EnterFloor(8, 1);
  EXPECT_EQ(share.mDistanceToShop, -2);
  EXPECT_EQ(World().GetCurrentFieldId(), FieldId::CAVE);
}

// Direction 1 places him at x -52, direction -1 at the opposite end, and 0, used for the camp, in
// the middle.
TEST_F(FieldTest, HeroIsPlacedByTheWayHeCame) {
  StartRun();
  World().EnterFloor(3, 1);
  EXPECT_FLOAT_EQ(Hero().GetPosX(), -52);
  EXPECT_FALSE(Hero().IsLeft());
  World().EnterFloor(2, -1);
  EXPECT_FLOAT_EQ(Hero().GetPosX(), 52);
  EXPECT_TRUE(Hero().IsLeft());
  World().EnterFloor(0, 0);
  EXPECT_FLOAT_EQ(Hero().GetPosX(), 0);
  EXPECT_TRUE(Hero().IsLeft());
}

TEST_F(FieldTest, RecordPageAndReviewOpenOnlyAfterTheSecondAreasFirstBoss) {
  GameSettings::Links().store = "https://store.test/brambleflit";  // a store build
  StartRun();
  bf::LogCapture cap;
  // A deepest floor of 10 leaves the boss of floor 10 unbeaten, which the assertion below needs
  // before the step to 11 can mean anything.
  Player().mMaxFloor = 10;
  World().EnterFloor(10, 1);
  ASSERT_EQ(World().GetCurrentFieldId(), FieldId::BOSS);
  World().EnterFloor(11, 1);
  EXPECT_TRUE(cap.Contains("OpenRecordDataHelp"));
  EXPECT_TRUE(cap.Contains("OpenReviewBoard"));

  // A capture of its own, because the first one already holds the line looked for. Here floor 11
  // is entered from the camp and not from floor 10.
  bf::LogCapture byTaxi;
  World().EnterFloor(0, 0);
  World().EnterFloor(11, 1);
  EXPECT_FALSE(byTaxi.Contains("OpenReviewBoard"));

  bf::LogCapture answered;
  Global::Instance().GetSystemSD().mReviewRequestFlg = true;
  // Back to floor 10 first, so that the step from 10 to 11 is made again, this time with the flag
  // set.
  World().EnterFloor(10, -1);
  World().EnterFloor(11, 1);
  EXPECT_FALSE(answered.Contains("OpenReviewBoard"));

  // A build without a store page asks nothing and so shows no record page unasked either.
  GameSettings::Links().store.clear();
  // Cleared so that the silence below comes from the empty store link and not from the flag.
  Global::Instance().GetSystemSD().mReviewRequestFlg = false;
  bf::LogCapture noStore;
  World().EnterFloor(10, -1);
  World().EnterFloor(11, 1);
  EXPECT_FALSE(noStore.Contains("OpenReviewBoard"));
  EXPECT_FALSE(noStore.Contains("OpenRecordDataHelp"));
}

TEST_F(FieldTest, ARunSavedAfterDeathResumesAtTheCampWithAFreshHero) {
  StartRun(1, [](PlayerSaveData& p) {
    p.mCurrentFloor = 7;
    p.mMaxFloor = 7;
    p.mPrevEnterDir = 1;
    // Apart from this line the save equals the one in the next test, which resumes on floor 7;
    // zero health alone sends the hero to the camp.
    p.mHpNow = 0;
  });
  EXPECT_EQ(Player().mCurrentFloor, 0);
  EXPECT_EQ(World().GetCurrentFieldId(), FieldId::CAMP);
  EXPECT_EQ(Status().mHpNow, Status().mHpMax);
  EXPECT_TRUE(Hero().IsLive());
}

TEST_F(FieldTest, ARunSavedOnAFloorResumesThere) {
  StartRun(1, [](PlayerSaveData& p) {
    p.mCurrentFloor = 7;
    p.mMaxFloor = 7;
    p.mPrevEnterDir = 1;
  });
  EXPECT_EQ(Player().mCurrentFloor, 7);
  EXPECT_EQ(World().GetCurrentFieldId(), FieldId::CAVE);
  // The saved direction 1 places him just as walking in with it would.
  EXPECT_FLOAT_EQ(Hero().GetPosX(), -52);
}

TEST_F(FieldTest, BackgroundIsTouchedOnlyWhenItsPictureChanges) {
  StartRun();
  Background& bg = Scene().mBackground;
  // Stops the test here, since the lines below index the array up to 5 and rely on its length for
  // the wrap.
  ASSERT_EQ(bg.PIC_WALL_ARRAY.size(), 11u) << "the background sheets are not baked";
  bg.InitBackground(3, 3, 3);
  EXPECT_EQ(bg.IMG_WALL->image->picture, bg.PIC_WALL_ARRAY[3]);
  // Someone else changed the image: an unchanged index leaves it alone.
  bg.IMG_WALL->image->picture = bg.PIC_WALL_ARRAY[5];
  // Only the land index changes, so the wall keeps the foreign picture while the land is redrawn:
  // each layer is compared on its own.
  bg.InitBackground(3, 4, 3);
  EXPECT_EQ(bg.IMG_WALL->image->picture, bg.PIC_WALL_ARRAY[5]);
  EXPECT_EQ(bg.IMG_LAND->image->picture, bg.PIC_LAND_ARRAY[4]);
  // The index is compared before it is wrapped. 14 differs from the remembered 3, so the picture
  // is set again; wrapped first, it would equal 3 and sheet 5 would stay.
  bg.InitBackground(14, 4, 3);  // 14 mod 11
  EXPECT_EQ(bg.IMG_WALL->image->picture, bg.PIC_WALL_ARRAY[3]);
  // The camp shows (2, 1, 0).
  World().EnterFloor(0, 0);
  EXPECT_EQ(bg.mCacheWallPicIndex, 2);
  EXPECT_EQ(bg.mCacheLandPicIndex, 1);
  EXPECT_EQ(bg.mCacheDecoPicIndex, 0);
}

TEST_F(FieldTest, HitStopFreezesTheFieldWhileTheShakeJittersIt) {
  StartRun();
  runner->Step();  // the thumb goes down on the right
  engine.SetKeyHeld(bf::Key::Right, true);
  Seconds(0.3);
  // He is already walking by now, so a position that stays the same during the stop shows the
  // freeze and not a hero at rest.
  const float before = Hero().GetPosX();
  World().StopWorld(0.1f);
  World().ShakeWorld(0.1f);
  bool moved = false;
  // These steps must all fit inside the 0.1 seconds of the stop; at 60 a second they take about
  // 0.083.
  for (int i = 0; i < 5; ++i) {
    runner->Step();
    const bf::Vec2 p = Scene().mField->position;
    const bf::Vec2 rest = World().mFieldRootPos;
    EXPECT_LE(std::abs(p.x - rest.x), 1.0f);
    EXPECT_LE(std::abs(p.y - rest.y), 1.0f);
    // A field that never moved would also pass the two bounds above, so at least one step has to
    // show an offset.
    if (p.x != rest.x || p.y != rest.y) moved = true;
  }
  EXPECT_FLOAT_EQ(Hero().GetPosX(), before);
  EXPECT_TRUE(moved);
  // Outlasts both the stop and the shake. The key is still held, so he walks on, and the field
  // must be back at its resting place exactly.
  Seconds(0.2);
  EXPECT_GT(Hero().GetPosX(), before);
  EXPECT_EQ(Scene().mField->position, World().mFieldRootPos);
}
