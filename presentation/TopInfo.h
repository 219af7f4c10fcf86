#pragma once
// The top information line: floor, play time and level; it also refreshes the battle-rate
// board once per second.
#include <cstdint>
#include <memory>

#include "presentation/BitmapFont.h"

class TopAnalyzeBoard;

class TopInfo {
 public:
  // Heights under the parent (the top group): the strip behind both lines, and this line.
  static constexpr float STRIP_CENTER_Y = 148.0f;
  static constexpr float STRIP_WIDTH = 176.0f;
  static constexpr float STRIP_HEIGHT = 24.0f;
  static constexpr float LINE_Y = 152.0f;

  // Makes the line (and the battle-rate board under it) under `parent`.
  TopInfo(bf::Node* parent, const bf::Node* glyph);
  ~TopInfo();

  bf::Node* ROOT = nullptr;
  std::unique_ptr<TopAnalyzeBoard> TOP_ANALYZE_BOARD;
  std::unique_ptr<BitmapFont> BF_FLOOR, BF_TIME, BF_LEVEL;

  void SetFloorNum(int32_t floor);
  void SetTime(int32_t sec);
  void SetLevel(int32_t level);
  void ClearInfo();
};
