#include "presentation/TopInfo.h"

#include <string>

#include "engine/Resources.h"
#include "presentation/InlineText.h"
#include "presentation/MyStringUtil.h"
#include "presentation/TopAnalyzeBoard.h"
#include "presentation/UiKit.h"

namespace {

const bf::Color kFloorColor = bf::Color::Rgb255(247, 216, 74);
const bf::Color kTimeColor = bf::Color::Rgb255(244, 244, 240);
const bf::Color kLevelColor = bf::Color::Rgb255(150, 226, 138);
constexpr int32_t kLongestText = 12;

std::unique_ptr<BitmapFont> Text(bf::Node* parent, const char* name, float x, const bf::Node* glyph,
                                 BitmapFont::ALIGN align, bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = {x, TopInfo::LINE_Y};
  auto f = std::make_unique<BitmapFont>(n, glyph, BitmapFont::FONT_6X8);
  f->SetColor(color);
  f->InitString("", align);
  // The texts change every second and every floor: the line keeps glyphs for the longest
  // (a 32-bit number and its marks).
  f->ReserveGlyphs(kLongestText);
  return f;
}

}  // namespace

TopInfo::TopInfo(bf::Node* parent, const bf::Node* glyph) : ROOT(parent->CreateChild("TOP_INFO")) {
  bf::Node* strip = ROOT->CreateChild("IMG_TOP_STRIP");
  strip->position = {0, STRIP_CENTER_Y};
  bf::ImageComponent& img = strip->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_HUD));
  UiKit::ApplySlice(img, UiKit::FRAME_THIN_SLICE);
  img.size = {STRIP_WIDTH, STRIP_HEIGHT};

  // Floor at the left, play time in the middle, level at the right.
  BF_FLOOR = Text(ROOT, "BF_FLOOR", -82, glyph, BitmapFont::LEFT, kFloorColor);
  BF_TIME = Text(ROOT, "BF_TIME", 0, glyph, BitmapFont::CENTER, kTimeColor);
  BF_LEVEL = Text(ROOT, "BF_LEVEL", 82, glyph, BitmapFont::RIGHT, kLevelColor);
  TOP_ANALYZE_BOARD = std::make_unique<TopAnalyzeBoard>(ROOT, glyph);
}

TopInfo::~TopInfo() = default;

void TopInfo::SetFloorNum(int32_t floor) {
  // The camp, floor 0, reads "1F"; the floors below it "B1F", "B2F", ...
  ShortText t;
  if (floor <= 0) t.AppendInt(1 - floor).Append('F');
  else t.Append('B').AppendInt(floor).Append('F');
  BF_FLOOR->UpdateString(t.View());
}

void TopInfo::SetTime(int32_t sec) {
  ShortText t;
  MyStringUtil::CreateTimeStr(sec, true, t);
  BF_TIME->UpdateString(t.View());
  TOP_ANALYZE_BOARD->UpdateTopAnalyzeBoardBySec();
}

void TopInfo::SetLevel(int32_t level) { BF_LEVEL->UpdateString(ShortText("Lv").AppendInt(level).View()); }

void TopInfo::ClearInfo() {
  BF_FLOOR->UpdateString("");
  BF_TIME->UpdateString("");
  BF_LEVEL->UpdateString("");
}
