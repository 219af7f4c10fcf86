#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "app/Run.h"
#include "tests/app/RunGame.h"

namespace {
// Takes args by value because argv needs writable characters: the pointers lead into this copy and
// die when Parse returns. The first entry stands for the program name, and no null pointer closes
// the array, so the count is its only end mark.
bool Parse(std::vector<std::string> args, Options& o, std::string& err) {
  std::vector<char*> argv{const_cast<char*>("brambleflit")};
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, err);
}
}  // namespace

TEST(Options, GoodCommandLines) {
  Options o;
  std::string err;
  ASSERT_TRUE(Parse({"--data-dir", "/tmp/x", "--lang", "ja", "--window", "360x640", "--fullscreen"}, o, err)) << err;
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.lang, "ja");
  EXPECT_EQ(o.windowW, 360);
  EXPECT_EQ(o.windowH, 640);
  EXPECT_TRUE(o.fullscreen);
  Options h;
  ASSERT_TRUE(Parse({"--headless", "--frames", "120", "--script", "s.txt", "--new-game", "KNIGHT", "--slot", "19"}, h, err)) << err;
  EXPECT_EQ(*h.frames, 120);
  EXPECT_EQ(h.slot, 19);
  EXPECT_EQ(h.newGameJob, "KNIGHT");
  // The window takes a frame count too (it closes after that many), so start-up can be timed.
  Options w;
  ASSERT_TRUE(Parse({"--frames", "1", "--new-game", "KNIGHT"}, w, err)) << err;
  EXPECT_FALSE(w.headless);
  EXPECT_EQ(*w.frames, 1);
  Options f;
  ASSERT_TRUE(Parse({"--headless", "--fight", "23", "--seed", "1", "--draw-every-frame"}, f, err)) << err;
  EXPECT_EQ(f.fightFloor, 23);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  const Case cases[] = {
      {{"--speed"}, "--speed"},
      {{"--lang", "fr"}, "fr"},
      {{"--lang"}, "needs a value"},
      {{"--window", "100"}, "WIDTHxHEIGHT"},
      {{"--window", "10x20"}, "WIDTHxHEIGHT"},
      {{"--window", "360x-640"}, "WIDTHxHEIGHT"},
      {{"--headless", "--seconds", "-1"}, "--seconds"},
      {{"--headless", "--seconds", "inf"}, "--seconds"},
      {{"--headless", "--frames", "12abc"}, "--frames"},
      {{"--headless", "--frames", "99999999999999999999"}, "--frames"},
      {{"--headless", "--seconds", "1", "--frames", "2"}, "not both"},
      {{"--seconds", "10"}, "--headless"},
      {{"--script", "s.txt"}, "--headless"},
      {{"--audio-out", "a.wav"}, "--headless"},
      {{"--frames", "10", "--seconds", "1"}, "--headless"},
      {{"--frames", "0"}, "--frames"},
      {{"--new-game", "KNIGHT", "--slot", "20"}, "0 to 19"},
      {{"--slot", "3"}, "--new-game"},
      {{"--continue", "x"}, "0 to 19"},
      {{"--new-game", "1", "--continue", "2"}, "not both"},
      // An empty value is a mistake (an unset shell variable), never "leave it out": an empty
      // --dump-save used to start the windowed game instead.
      {{"--dump-save", ""}, "--dump-save"},
      {{"--headless", "--script", ""}, "--script"},
      {{"--headless", "--audio-out", ""}, "--audio-out"},
      {{"--assets", ""}, "--assets"},
      {{"--new-game", ""}, "--new-game"},
      {{"--new-game", "DRAGON"}, "DRAGON"},
      {{"--export-saves", "a.zip", "--import-saves", "b.zip"}, "not both"},
      {{"--import-saves", "a.zip", "--headless"}, "do not start the game"},
      {{"--export-saves", "a.zip", "--continue", "1"}, "do not start the game"},
      {{"--import-saves", ""}, "--import-saves"},
      {{"--new-game", "0"}, "1 to 20"},
      {{"--headless", "--new-game", "1", "--autoplay"}, "--autoplay needs a number"},
      {{"--headless", "--new-game", "1", "--autoplay", "-5"}, "--autoplay needs a number"},
      {{"--headless", "--new-game", "1", "--autoplay", "ten"}, "ten"},
      {{"--headless", "--new-game", "1", "--autoplay", "0"}, "above 0"},
      {{"--headless", "--autoplay", "5"}, "--new-game JOB or --continue N"},
      {{"--new-game", "1", "--autoplay", "5"}, "--headless"},
      {{"--headless", "--new-game", "1", "--autoplay", "5", "--seconds", "3"}, "without --seconds"},
      {{"--headless", "--seed", "-1"}, "--seed"},
      {{"--headless", "--seed", "1.5"}, "--seed"},
      {{"--seed", "4"}, "--headless"},
      {{"--headless", "--new-game", "--autoplay", "5"}, "job-select board"},
      {{"--headless", "--new-game", "choose", "--autoplay", "5"}, "job-select board"},
      {{"--fight", "0"}, "1 to 99"},
      {{"--fight", "100"}, "1 to 99"},
      {{"--fight", "deep"}, "deep"},
      {{"--fight", "23", "--new-game", "KNIGHT"}, "without --new-game"},
      {{"--fight", "23", "--continue", "1"}, "without --new-game"},
  };
  for (const Case& c : cases) {
    Options o;
    std::string err;
    EXPECT_FALSE(Parse(c.args, o, err)) << testing::PrintToString(c.args);
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
  }
}

