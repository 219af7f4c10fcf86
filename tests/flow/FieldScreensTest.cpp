// Pictures of the moments a player remembers — a fight with numbers and coins in the air, the
// boss warning, a level-up, a fall — taken from a real run and kept in build/tests/ for people
// to look at. The run is seeded, so the pictures are the same every time.
#include <filesystem>
#include <set>

#include "FieldFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "engine/Png.h"

using flowtest::FieldTest;

namespace {
constexpr bf::Vec2 kRightThumb{60, -100};

// How many different colours the field band (canvas rows of the field) shows.
int FieldColours(const bf::Framebuffer& fb) {
  std::set<uint32_t> seen;
  for (int y = 40; y < 200; y += 2)
    for (int x = 0; x < fb.Width(); x += 2) {
      const uint8_t* p = fb.Pixels() + (y * fb.Width() + x) * 4;
      seen.insert(p[0] | p[1] << 8 | p[2] << 16);
    }
  return static_cast<int>(seen.size());
}
}  // namespace

TEST_F(FieldTest, PicturesOfAFightAWarningALevelUpAndAFall) {
  struct ClockGuard {
    explicit ClockGuard(bf::FakeDevice& device) {
      RandomManager::Instance().SetClock([&device] {
        bf::DateTime d{2026, 1, 9, 21, 0, 0};
        d.second = static_cast<int>(device.runSeconds) % 60;
        d.minute = static_cast<int>(device.runSeconds / 60) % 60;
        return d;
      });
    }
    ~ClockGuard() { RandomManager::Instance().SetClock(nullptr); }
  } clock(device);
  engine.drawEveryFrame = false;
  StartRun();
  runner->Tap(kRightThumb);
  Frames(10);
  runner->Tap(Scene().mAutoButton.BTN_AUTO->WorldPosition());
  Frames(2);

  const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
  std::filesystem::create_directories(out);
  struct Shot {
    const char* name;
    bool taken = false;
  } fight{"field_fight"}, warning{"field_boss_warning"}, levelUp{"field_level_up"}, fall{"field_death"};
  int level = Status().mLevel;
  int levelUpFrames = -1, warningFrames = 0;
  auto take = [&](Shot& s) {
    engine.drawEveryFrame = true;
    runner->Step();
    engine.drawEveryFrame = false;
    EXPECT_TRUE(engine.SaveFrame((out / (std::string(s.name) + ".png")).string(), 3));
    EXPECT_GT(FieldColours(engine.FrameBufferRef()), 12) << s.name;
    s.taken = true;
  };
  for (int frame = 0; frame < 15 * 3600 && !(fight.taken && warning.taken && levelUp.taken && fall.taken); ++frame) {
    MainScene& scene = Scene();
    if (!fight.taken && Player().mCurrentFloor >= 2 && scene.mCoins.CountShownCoins() >= 2 &&
        scene.mLabels.CountEnabledLabels() >= 2 && scene.mMonsters.GetTargetMonster(nullptr)) {
      take(fight);
      continue;
    }
    warningFrames = scene.mWarningBoard.IsShown() ? warningFrames + 1 : 0;
    if (!warning.taken && warningFrames == 50) {
      take(warning);
      continue;
    }
    if (Status().mLevel > level) {
      level = Status().mLevel;
      if (levelUpFrames < 0 && level >= 3) levelUpFrames = 12;
    }
    if (!levelUp.taken && levelUpFrames >= 0 && levelUpFrames-- == 0) {
      take(levelUp);
      continue;
    }
    if (!fall.taken && Hero().GetActionType() == ObjHero::DEATH && Hero().mActionCount < 0.7f) {
      take(fall);
      continue;
    }
    runner->Step();
  }
  EXPECT_TRUE(fight.taken);
  EXPECT_TRUE(warning.taken);
  EXPECT_TRUE(levelUp.taken);
  EXPECT_TRUE(fall.taken);
}
