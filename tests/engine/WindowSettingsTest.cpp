// The window's remembered size, place and fullscreen state: the file read and written, every
// kind of damage ignored with one log line, and a size fitted to the screen there is now.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/WindowSettings.h"

namespace fs = std::filesystem;

namespace {
// Each test gets its own fixture, so the folder is emptied around every test and no test reads a
// file another one left.
class WindowSettings : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder. The
  // folder is removed but not made, so a test starts with no settings file at all.
  WindowSettings() : dir(fs::temp_directory_path() / ("bf_window_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    bf::Log::SetStderr(false);
  }
  ~WindowSettings() override {
    // The setting outlives the fixture, so it is put back for the tests that follow in this
    // process.
    bf::Log::SetStderr(true);
    fs::remove_all(dir);
  }
  std::string File() const { return (dir / "brambleflit" / "window").string(); }
  void Write(const std::string& bytes) {
    fs::create_directories(dir / "brambleflit");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // bytes are in the file before a load reads it.
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  fs::path dir;
};
}  // namespace

TEST_F(WindowSettings, WhatIsWrittenIsReadBackAndAFirstStartHasNothing) {
  bf::LogCapture log;
  // This has to come before the first save, while neither the file nor its folder exists.
  EXPECT_FALSE(bf::LoadWindowPlacement(File()));
  EXPECT_TRUE(log.Lines().empty()) << "a first start is not a fault";
  for (const bf::WindowPlacement& p : {bf::WindowPlacement{360, 640, true, -20, 35, false},
                                       bf::WindowPlacement{540, 960, false, 0, 0, true}}) {
    ASSERT_TRUE(bf::SaveWindowPlacement(File(), p));  // makes the folder too
    auto back = bf::LoadWindowPlacement(File());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, p.width);
    EXPECT_EQ(back->height, p.height);
    EXPECT_EQ(back->hasPosition, p.hasPosition);
    // Without a stored position x and y carry no meaning, so they are compared only when the flag
    // is set.
    if (p.hasPosition) {
      EXPECT_EQ(std::pair(back->x, back->y), std::pair(p.x, p.y));
    }
    EXPECT_EQ(back->fullscreen, p.fullscreen);
  }
  EXPECT_FALSE(fs::exists(File() + ".tmp"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowSettings, ADamagedFileIsIgnoredWithOneLineAndWrittenAfresh) {
  // The bytes are std::string because the garbage case holds NULs and needs its explicit length of
  // 11. The last case starts with a valid size line and goes on with a comment, 13 + 5000 bytes,
  // so only its length can get it refused.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"only a comment", "# nothing\n"},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
      {"words for numbers", "size wide tall\n"},
      {"a size of zero", "size 0 960\n"},
      {"a size too large", "size 540 99999\n"},
      {"a cut-off line", "size 540\n"},
      {"trailing junk", "size 540 960 x\n"},
      {"a number with junk", "size 540px 960\n"},
      {"fullscreen of 2", "size 540 960\nfullscreen 2\n"},
      {"an unknown key", "size 540 960\ncolour red\n"},
      {"a size twice", "size 540 960\nsize 360 640\n"},
      {"a position far away", "size 540 960\nposition 99999999 0\n"},
      {"too large a file", "size 540 960\n" + std::string(5000, '#')},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    Write(bytes);
    // A new capture for each case, so the count below covers this one load.
    bf::LogCapture log;
    EXPECT_FALSE(bf::LoadWindowPlacement(File()));
    // This is an ASSERT because the next check indexes the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(File()), std::string::npos) << log.Lines()[0];
    // The close writes a good file over it.
    ASSERT_TRUE(bf::SaveWindowPlacement(File(), {540, 960, false, 0, 0, false}));
    EXPECT_TRUE(bf::LoadWindowPlacement(File()));
  }
  // A folder where the file should be: nothing to read, and the close says it cannot write.
  fs::remove_all(dir);
  // This makes a folder at the file's own path, so it can be neither read as a file nor replaced
  // by one.
  fs::create_directories(File());
  bf::LogCapture log;
  EXPECT_FALSE(bf::LoadWindowPlacement(File()));
  EXPECT_FALSE(bf::SaveWindowPlacement(File(), {540, 960, false, 0, 0, false}));
  EXPECT_TRUE(log.Contains("window settings: cannot write"));
}

TEST_F(WindowSettings, TheFileLiveInTheUsersConfigurationFolder) {
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards the
  // pointer only tells whether the variable was set.
  const std::string keep = savedXdg ? savedXdg : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/conf", 1);
  EXPECT_EQ(bf::DefaultWindowSettingsPath(), "/tmp/conf/brambleflit/window");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/root", 1);
  EXPECT_EQ(bf::DefaultConfigFolder(), std::string(::getenv("HOME")) + "/.config/brambleflit");
  // The environment belongs to the whole process. A variable that was unset is unset again, not
  // left empty.
  if (savedXdg) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(WindowSettings, ASizeThatNoLongerFitsBecomesTheLargestWholeScaleThatDoes) {
  struct Case {
    const char* what;
    bf::WindowPlacement in;
    int screenW, screenH;
    int w, h;
    bool keepsPosition;
  };
  // For the laptop, 728 / 320 gives 2 whole scales, so 360 x 640, and at 10, 10 that size fits, so
  // the position stays. On 170 x 300 not even one scale fits, and one scale is still the least. In
  // the last case 1800 + 540 passes 1920, so the position is dropped and the size kept.
  const Case cases[] = {
      {"fits", {540, 960, true, 10, 10, false}, 1920, 1080, 540, 960, true},
      {"an odd size that fits stays", {500, 700, false, 0, 0, false}, 1920, 1080, 500, 700, false},
      {"too tall for a laptop", {720, 1280, true, 10, 10, false}, 1366, 728, 360, 640, true},
      {"too wide", {2000, 960, false, 0, 0, false}, 1920, 1080, 540, 960, false},
      {"smaller than one scale", {540, 960, false, 0, 0, false}, 170, 300, 180, 320, false},
      {"off the screen's edge", {540, 960, true, 1800, 10, false}, 1920, 1080, 540, 960, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The screen's usable area starts at 0, 0 here, and one scale is 180 x 320.
    const bf::WindowPlacement out = bf::FitToScreen(c.in, 0, 0, c.screenW, c.screenH, 180, 320);
    EXPECT_EQ(out.width, c.w);
    EXPECT_EQ(out.height, c.h);
    EXPECT_EQ(out.hasPosition, c.keepsPosition);
  }
}