// --new-game without a job, or with "choose", leaves the job to the job-select board.
TEST(Options, ANewGameWithoutAJobIsChosenOnTheBoard) {
  // slot is the value expected after parsing, 0 where --slot is not given. In "--new-game --slot
  // 3" the word after --new-game is another option and must not be taken as the job.
  struct Case {
    std::vector<std::string> args;
    int slot;
  };
  const Case cases[] = {
      {{"--new-game"}, 0},
      {{"--new-game", "choose"}, 0},
      {{"--new-game", "--slot", "3"}, 3},
      {{"--new-game", "choose", "--slot", "4"}, 4},
      {{"--headless", "--new-game", "--frames", "9"}, 0},
  };
  for (const Case& c : cases) {
    Options o;
    std::string err;
    ASSERT_TRUE(Parse(c.args, o, err)) << err;
    EXPECT_TRUE(o.newGameChoose) << c.args.size();
    EXPECT_EQ(o.slot, c.slot);
  }
  Options named;
  std::string err;
  ASSERT_TRUE(Parse({"--new-game", "MONK"}, named, err)) << err;
  EXPECT_FALSE(named.newGameChoose);
}

TEST(Options, JobsByNameOrNumber) {
  // Jobs run from 1 to 20, and 0 is the answer for anything that is not a job, including the
  // numbers just outside the range.
  EXPECT_EQ(JobFromName("1"), 1);
  EXPECT_EQ(JobFromName("20"), 20);
  EXPECT_EQ(JobFromName("knight"), JobFromName("KNIGHT"));
  // Without this the comparison above would also pass if both spellings were unknown and gave 0.
  EXPECT_NE(JobFromName("KNIGHT"), 0);
  EXPECT_EQ(JobFromName("0"), 0);
  EXPECT_EQ(JobFromName("21"), 0);
  EXPECT_EQ(JobFromName("DRAGON"), 0);
  EXPECT_EQ(JobFromName(""), 0);
}

