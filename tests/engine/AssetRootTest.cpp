// Where the game finds its baked assets from its own place, how it tells foreign or missing
// assets, and the address of a shipped page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.h"

namespace fs = std::filesystem;

namespace {
class AssetRoot : public ::testing::Test {
 protected:
  AssetRoot() : dir(fs::temp_directory_path() / ("bf_assetroot_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    saved = bf::AssetRoot();
  }
  ~AssetRoot() override {
    bf::SetAssetRoot(saved);
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string saved;
};
}  // namespace

TEST_F(AssetRoot, ABuildFolderWinsOverThePrefixBesideIt) {
  fs::create_directories(dir / "prefix" / "bin");
  fs::create_directories(dir / "prefix" / "share" / "brambleflit");
  // An installed prefix (or a moved one): bin/../share/brambleflit.
  EXPECT_EQ(fs::path(bf::AssetRootBeside((dir / "prefix" / "bin").string())).lexically_normal(),
            dir / "prefix" / "share" / "brambleflit");
  // A build folder: bin/assets beside the executable.
  fs::create_directories(dir / "prefix" / "bin" / "assets");
  EXPECT_EQ(fs::path(bf::AssetRootBeside((dir / "prefix" / "bin").string())), dir / "prefix" / "bin" / "assets");
  // Neither: the installed place is named, so a message says where the assets belong.
  EXPECT_EQ(fs::path(bf::AssetRootBeside((dir / "bare" / "bin").string())).lexically_normal(),
            dir / "bare" / "share" / "brambleflit");
  // This test runs from the build folder, whose baked assets carry this version.
  EXPECT_EQ(bf::AssetRootProblem(bf::DefaultAssetRoot(), BF_VERSION), "");
}

TEST_F(AssetRoot, MissingOrForeignAssetsAreNamedWithTheirFolder) {
  const std::string root = (dir / "assets").string();
  struct Case {
    const char* what;
    bool folder;
    const char* stamp;  // nullptr: no version file
    const char* says;   // empty: accepted
  };
  const Case cases[] = {
      {"no folder", false, nullptr, "does not exist"},
      {"no version file", true, nullptr, "no version file"},
      {"another version", true, "0.0.1\n", "of version 0.0.1, this game is version 1.2.1"},
      {"an empty stamp", true, "", "of version (none)"},
      {"a newer one", true, "1.2.10", "of version 1.2.10"},
      {"this version", true, "1.2.1\n", ""},
      {"this version without a line end", true, "1.2.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root);
    if (c.folder) fs::create_directories(root);
    if (c.stamp) std::ofstream(root + "/version") << c.stamp;
    const std::string problem = bf::AssetRootProblem(root, "1.2.1");
    if (*c.says == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
      EXPECT_NE(problem.find(root), std::string::npos) << problem;
      EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
  }
}

TEST_F(AssetRoot, APageIsAFileAddressUnderTheAssetFolder) {
  bf::SetAssetRoot((dir / "my games" / "share" / "brambleflit").string());
  EXPECT_EQ(bf::LocalPageFileUrl("help.en.html"),
            "file://" + dir.string() + "/my%20games/share/brambleflit/pages/help.en.html");
  // Only an existing page's address is one the desktop hands to the browser.
  EXPECT_FALSE(bf::IsExistingPageFileUrl(bf::LocalPageFileUrl("help.en.html")));
  fs::create_directories(dir / "my games" / "share" / "brambleflit" / "pages");
  std::ofstream(dir / "my games" / "share" / "brambleflit" / "pages" / "help.en.html") << "<html>";
  std::ofstream(dir / "my games" / "share" / "brambleflit" / "pages" / "run.sh") << "#!/bin/sh";
  EXPECT_TRUE(bf::IsExistingPageFileUrl(bf::LocalPageFileUrl("help.en.html")));
  EXPECT_FALSE(bf::IsExistingPageFileUrl(bf::LocalPageFileUrl("run.sh")));
  EXPECT_FALSE(bf::IsExistingPageFileUrl("file://" + dir.string() + "/my%20games/share/brambleflit/pages/../pages/help.en.html"))
      << "an address with .. in it";
  EXPECT_FALSE(bf::IsExistingPageFileUrl("https://" + bf::LocalPageFileUrl("help.en.html").substr(7)));
  // A relative asset folder (--assets assets) is made absolute: a browser knows no working folder.
  bf::SetAssetRoot("relative/assets");
  EXPECT_EQ(bf::LocalPageFileUrl("privacy.ja.html"),
            "file://" + fs::current_path().string() + "/relative/assets/pages/privacy.ja.html");
}
