#pragma once
// The two bitmap-font glyph sheets and their wide-kana sheets, loaded on first use and kept
// for the run.
#include <cstdint>

#include "engine/Resources.h"

struct UiSpriteMaster {
  static constexpr const char* FONT_6X8_PATH = "Sprites/Ui/font_6x8";
  static constexpr const char* FONT_8X9_PATH = "Sprites/Ui/font_8x9";
  // The wide kana of each sheet (presentation/WideKana.h).
  static constexpr const char* KANA_6X8_PATH = "Sprites/Ui/font_kana_8x8";
  static constexpr const char* KANA_8X9_PATH = "Sprites/Ui/font_kana_10x10";

  // The whole sheet; nullptr when it cannot be loaded.
  static const bf::Sheet* GetFont6x8SpriteArray();
  static const bf::Sheet* GetFont8x9SpriteArray();
  // One glyph; an index outside the sheet gives glyph 0, a missing sheet an empty picture.
  static bf::Picture GetFont6x8Sprite(int32_t index);
  static bf::Picture GetFont8x9Sprite(int32_t index);
  // The wide-kana sheet beside a glyph sheet (FONT_8X9 when `font8x9`); nullptr when missing.
  static const bf::Sheet* GetKanaSpriteArray(bool font8x9);
};
