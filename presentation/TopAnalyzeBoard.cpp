#include "presentation/TopAnalyzeBoard.h"

#include <algorithm>
#include <string>

#include "battle/AnalyzeData.h"
#include "presentation/InlineText.h"
#include "save/Global.h"

namespace {

const bf::Color kCaptionColor = bf::Color::Rgb255(164, 164, 196);
const bf::Color kRateColor = bf::Color::Rgb255(244, 244, 240);
const bf::Color kCoinColor = bf::Color::Rgb255(247, 216, 74);

// The three groups' columns (each group's left end) and the gaps in a group.
constexpr float kDmgX = -82.0f;
constexpr float kExpX = -27.0f;
constexpr float kCoinX = 32.0f;
constexpr float kCaptionGap = 4.0f;  // caption to rate
constexpr float kUnitGap = 1.0f;     // rate to its mark
constexpr float kGroupGap = 5.0f;

const char* UnitText(bool english) { return english ? "/m" : "/ﾌﾝ"; }

std::unique_ptr<BitmapFont> Text(bf::Node* parent, const char* name, float x, const bf::Node* glyph,
                                 const std::string& text, bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = {x, 0};
  auto f = std::make_unique<BitmapFont>(n, glyph, BitmapFont::FONT_6X8);
  f->SetColor(color);
  f->InitString(text, BitmapFont::LEFT);
  return f;
}

}  // namespace

TopAnalyzeBoard::TopAnalyzeBoard(bf::Node* parent, const bf::Node* glyph)
    : ROOT(parent->CreateChild("TOP_ANALYZE_BOARD")) {
  ROOT->position = {0, LINE_Y};
  // Three rates side by side: damage, experience, coins (the coin text carries its own mark).
  mCaptionDmg = Text(ROOT, "TXT_DMG", kDmgX, glyph, "DMG", kCaptionColor);
  BF_DMG_PER_MIN = Text(ROOT, "BF_DMG_PER_MIN", 0, glyph, "0", kRateColor);
  mCaptionExp = Text(ROOT, "TXT_EXP", kExpX, glyph, "EXP", kCaptionColor);
  BF_EXP_PER_MIN = Text(ROOT, "BF_EXP_PER_MIN", 0, glyph, "0", kRateColor);
  BF_COIN_PER_MIN = Text(ROOT, "BF_COIN_PER_MIN", kCoinX, glyph, "a0", kCoinColor);
  mUnitEnglish = Global::Instance().IsEnglish();
  const char* unit = UnitText(mUnitEnglish);
  BF_DMG_UNIT = Text(ROOT, "BF_DMG_UNIT", 0, glyph, unit, kCaptionColor);
  BF_EXP_UNIT = Text(ROOT, "BF_EXP_UNIT", 0, glyph, unit, kCaptionColor);
  BF_COIN_UNIT = Text(ROOT, "BF_COIN_UNIT", 0, glyph, unit, kCaptionColor);
  for (BitmapFont* f : {BF_DMG_UNIT.get(), BF_EXP_UNIT.get(), BF_COIN_UNIT.get()}) f->ReserveGlyphs(3);
  // The rates change every second: each line keeps glyphs for a 32-bit number (and the mark).
  BF_DMG_PER_MIN->ReserveGlyphs(11);
  BF_EXP_PER_MIN->ReserveGlyphs(11);
  BF_COIN_PER_MIN->ReserveGlyphs(12);
  Layout();
}

void TopAnalyzeBoard::Layout() {
  // A line's width in units: one glyph step a character.
  auto width = [](const BitmapFont& f) { return f.mIntervalX * static_cast<float>(f.mImageList.size()); };
  auto place = [](BitmapFont& f, float x) {
    if (f.mTextObject) f.mTextObject->position.x = x;
  };
  float x = kDmgX;
  place(*mCaptionDmg, x);
  x += width(*mCaptionDmg) + kCaptionGap;
  place(*BF_DMG_PER_MIN, x);
  x += width(*BF_DMG_PER_MIN) + kUnitGap;
  place(*BF_DMG_UNIT, x);
  x = std::max(kExpX, x + width(*BF_DMG_UNIT) + kGroupGap);
  place(*mCaptionExp, x);
  x += width(*mCaptionExp) + kCaptionGap;
  place(*BF_EXP_PER_MIN, x);
  x += width(*BF_EXP_PER_MIN) + kUnitGap;
  place(*BF_EXP_UNIT, x);
  x = std::max(kCoinX, x + width(*BF_EXP_UNIT) + kGroupGap);
  place(*BF_COIN_PER_MIN, x);
  x += width(*BF_COIN_PER_MIN) + kUnitGap;
  place(*BF_COIN_UNIT, x);
}

TopAnalyzeBoard::~TopAnalyzeBoard() = default;

void TopAnalyzeBoard::UpdateTopAnalyzeBoardBySec() {
  AnalyzeData& data = ANALYZE_DATA ? *ANALYZE_DATA : Global::Instance().GetShareData().mAnalyzeData;
  data.DoAnalyzeDatas();
  // A text is only rebuilt when its rate changed.
  if (data.GetDmgAverage() != mCacheDmg) {
    mCacheDmg = data.GetDmgAverage();
    BF_DMG_PER_MIN->UpdateString(ShortText().AppendInt(mCacheDmg).View());
  }
  if (data.GetExpAverage() != mCacheExp) {
    mCacheExp = data.GetExpAverage();
    BF_EXP_PER_MIN->UpdateString(ShortText().AppendInt(mCacheExp).View());
  }
  if (Global::Instance().IsEnglish() != mUnitEnglish) {
    mUnitEnglish = !mUnitEnglish;
    for (BitmapFont* f : {BF_DMG_UNIT.get(), BF_EXP_UNIT.get(), BF_COIN_UNIT.get()})
      f->UpdateString(std::string_view(UnitText(mUnitEnglish)));
  }
  if (data.GetCoinAverage() != mCacheCoin) {
    mCacheCoin = data.GetCoinAverage();
    BF_COIN_PER_MIN->UpdateString(ShortText("a").AppendInt(mCacheCoin).View());
  }
  Layout();
}
