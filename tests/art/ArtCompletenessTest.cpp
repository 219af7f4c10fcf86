// Every picture the game's tables point at exists in the baked sheets: both frames of every
// monster in the sheet of its size, both bodies of every job and the doll's marks, every
// weapon, shield and item, every frame an effect plays, every glyph, every pet count and every
// cell of the interface kit.
// A failure lists what is still undrawn, by name and cell.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/Png.h"
#include "tools/pixbake/ArtCatalog.h"

namespace {

struct SheetCase {
  const char* resourcePath;
  const char* name;
};

const SheetCase kSheets[] = {
    {"Sprites/Unit/monster16x16", "monster16x16"}, {"Sprites/Unit/monster20x20", "monster20x20"},
    {"Sprites/Unit/monster32x32", "monster32x32"}, {"Sprites/Unit/monster40x40", "monster40x40"},
    {"Sprites/Unit/body21x21", "body21x21"},       {"Sprites/Unit/weapon21x21", "weapon21x21"},
    {"Sprites/Unit/shield21x21", "shield21x21"},   {"Sprites/Unit/item21x21", "item21x21"},
    {"Sprites/Unit/effect20x20", "effect20x20"},   {"Sprites/Ui/font_6x8", "font_6x8"},
    {"Sprites/Ui/font_8x9", "font_8x9"},           {"Sprites/Ui/icon_petheart_9x8", "icon_petheart_9x8"},
    {"Sprites/Ui/ui_frame16x16", "ui_frame16x16"}, {"Sprites/Ui/ui_button16x16", "ui_button16x16"},
    {"Sprites/Ui/ui_icon12x12", "ui_icon12x12"},   {"Sprites/Ui/ui_logo160x40", "ui_logo160x40"},
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

std::string AssetFile(const char* resourcePath) {
  return std::string(BF_BINARY_DIR) + "/bin/assets/" + resourcePath + ".png";
}

bool CellHasPixels(const bf::RgbaImage& img, int cw, int ch, int index) {
  int cols = img.width / cw, rows = img.height / ch;
  if (index < 0 || index >= cols * rows) return false;
  int x0 = (index % cols) * cw, y0 = (index / cols) * ch;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if (img.pixels[(static_cast<size_t>(y0 + y) * img.width + x0 + x) * 4 + 3] != 0) return true;
  return false;
}

class ArtCompleteness : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ArtCompleteness, EveryPictureTheTablesUseIsDrawn) {
  const SheetCase& c = GetParam();
  artcat::SheetInfo sheet = artcat::DescribeSheet(c.name);
  auto entries = artcat::Entries(sheet);
  ASSERT_FALSE(entries.empty()) << c.name << ": the catalogue knows no cells of this sheet";

  auto img = bf::LoadPng(AssetFile(c.resourcePath));
  int count = 0;
  if (img) {
    ASSERT_EQ(img->width % sheet.cellW, 0) << c.name << " is not cut into " << sheet.cellW << "-wide cells";
    ASSERT_EQ(img->height % sheet.cellH, 0) << c.name << " is not cut into " << sheet.cellH << "-high cells";
    count = (img->width / sheet.cellW) * (img->height / sheet.cellH);
  }
  std::vector<const artcat::Entry*> missing;
  int required = 0;
  for (const auto& e : entries) {
    if (!e.required) continue;
    ++required;
    if (!img || !CellHasPixels(*img, sheet.cellW, sheet.cellH, e.index)) missing.push_back(&e);
  }
  std::ostringstream msg;
  if (!img) msg << c.name << ": no baked sheet at " << AssetFile(c.resourcePath) << " (no sources yet?)\n";
  msg << c.name << ": " << missing.size() << " of " << required
      << " required pictures are not drawn yet (art still to come, not a code fault)";
  if (!missing.empty()) msg << " (sheet holds " << count << " cells):";
  for (size_t i = 0; i < missing.size(); ++i)
    msg << (i % 8 == 0 ? "\n    " : ", ") << "= " << missing[i]->key << " (#" << missing[i]->index << ")";
  EXPECT_TRUE(missing.empty()) << msg.str();
}

// Two things the tables send to one cell would look alike; the art cannot fix that.
TEST_P(ArtCompleteness, NoTwoRequiredPicturesShareACell) {
  const SheetCase& c = GetParam();
  std::map<int, std::string> seen;
  for (const auto& e : artcat::Entries(artcat::DescribeSheet(c.name))) {
    if (!e.required) continue;
    auto [it, fresh] = seen.emplace(e.index, e.key);
    EXPECT_TRUE(fresh) << c.name << ": '" << e.key << "' and '" << it->second << "' both use cell " << e.index;
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ArtCompleteness, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The catalogue itself: the counts of cells each table needs.
TEST(ArtCatalog, CellsPerSheet) {
  struct Case {
    const char* sheet;
    size_t required;
  };
  const Case cases[] = {
      {"monster16x16", 49 * 2}, {"monster20x20", 68 * 2}, {"monster32x32", 52 * 2}, {"monster40x40", 12 * 2},
      {"body21x21", 20 * 2 + 4}, {"weapon21x21", 103},     {"shield21x21", 56},      {"item21x21", 11},
      // Seventeen effects, three pictures each except SLASH_LINE, which plays only its first.
      {"effect20x20", 16 * 3 + 1}, {"font_6x8", 160},      {"icon_petheart_9x8", 7},
      {"ui_frame16x16", 8},        {"ui_button16x16", 11}, {"ui_icon12x12", 32},     {"ui_logo160x40", 2},
  };
  for (const auto& c : cases) {
    size_t n = 0;
    for (const auto& e : artcat::Entries(artcat::DescribeSheet(c.sheet))) n += e.required ? 1 : 0;
    EXPECT_EQ(n, c.required) << c.sheet;
  }
}

}  // namespace
