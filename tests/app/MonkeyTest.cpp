// The careless player: its command line, its stuck-screen watch, and short seeded runs of the
// real executable that must end well and repeat.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"
#include "tests/app/RunGame.h"
#include "autoplay/Monkey.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRunner.h"

namespace {
bool Parse(std::vector<std::string> args, Options& o, std::string& err) {
  std::vector<char*> argv{const_cast<char*>("brambleflit")};
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, err);
}


// The summary line, without the wall time (the one thing a replay may change).
std::string Summary(const std::string& out) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("\\{\"monkey\":.*\\}"))) return "";
  return std::regex_replace(m.str(), std::regex(",\"wallSeconds\":[0-9.]+"), "");
}
}  // namespace

TEST(MonkeyOptions, GoesHeadlessAloneOrAfterARun) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{"--headless", "--monkey", "2"}, true},
      {{"--headless", "--monkey", "0.5", "--seed", "7"}, true},
      {{"--headless", "--new-game", "KNIGHT", "--monkey", "2"}, true},
      {{"--headless", "--continue", "3", "--monkey", "2"}, true},
      {{"--monkey", "2"}, false},
      {{"--headless", "--monkey", "0"}, false},
      {{"--headless", "--monkey", "x"}, false},
      {{"--headless", "--monkey"}, false},
      {{"--headless", "--monkey", "2", "--seconds", "5"}, false},
      {{"--headless", "--monkey", "2", "--new-game", "KNIGHT", "--autoplay", "2"}, false},
  };
  for (const Case& c : cases) {
    Options o;
    std::string err;
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(Parse(c.args, o, err), c.ok) << line << err;
    if (c.ok) {
      EXPECT_GT(*o.monkeyMinutes, 0.0) << line;
    }
  }
}

namespace {
// A scene that holds one button and, when asked, one node that keeps moving.
class StillScene : public bf::Scene {
 public:
  explicit StillScene(bool moving) : bf::Scene("StillScene"), mMoving(moving) {
    bf::Node* button = Root().CreateChild("BTN_NOTHING");
    button->AddTouch().size = {40, 20};
    mDot = Root().CreateChild("DOT");
  }
  void Update(float) override {
    if (mMoving) mDot->position.x = mDot->position.x > 50 ? -50.0f : mDot->position.x + 1;
  }

 private:
  bool mMoving;
  bf::Node* mDot;
};

Monkey::Report RunOn(bool moving, double minutes) {
  bf::Engine engine;
  engine.drawEveryFrame = false;
  engine.RegisterScene("StillScene", [moving] { return std::make_unique<StillScene>(moving); });
  engine.LoadScene("StillScene");
  bf::HeadlessRunner runner(engine);
  Monkey monkey(engine, runner, 5);
  return monkey.Run(minutes);
}
}  // namespace

TEST(MonkeyWatch, AScreenWhereNothingMovesOrAnswersIsStuckAfterFiveMinutes) {
  bf::Log::SetStderr(false);
  const Monkey::Report still = RunOn(false, 8);
  EXPECT_TRUE(still.stuck);
  EXPECT_EQ(still.stuckScene, "StillScene");
  EXPECT_GE(still.stuckAt, Monkey::kStuckSeconds);
  EXPECT_LT(still.stuckAt, Monkey::kStuckSeconds + 1);
  EXPECT_GT(still.targetTaps, 0);
  // Something that keeps moving is a game going on, however little the input does.
  const Monkey::Report moving = RunOn(true, 8);
  EXPECT_FALSE(moving.stuck);
  EXPECT_EQ(moving.frames, 8 * 60 * 60);

  // The command line's run: the summary says so, stderr names the seed and the time, and the
  // exit code is a failure.
  {
    bf::Engine engine;
    engine.RegisterScene("StillScene", [] { return std::make_unique<StillScene>(false); });
    engine.LoadScene("StillScene");
    bf::FakeDevice device;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunMonkey(engine, device, 8, 42);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3);
    EXPECT_NE(out.find("\"stuck\":true,\"stuckAt\":300"), std::string::npos) << out;
    EXPECT_NE(err.find("stuck in StillScene at 300"), std::string::npos) << err;
    EXPECT_NE(err.find("(seed 42)"), std::string::npos) << err;
  }
  bf::Log::SetStderr(true);
}

// Short seeded runs of the executable, from a fresh folder and from a new game: each ends well
// with its summary, and the same seed gives the same summary.
TEST(MonkeyExecutable, SeededRunsEndWellAndRepeat) {
  struct Case {
    const char* start;
    int seed;
    const char* firstScene;
  };
  const Case cases[] = {
      {"", 1, "PreTitleScene"},
      {"", 4, "PreTitleScene"},
      {"--new-game KNIGHT", 2, "TutorialScene"},
      {"--new-game KNIGHT --slot 3", 6, "MainScene"},
  };
  const auto root = std::filesystem::temp_directory_path() / ("bf_monkey_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    std::string summaries[2];
    for (int round = 0; round < 2; ++round) {
      const auto dir = root / (std::to_string(c.seed) + "_" + std::to_string(round));
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      const GameRun r = RunGame("--headless " + std::string(c.start) + " --monkey 3 --seed " +
                               std::to_string(c.seed) + " --data-dir " + dir.string());
      EXPECT_EQ(r.code, 0) << c.start << " seed " << c.seed << "\n" << r.out;
      summaries[round] = Summary(r.out);
      ASSERT_FALSE(summaries[round].empty()) << r.out;
      EXPECT_NE(summaries[round].find(std::string("\"scenes\":[\"") + c.firstScene + "\""), std::string::npos)
          << summaries[round];
      EXPECT_NE(summaries[round].find("\"stuck\":false"), std::string::npos) << summaries[round];
    }
    EXPECT_EQ(summaries[0], summaries[1]) << c.start << " seed " << c.seed;
  }
  std::filesystem::remove_all(root);
}
