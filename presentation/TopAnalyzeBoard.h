#pragma once
// The battle-rate board at the top: damage, experience and coins per minute, refreshed once
// per second.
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
  int32_t mCacheDmg = 0, mCacheExp = 0, mCacheCoin = 0;

  void UpdateTopAnalyzeBoardBySec();

 private:
  std::unique_ptr<BitmapFont> mCaptionDmg, mCaptionExp;
};