// The options a text names ("--data-dir"; in a manual page written "\-\-data\-dir").
std::set<std::string> OptionNames(std::string text) {
  for (size_t i; (i = text.find("\\-")) != std::string::npos;) text.replace(i, 2, "-");
  std::set<std::string> names;
  static const std::regex option(R"(--[a-z][a-z-]*[a-z])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
    names.insert(it->str());
  return names;
}

// The executable end to end: exit codes and the headless summary line.
TEST(GameExecutable, HeadlessRunsAndReportsWhereItEnded) {
  auto dir = std::filesystem::temp_directory_path() / ("bf_exe_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string data = " --data-dir " + dir.string();
  EXPECT_EQ(RunGame("--version").out, "VER 1.2.1\n");
  EXPECT_EQ(RunGame("--bogus").code, 2);
  EXPECT_EQ(RunGame("--headless --frames 0").code, 2);
  EXPECT_EQ(RunGame("--headless --frames 1 --new-game DRAGON" + data).code, 2);

  GameRun r = RunGame("--headless --frames 30" + data);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("{\"scene\":\"TitleScene\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"frames\":30"), std::string::npos) << r.out;

  // A new run plays the main scene; the script's screenshot is taken and the run is saved.
  std::ofstream(dir / "script.txt") << "0.5 tap 0 0\n1.0 screenshot " << (dir / "shot.png").string() << "\n1.5 quit\n";
  r = RunGame("--headless --seconds 5 --new-game KNIGHT --slot 2 --script " + (dir / "script.txt").string() + data);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"scene\":\"MainScene\",\"state\":\"MAIN_GAME\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"frames\":90"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "brambleflit_2_player.bytes"));
  EXPECT_TRUE(std::filesystem::exists(dir / "log.txt"));
  r = RunGame("--headless --frames 90 --continue 2" + data);
  EXPECT_NE(r.out.find("\"state\":\"MAIN_GAME\""), std::string::npos) << r.out;
  EXPECT_NE(RunGame("--headless --frames 10 --continue 5" + data).code, 0);  // an empty slot

  // Without a job the job-select board comes up; a tap on the monk and on OK start its game.
  r = RunGame("--headless --frames 30 --new-game --slot 1" + data);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("{\"scene\":\"JobSelectScene\""), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "brambleflit_1_player.bytes"));
  std::ofstream(dir / "choose.txt") << "0.5 tap -28 113\n1.0 tap -36 -128\n";
  r = RunGame("--headless --seconds 3 --new-game choose --slot 1 --script " + (dir / "choose.txt").string() + data);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("\"scene\":\"MainScene\""), std::string::npos) << r.out;
  r = RunGame("--dump-save " + (dir / "brambleflit_1_player.bytes").string());
  EXPECT_NE(r.out.find("\"mJobId\": 2,"), std::string::npos) << r.out;

  std::ofstream(dir / "bad.txt") << "0.5 tap 0\n";
  EXPECT_EQ(RunGame("--headless --script " + (dir / "bad.txt").string() + data).code, 2);
  EXPECT_EQ(RunGame("--dump-save " + (dir / "brambleflit_2_player.bytes").string()).code, 0);
  EXPECT_NE(RunGame("--dump-save " + (dir / "nothing.bytes").string()).code, 0);
  std::filesystem::remove_all(dir);
}

// The automatic player end to end: a seeded run repeats exactly; its report says how it went.
TEST(GameExecutable, AutoplayWithASeedRepeatsItsReport) {
  auto dir = std::filesystem::temp_directory_path() / ("bf_auto_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto run = [&](const std::string& sub) {
    std::filesystem::create_directories(dir / sub);
    return RunGame("--headless --new-game KNIGHT --autoplay 3 --seed 11 --data-dir " + (dir / sub).string());
  };
  GameRun a = run("a"), b = run("b");
  ASSERT_EQ(a.code, 0) << a.out;
  ASSERT_EQ(b.code, 0) << b.out;
  auto report = [](const std::string& out) {
    size_t at = out.find("{\"floorsByMinute\"");
    std::string line = at == std::string::npos ? "" : out.substr(at);
    return line.substr(0, line.find(",\"wallSeconds\""));
  };
  EXPECT_FALSE(report(a.out).empty()) << a.out;
  EXPECT_EQ(report(a.out), report(b.out));
  EXPECT_NE(a.out.find("\"wallSeconds\":"), std::string::npos);
  // Three minutes give three samples; the hero has left the camp.
  EXPECT_NE(a.out.find("\"floorsByMinute\":["), std::string::npos);
  EXPECT_EQ(a.out.find("\"floorsByMinute\":[0,0,0]"), std::string::npos) << a.out;
  // Level-ups were spent through the status-point menu, as a player taps them.
  EXPECT_NE(a.out.find("\"pointsSpent\":"), std::string::npos) << a.out;
  EXPECT_EQ(a.out.find("\"pointsSpent\":0,"), std::string::npos) << a.out;
  std::filesystem::remove_all(dir);
}

