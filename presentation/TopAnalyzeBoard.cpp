/*
 * Shows three rates in one line and refreshes them when UpdateTopAnalyzeBoardBySec is called. That
 * call first lets the analysis data work out its averages, then compares each with the value last
 * shown and rewrites the labels that differ. The object has no timer of its own, so its owner has
 * to make the call each second.
 */
#include "presentation/TopAnalyzeBoard.h"

#include <string>

#include "battle/AnalyzeData.h"
#include "presentation/InlineText.h"
#include "save/Global.h"

namespace {

const bf::Color kCaptionColor = bf::Color::Rgb255(164, 164, 196);
const bf::Color kRateColor = bf::Color::Rgb255(244, 244, 240);
const bf::Color kCoinColor = bf::Color::Rgb255(247, 216, 74);

// Makes a left-aligned label at height 0 of the parent, so a growing number extends to the right,
// towards the next caption. The caller owns the label.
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
  mCaptionDmg = Text(ROOT, "TXT_DMG", -82, glyph, "DMG", kCaptionColor);
  BF_DMG_PER_MIN = Text(ROOT, "BF_DMG_PER_MIN", -63, glyph, "0", kRateColor);
  mCaptionExp = Text(ROOT, "TXT_EXP", -21, glyph, "EXP", kCaptionColor);
  BF_EXP_PER_MIN = Text(ROOT, "BF_EXP_PER_MIN", -2, glyph, "0", kRateColor);
  BF_COIN_PER_MIN = Text(ROOT, "BF_COIN_PER_MIN", 40, glyph, "a0", kCoinColor);
  // The rates change every second: each line keeps glyphs for a 32-bit number (and the mark).
  BF_DMG_PER_MIN->ReserveGlyphs(11);
  // "-2147483648" has 11 characters; the coin line below reserves one more for its leading mark.
  BF_EXP_PER_MIN->ReserveGlyphs(11);
  BF_COIN_PER_MIN->ReserveGlyphs(12);
}

TopAnalyzeBoard::~TopAnalyzeBoard() = default;

void TopAnalyzeBoard::UpdateTopAnalyzeBoardBySec() {
  // A set ANALYZE_DATA takes precedence over the shared data. The reference matters:
  // DoAnalyzeDatas has to work on that object, not on a copy.
  AnalyzeData& data = ANALYZE_DATA ? *ANALYZE_DATA : Global::Instance().GetShareData().mAnalyzeData;
  // Runs before the averages are read, so the comparisons below see this call's results.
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
  if (data.GetCoinAverage() != mCacheCoin) {
    mCacheCoin = data.GetCoinAverage();
    // The whole text is replaced, so the mark has to be written again: 120 gives "a120".
    BF_COIN_PER_MIN->UpdateString(ShortText("a").AppendInt(mCacheCoin).View());
  }
}
