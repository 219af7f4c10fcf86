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
constexpr float kCaptionGap = 3.0f;  // caption to rate
constexpr float kUnitGap = 0.0f;     // rate to its mark (the rate's last glyph ends in a blank column)
constexpr float kGroupGap = 3.0f;
// The row ends inside the board's frame.
constexpr float kRowEnd = 84.0f;

// A rate as shown: in full, or, from `shortFrom` on, in thousands, millions or billions
// ("12K", "3M").
ShortText RateText(int32_t v, int32_t shortFrom) {
  ShortText t;
  if (v < shortFrom || v < 1000) return t.AppendInt(v);
  if (v < 1000000) return t.AppendInt(v / 1000).Append('K');
  if (v < 1000000000) return t.AppendInt(v / 1000000).Append('M');
  return t.AppendInt(v / 1000000000).Append('G');
}

// The forms the row tries in turn until it fits: the figures in full, then ever more of them
// shortened, and last the narrow kana for the Japanese mark.
struct RowForm {
  int32_t shortFrom;
  bool wideKana;
};
constexpr RowForm kRowForms[] = {
    {2147483647, true}, {100000, true}, {10000, true}, {1000, true}, {1000, false}};

const char* UnitText(bool english) { return english ? "/m" : "/ﾌﾝ"; }

std::unique_ptr<BitmapFont> Text(bf::Node* parent, const char* name, float x, const bf::Node* glyph,
                                 const std::string& text, bf::Color color, bool wideKana = false) {
  bf::Node* n = parent->CreateChild(name);
  n->position = {x, 0};
  auto f = std::make_unique<BitmapFont>(n, glyph, BitmapFont::FONT_6X8);
  f->WIDE_KANA = wideKana;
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
  // The Japanese mark is written in half-width kana and drawn with the wide ones.
  BF_DMG_UNIT = Text(ROOT, "BF_DMG_UNIT", 0, glyph, unit, kCaptionColor, true);
  BF_EXP_UNIT = Text(ROOT, "BF_EXP_UNIT", 0, glyph, unit, kCaptionColor, true);
  BF_COIN_UNIT = Text(ROOT, "BF_COIN_UNIT", 0, glyph, unit, kCaptionColor, true);
  for (BitmapFont* f : {BF_DMG_UNIT.get(), BF_EXP_UNIT.get(), BF_COIN_UNIT.get()}) f->ReserveGlyphs(3);
  // The rates change every second: each line keeps glyphs for a 32-bit number (and the mark).
  BF_DMG_PER_MIN->ReserveGlyphs(11);
  BF_EXP_PER_MIN->ReserveGlyphs(11);
  BF_COIN_PER_MIN->ReserveGlyphs(12);
  Layout();
}

float TopAnalyzeBoard::Layout() {
  // A line's width in units: its characters' steps (a wide kana takes more than a letter).
  auto width = [](const BitmapFont& f) { return f.Width(); };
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
  return x + width(*BF_COIN_UNIT);
}

TopAnalyzeBoard::~TopAnalyzeBoard() = default;

void TopAnalyzeBoard::UpdateTopAnalyzeBoardBySec() {
  AnalyzeData& data = ANALYZE_DATA ? *ANALYZE_DATA : Global::Instance().GetShareData().mAnalyzeData;
  data.DoAnalyzeDatas();
  const bool english = Global::Instance().IsEnglish();
  for (const RowForm& form : kRowForms) {
    ShowRates(data, form.shortFrom, english, form.wideKana);
    if (Layout() <= kRowEnd) break;
  }
}

void TopAnalyzeBoard::ShowRates(const AnalyzeData& data, int32_t shortFrom, bool english, bool wideKana) {
  // A text is only rebuilt when what it shows changed.
  if (english != mUnitEnglish || wideKana != mUnitWide) {
    mUnitEnglish = english;
    mUnitWide = wideKana;
    for (BitmapFont* f : {BF_DMG_UNIT.get(), BF_EXP_UNIT.get(), BF_COIN_UNIT.get()}) {
      f->WIDE_KANA = wideKana;
      f->InitString(UnitText(english), BitmapFont::LEFT);
    }
  }
  const bool formChanged = shortFrom != mShortFrom;
  mShortFrom = shortFrom;
  if (formChanged || data.GetDmgAverage() != mCacheDmg) {
    mCacheDmg = data.GetDmgAverage();
    BF_DMG_PER_MIN->UpdateString(RateText(mCacheDmg, shortFrom).View());
  }
  if (formChanged || data.GetExpAverage() != mCacheExp) {
    mCacheExp = data.GetExpAverage();
    BF_EXP_PER_MIN->UpdateString(RateText(mCacheExp, shortFrom).View());
  }
  if (formChanged || data.GetCoinAverage() != mCacheCoin) {
    mCacheCoin = data.GetCoinAverage();
    BF_COIN_PER_MIN->UpdateString(ShortText("a").Append(RateText(mCacheCoin, shortFrom).View()).View());
  }
}