// The manual page (dist/linux/brambleflit.6) names exactly the options the game takes.
TEST(Options, TheManualPageNamesEveryOptionAndNoOther) {
  std::ifstream in(std::string(BF_SOURCE_DIR) + "/dist/linux/brambleflit.6");
  ASSERT_TRUE(in);
  std::stringstream page;
  page << in.rdbuf();
  const std::set<std::string> usage = OptionNames(UsageText());
  EXPECT_GE(usage.size(), 20u);
  EXPECT_EQ(OptionNames(page.str()), usage);
}

// Assets that are missing or of another version stop the game with one line naming the folder
// and exit code 2, before any window or scene.
TEST(GameExecutable, MissingOrForeignAssetsEndTheRunWithOneLine) {
  auto dir = std::filesystem::temp_directory_path() / ("bf_assets_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "old");
  std::ofstream(dir / "old" / "version") << "0.9.0\n";
  for (const std::string& folder : {(dir / "none").string(), (dir / "old").string()}) {
    SCOPED_TRACE(folder);
    for (const char* mode : {"--headless --frames 5", "--frames 1"}) {
      GameRun r = RunGameStderr(std::string(mode) + " --assets " + folder + " --data-dir " + (dir / "data").string());
      EXPECT_EQ(r.code, 2) << r.out;
      EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
      EXPECT_NE(r.out.find(folder), std::string::npos) << r.out;
    }
  }
  std::filesystem::remove_all(dir);
}

// The window remembers its size between runs in $XDG_CONFIG_HOME/brambleflit/window; a damaged
// file is logged once, never stops the start and is written afresh; --window wins over it.
TEST(GameExecutable, TheWindowRemembersItsSizeAndADamagedFileIsWrittenAfresh) {
  if (!std::getenv("DISPLAY")) {
    if (std::getenv("CI")) FAIL() << "no display for the window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  auto dir = std::filesystem::temp_directory_path() / ("bf_window_exe_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // SDL's video drivers keep allocations for the life of the process that a sanitizer build's
  // leak checker cannot tell from leaks (as in tests/sdl).
  const std::string env = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + dir.string() + " ";
  const std::string data = " --data-dir " + (dir / "data").string();
  const auto file = dir / "brambleflit" / "window";
  auto run = [&](const std::string& args) {
    std::string cmd = env + std::string(BF_BINARY_DIR) + "/bin/brambleflit --frames 3" + args + data + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
  };
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  auto windowLines = [&] {
    const std::string log = read(dir / "data" / "log.txt");
    size_t n = 0;
    for (size_t i = 0; (i = log.find("window settings:", i)) != std::string::npos; ++i) ++n;
    return n;
  };
  ASSERT_EQ(run(" --window 360x640"), 0);
  EXPECT_NE(read(file).find("size 360 640\n"), std::string::npos) << read(file);
  // Remembered: the next start without --window opens at that size and leaves it so.
  ASSERT_EQ(run(""), 0);
  EXPECT_NE(read(file).find("size 360 640\n"), std::string::npos) << read(file);
  // The command line wins.
  ASSERT_EQ(run(" --window 450x800"), 0);
  EXPECT_NE(read(file).find("size 450 800\n"), std::string::npos) << read(file);
  EXPECT_EQ(windowLines(), 0u);
  // Damaged: the game starts with its default size, says so once, and writes a good file.
  std::ofstream(file, std::ios::binary) << "size 450\n\x01\x02garbage";
  ASSERT_EQ(run(""), 0);
  EXPECT_EQ(windowLines(), 1u);
  EXPECT_NE(read(file).find("size 540 960\n"), std::string::npos) << read(file);
  std::filesystem::remove_all(dir);
}
