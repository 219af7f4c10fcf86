#pragma once
// A text object that shows one line as a row of glyph images of a bitmap-font sheet. Each
// glyph is a copy of a template image node, made a child of the text object. A line with
// WIDE_KANA draws half-width kana with the full-width katakana of the wide-kana sheets, a
// voicing mark after one folded into its glyph (the mark's own image then shows a blank and
// takes no room); see presentation/WideKana.h. A line that keeps
// glyphs (ReserveGlyphs) makes its glyph nodes once and hides the spare ones when its text gets
// shorter, so a text that changes every second or every hit makes nothing once it has shown its
// longest text.
#include <cstdint>
#include <string>
#include <string_view>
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
  bool WIDE_KANA = false;

  bool mInitFlg = false;
  std::vector<bf::Node*> mImageList;
  float mOpacity = 1.0f;
  bf::Color mColor = bf::Color::White();
  float mFontWidth = 8.0f;
  float mFontHeight = 10.0f;
  float mIntervalX = 7.0f;

  // Rebuilds the line: one glyph image per character, placed by the alignment. A line that
  // keeps glyphs reuses the ones it has (and hides the rest) rather than making new ones.
  void InitString(const std::string& str, ALIGN align);
  void InitString(std::string_view str, ALIGN align);
  void InitString(const char* str, ALIGN align) { InitString(std::string_view(str), align); }
  // Same length as now: only the pictures change. Otherwise the line is rebuilt.
  void UpdateString(const std::string& str);
  void UpdateString(std::string_view str);
  void UpdateString(const char* str) { UpdateString(std::string_view(str)); }
  // From now on the line keeps its glyph nodes, and has at least `count` of them made now
  // (hidden until a text needs them). The glyphs the line shows stay the children of the text
  // object in their order; the spare ones follow them, hidden.
  void ReserveGlyphs(int32_t count);
  bool KeepsGlyphs() const { return mKeepGlyphs; }
  // The width the line takes: the advances of its characters (a wide kana takes two letters'
  // room and more, a mark folded into it none).
  float Width() const;
  void SetOpacity(float opacity);
  // Colour of every glyph; its opacity stays mOpacity.
  void SetColor(bf::Color col);

 private:
  static bf::Picture GetSprite(TYPE fontType, char32_t ch);
  // Where and how each character of a text is drawn with the current glyph box.
  struct Slot {
    char32_t ch = 0;
    float advance = 0.0f;
    bf::Picture picture;
    bf::Vec2 position, size;
  };
  // Fills mSlots (kept, so that a line redrawn every frame allocates nothing).
  void Layout(std::string_view str);
  std::vector<Slot> mSlots;
  // Makes one more glyph node (hidden) under the text object.
  bf::Node* MakeGlyph();
  // Removes every child of the text object but the template.
  void DropGlyphs();

  // Every glyph node this line made and still has under mTextObject, those shown first.
  std::vector<bf::Node*> mGlyphs;
  // Where mGlyphs were made, and from which template: a line moved to another text object or
  // template starts over.
  bf::Node* mGlyphsParent = nullptr;
  const bf::Node* mGlyphsTemplate = nullptr;
  bool mKeepGlyphs = false;
};
