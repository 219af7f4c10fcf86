#pragma once
// A text object that shows one line as a row of glyph images of a bitmap-font sheet. Each
// glyph is a copy of a template image node, made a child of the text object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"

class BitmapFont {
 public:
  enum TYPE : int32_t { FONT_6X8 = 0, FONT_8X9 = 1 };
  enum ALIGN : int32_t { ZERO = 0, LEFT = 1, CENTER = 2, RIGHT = 3 };

  // textObject: the node the glyphs are put under; glyphTemplate: the image node copied for
  // each character (it should not be a child of textObject; if it is, it is left in place).
  // A non-empty defaultText is shown at once.
  BitmapFont(bf::Node* textObject, const bf::Node* glyphTemplate, TYPE fontType = FONT_8X9,
             std::string defaultText = "", ALIGN align = LEFT);

  // Set in the scene.
  bf::Node* mTextObject = nullptr;
  const bf::Node* IMG_GLYPH = nullptr;
  TYPE FONT_TYPE = FONT_8X9;
  ALIGN FONT_ALIGN = LEFT;
  std::string DEFAULT_TEXT;

  bool mInitFlg = false;
  std::vector<bf::Node*> mImageList;
  float mOpacity = 1.0f;
  bf::Color mColor = bf::Color::White();
  float mFontWidth = 8.0f;
  float mFontHeight = 10.0f;
  float mIntervalX = 7.0f;

  // Rebuilds the line: one glyph image per character, placed by the alignment.
  void InitString(const std::string& str, ALIGN align);
  // Same length as now: only the pictures change. Otherwise the line is rebuilt.
  void UpdateString(const std::string& str);
  void SetOpacity(float opacity);
  // Colour of every glyph; its opacity stays mOpacity.
  void SetColor(bf::Color col);

 private:
  static bf::Picture GetSprite(TYPE fontType, char32_t ch);
};
