// Every background picture a floor can ask for is drawn: the wall, ground and decoration of
// every stage, the shop's and the camp's; and the camp props and shop shelves exist.
// The three background lists are shown by "index mod list length", so each list must also be
// long enough that no used index wraps onto another picture.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "data/StageParamMaster.h"
#include "engine/Png.h"

namespace {

struct Sheet {
  const char* resourcePath;
  int cellW, cellH;
};

const Sheet kWall{"Sprites/Bg/bg_wall180x128", 180, 128};
const Sheet kLand{"Sprites/Bg/bg_land180x40", 180, 40};
const Sheet kDeco{"Sprites/Bg/bg_deco180x128", 180, 128};

std::string AssetFile(const char* resourcePath) {
  return std::string(BF_BINARY_DIR) + "/bin/assets/" + resourcePath + ".png";
}

int CellCount(const bf::RgbaImage& img, const Sheet& s) {
  return (img.width / s.cellW) * (img.height / s.cellH);
}

bool CellHasPixels(const bf::RgbaImage& img, const Sheet& s, int index) {
  int cols = img.width / s.cellW;
  if (index < 0 || index >= CellCount(img, s)) return false;
  int x0 = (index % cols) * s.cellW, y0 = (index / cols) * s.cellH;
  for (int y = 0; y < s.cellH; ++y)
    for (int x = 0; x < s.cellW; ++x)
      if (img.pixels[(static_cast<size_t>(y0 + y) * img.width + x0 + x) * 4 + 3] != 0) return true;
  return false;
}

// The indices the floors use: every stage row, the shop (1, 1, 0) and the camp (2, 1, 0).
struct UsedIndices {
  std::set<int> wall{1, 2}, land{1}, deco;
};

UsedIndices CollectUsed() {
  UsedIndices u;
  for (const auto& [boss, stage] : StageParamMaster::GetParamMap()) {
    if (boss == MonsterId::ZERO) continue;
    u.wall.insert(stage.GetWallPicIndex());
    u.land.insert(stage.GetLandPicIndex());
    if (stage.GetDecoPicIndex() != 0) u.deco.insert(stage.GetDecoPicIndex());  // 0 is "none"
  }
  return u;
}

void ExpectDrawn(const Sheet& s, const std::set<int>& used) {
  auto img = bf::LoadPng(AssetFile(s.resourcePath));
  ASSERT_TRUE(img) << "no baked sheet at " << AssetFile(s.resourcePath);
  ASSERT_EQ(img->width % s.cellW, 0) << s.resourcePath;
  ASSERT_EQ(img->height % s.cellH, 0) << s.resourcePath;
  int count = CellCount(*img, s);
  std::ostringstream missing;
  for (int index : used) {
    // Shown as entry (index mod length): a short list would show the wrong picture.
    EXPECT_LT(index, count) << s.resourcePath << ": index " << index << " wraps around a list of " << count;
    if (!CellHasPixels(*img, s, index)) missing << " " << index;
  }
  EXPECT_TRUE(missing.str().empty()) << s.resourcePath << ": undrawn pictures:" << missing.str();
}

TEST(BackgroundArt, EveryWallGroundAndDecorationAFloorUsesIsDrawn) {
  UsedIndices u = CollectUsed();
  ASSERT_GT(u.wall.size(), 2u) << "the stage table seems empty";
  ExpectDrawn(kWall, u.wall);
  ExpectDrawn(kLand, u.land);
  ExpectDrawn(kDeco, u.deco);
}

TEST(BackgroundArt, DecorationNoneIsEmptyAndLeavesTheWallVisible) {
  auto img = bf::LoadPng(AssetFile(kDeco.resourcePath));
  ASSERT_TRUE(img);
  EXPECT_FALSE(CellHasPixels(*img, kDeco, 0)) << "decoration 0 means none";
}

TEST(BackgroundArt, CampPropsAndShelvesAreDrawn) {
  const struct {
    Sheet sheet;
    int cells;
  } cases[] = {{{"Sprites/Unit/camp48x48", 48, 48}, 8}, {{"Sprites/Unit/shelf21x21", 21, 21}, 2}};
  for (const auto& c : cases) {
    auto img = bf::LoadPng(AssetFile(c.sheet.resourcePath));
    ASSERT_TRUE(img) << "no baked sheet at " << AssetFile(c.sheet.resourcePath);
    for (int i = 0; i < c.cells; ++i) EXPECT_TRUE(CellHasPixels(*img, c.sheet, i)) << c.sheet.resourcePath << " #" << i;
  }
}

}  // namespace
