/*
 * Checks how the engine copes with its surroundings: environment variables, the asset folder on
 * disk and a glyph list in text form. The environment and the asset root belong to the whole
 * process, so a test that changes either puts the old value back before it ends. Bad input is
 * expected to give a false result or a picture that is not valid, and for sheets a single log line
 * caught by LogCapture. Standard error is switched off around those calls and on again afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace {
// Sets environment variables for one test and puts them back afterwards.
class EnvGuard {
 public:
  // Leaves the listed variables unset, so the test starts from a known state whatever the shell
  // had exported.
  explicit EnvGuard(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const char* v = std::getenv(n);
      // The value is copied before unsetenv, because the pointer from getenv may not outlive the
      // change. An empty optional means unset, which is kept apart from a variable set to an empty
      // string.
      mSaved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(n);
    }
  }
  ~EnvGuard() {
    for (auto& [n, v] : mSaved) {
      if (v) setenv(n.c_str(), v->c_str(), 1);
      else unsetenv(n.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};
}  // namespace

// LANGUAGE is asked first, then LC_ALL, then LANG. An empty LANGUAGE is passed over, so "" with
// LANG "ja" gives "ja", while LC_ALL "C" does count as set and gives "en" although LANG is
// Japanese. Only the first entry of a list such as "ja:en" is used, and the part from "_" or "@"
// on is dropped.
TEST(Device, LanguageComesFromTheFirstLocaleVariableSet) {
  EnvGuard guard({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
  struct Case { const char* language; const char* lcAll; const char* lang; const char* want; };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "en"},          {nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", "en"}, {"ja:en", nullptr, "en_US.UTF-8", "ja"},
      {nullptr, "C", "ja_JP.UTF-8", "en"},         {"", nullptr, "ja", "ja"},
      {nullptr, nullptr, "de_DE@euro", "de"},
  };
  for (const Case& c : cases) {
    // A null pointer must unset the variable, or the value from the previous row would leak into
    // this one.
    auto set = [](const char* n, const char* v) { if (v) setenv(n, v, 1); else unsetenv(n); };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LANG", c.lang);
    EXPECT_EQ(bf::LanguageFromEnvironment(), c.want) << (c.lang ? c.lang : "-");
  }
  bf::Device d;
  // The environment still holds the last row, "de_DE@euro", so "ja" can only come from the
  // override.
  d.SetLanguageOverride("ja");
  EXPECT_EQ(d.SystemLanguage(), "ja");
}

TEST(Device, DataFolderFollowsXdgThenHome) {
  EnvGuard guard({"XDG_DATA_HOME", "HOME"});
  setenv("HOME", "/home/pat", 1);
  EXPECT_EQ(bf::DefaultDataFolder(), "/home/pat/.local/share/brambleflit");
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(bf::DefaultDataFolder(), "/srv/data/brambleflit");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);  // a relative XDG path is not valid
  EXPECT_EQ(bf::DefaultDataFolder(), "/home/pat/.local/share/brambleflit");
}

// The two requests differ in cell index, 3 and 4, so the single log line is owed once for the
// sheet and not once for each picture.
TEST(Resources, AMissingSheetIsLoggedOnceAndDrawsNothing) {
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  bf::Picture p = bf::Resources::GetPicture("Sprites/Unit/no_such_sheet16x16", 3);
  bf::Resources::GetPicture("Sprites/Unit/no_such_sheet16x16", 4);
  bf::Log::SetStderr(true);
  EXPECT_FALSE(p.Valid());
  int lines = 0;
  // Each comparison adds 0 or 1, which counts only the lines naming this sheet and ignores
  // unrelated ones.
  for (auto& l : cap.Lines()) lines += l.find("no_such_sheet16x16") != std::string::npos;
  EXPECT_EQ(lines, 1);
  bf::Node root("root");
  root.CreateChild("ghost")->AddImage(p);
  bf::Framebuffer fb(8, 8);
  fb.Clear(bf::Color::Black());
  bf::Renderer(fb).DrawTree(root);
  // Every pixel must still hold the clear colour, opaque black with alpha in the lowest byte.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(fb.At(x, y), 0x000000FFu);
}

// The size is the digits on both sides of the final "x": "body21x21" gives 21 by 21. "box" has an
// "x" but no digits and "ax8" lacks a width, so both are refused.
TEST(Resources, CellSizeComesFromTheName) {
  struct Case { const char* path; bool ok; int w, h; };
  const Case cases[] = {{"Sprites/Unit/body21x21", true, 21, 21}, {"Sprites/Ui/icon_petheart_9x8", true, 9, 8},
                        {"Sprites/Ui/font_6x8", true, 6, 8},       {"Fonts/misaki_gothic", false, 0, 0},
                        {"Sprites/x/box", false, 0, 0},            {"Sprites/x/ax8", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(bf::Resources::CellSizeFromName(c.path, w, h), c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.path;
    }
  }
}

TEST(Resources, ABrokenSheetFileIsOneLogLineAndDrawsNothing) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("bf_assets_" + std::to_string(::getpid()));
  fs::create_directories(root / "Sprites");
  const std::string saved = bf::AssetRoot();
  bf::SetAssetRoot(root.string());
  struct Case { const char* name; std::string bytes; };
  // The truncated case needs its length of 20 spelled out, since a plain C string would stop at
  // the first zero byte. It holds the 8-byte PNG signature, the chunk length, the IHDR tag and the
  // width, and ends before the height.
  const Case cases[] = {
      {"empty8x8", ""},
      {"garbage8x8", std::string(300, '\x5a')},
      {"truncated8x8", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08", 20)},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // GetPicture reads them.
    std::ofstream(root / "Sprites" / (std::string(c.name) + ".png"), std::ios::binary) << c.bytes;
    bf::LogCapture cap;
    bf::Log::SetStderr(false);
    bf::Picture p = bf::Resources::GetPicture(std::string("Sprites/") + c.name, 0);
    bf::Resources::GetPicture(std::string("Sprites/") + c.name, 1);  // asked again: no second line
    bf::Log::SetStderr(true);
    EXPECT_FALSE(p.Valid()) << c.name;
    EXPECT_EQ(cap.Lines().size(), 1u) << c.name;
    for (auto& l : cap.Lines()) {
      EXPECT_NE(l.find(c.name), std::string::npos) << l;
      EXPECT_EQ(l.find("missing"), std::string::npos) << "the file is there, only unreadable: " << l;
    }
  }
  bf::SetAssetRoot(saved);
  fs::remove_all(root);
}

// The bad lines cover a code that is not hex, a missing field, a negative number, a 9 where 8 is
// accepted below, a code of 24 hex digits that overflows, and a letter in place of a number.
TEST(Font, ABrokenGlyphListIsRefusedNotFatal) {
  const char* lists[] = {"zz 1 4\n", "41 1\n", "41 -1 4\n", "41 1 9\n", "ffffffffffffffffffffffff 1 4\n", "41 x 4\n"};
  for (const char* list : lists) {
    std::unordered_map<uint32_t, bf::Glyph> glyphs;
    // Starting from true means that a false can only have come from Parse.
    bool ok = true;
    // A good line comes first, so one bad line must refuse the whole list.
    EXPECT_NO_THROW(ok = bf::Font::Parse(std::string("# glyphs\n41 0 4\n") + list, glyphs)) << list;
    EXPECT_FALSE(ok) << list;
  }
  std::unordered_map<uint32_t, bf::Glyph> glyphs;
  EXPECT_TRUE(bf::Font::Parse("# glyphs\n41 0 4\n3042 1 8\n", glyphs));
  EXPECT_EQ(glyphs.size(), 2u);
}
