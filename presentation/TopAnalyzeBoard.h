#pragma once
// The battle-rate board at the top: damage, experience and coins per minute, refreshed once
// per second. Each rate carries the per-minute mark ("/m", in Japanese "/ﾌﾝ"), so that the
// coin rate is not read as coins carried. When the row has no room for the full figures, the
// large ones are shown in thousands, millions or billions ("12K"), as few as will make it fit.
#include <cstdint>
#include <memory>

#include "presentation/BitmapFont.h"

class AnalyzeData;

class TopAnalyzeBoard {
 public:
  // The line's height under the parent (the top information group).
  static constexpr float LINE_Y = 142.0f;

  // Makes the three texts under `parent`; glyph: the bitmap-font glyph template.
  TopAnalyzeBoard(bf::Node* parent, const bf::Node* glyph);
  ~TopAnalyzeBoard();

  // The data it shows; when null, the shared data's.
  AnalyzeData* ANALYZE_DATA = nullptr;
  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_DMG_PER_MIN, BF_EXP_PER_MIN, BF_COIN_PER_MIN;
  // The per-minute marks behind the three rates.
  std::unique_ptr<BitmapFont> BF_DMG_UNIT, BF_EXP_UNIT, BF_COIN_UNIT;
  int32_t mCacheDmg = 0, mCacheExp = 0, mCacheCoin = 0;

  void UpdateTopAnalyzeBoardBySec();

 private:
  // Lines the three groups (caption, rate, mark) up from the left: each at its column, pushed
  // right only when the group before it has grown into it.
  // Returns where the row ends.
  float Layout();
  // Shows the three rates, those from `shortFrom` on shortened, and the marks in the language
  // and the kana width given.
  void ShowRates(const AnalyzeData& data, int32_t shortFrom, bool english, bool wideKana);
  std::unique_ptr<BitmapFont> mCaptionDmg, mCaptionExp;
  int32_t mShortFrom = 2147483647;
  bool mUnitWide = true;
  bool mUnitEnglish = true;  // the language the marks are written in
};
