#include "presentation/BitmapFont.h"

#include "presentation/AsciiMaster.h"
#include "presentation/UiSpriteMaster.h"
#include "presentation/WideKana.h"

namespace {

// The next character of UTF-8 text from byte `i` on; `i` moves past it. A broken byte is one
// character with no glyph.
char32_t NextChar(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte give the sequence length; a stray continuation byte gives 0.
  // For example EF BD B1 has length 3 and decodes to 0xF000 + 0xF40 + 0x31 = U+FF71.
  size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // Tested before the following bytes are read, so a sequence cut off at the end is not read past
  // the view. Skipping one byte keeps the callers' loops moving.
  if (len == 0 || i + len > s.size()) {
    ++i;
    return U'\uFFFD';
  }
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (size_t j = 1; j < len; ++j) c = (c << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
  i += len;
  return c;
}

// Counts with the same decoder as the layout, so broken bytes count as characters too and both
// agree on the number of glyphs.
size_t CountChars(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) NextChar(s, i);
  return n;
}

}  // namespace

BitmapFont::BitmapFont(bf::Node* textObject, const bf::Node* glyphTemplate, TYPE fontType, std::string defaultText,
                       ALIGN align)
    : mTextObject(textObject), IMG_GLYPH(glyphTemplate), FONT_TYPE(fontType), FONT_ALIGN(align),
      DEFAULT_TEXT(std::move(defaultText)) {
  if (!DEFAULT_TEXT.empty()) InitString(DEFAULT_TEXT, FONT_ALIGN);
}

bf::Picture BitmapFont::GetSprite(TYPE fontType, char32_t ch) {
  int32_t index = AsciiMaster::GetCodeIndex(ch);
  if (index < 0) index = 31;  // "?"
  const bf::Sheet* sheet =
      fontType == FONT_8X9 ? UiSpriteMaster::GetFont8x9SpriteArray() : UiSpriteMaster::GetFont6x8SpriteArray();
  if (!sheet) return {};
  // A number past the sheet's end falls back to glyph 0, the space (32 - 32).
  if (index >= sheet->Count()) index = 0;
  return fontType == FONT_8X9 ? UiSpriteMaster::GetFont8x9Sprite(index) : UiSpriteMaster::GetFont6x8Sprite(index);
}

void BitmapFont::Layout(std::string_view str) {
  std::vector<Slot>& slots = mSlots;
  slots.resize(CountChars(str));
  for (size_t i = 0, at = 0; i < slots.size(); ++i) slots[i].ch = NextChar(str, at);
  const bool big = FONT_TYPE == FONT_8X9;
  const bf::Sheet* kana = WIDE_KANA ? UiSpriteMaster::GetKanaSpriteArray(big) : nullptr;
  // A wide kana stands where a letter would, its dots starting with the letter's and ending
  // a column short of the next character's; outlined ones share their top row with the letters.
  const float a = mIntervalX;
  const float kanaAdvance = a + 4.0f;
  const bf::Vec2 kanaSize = kana ? bf::Vec2{static_cast<float>(kana->cellW), static_cast<float>(kana->cellH)}
                                 : bf::Vec2{};
  const bf::Vec2 kanaShift{2.0f, big ? -0.5f : 0.0f};
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    s.size = {mFontWidth, mFontHeight};
    s.position = {0.0f, 0.0f};
    s.advance = a;
    s.picture = GetSprite(FONT_TYPE, s.ch);
    if (!kana || !WideKana::FullForm(s.ch, WideKana::PLAIN)) continue;
    WideKana::VOICE voice = i + 1 < slots.size() ? WideKana::VoiceOf(slots[i + 1].ch) : WideKana::PLAIN;
    if (voice != WideKana::PLAIN && !WideKana::FullForm(s.ch, voice)) voice = WideKana::PLAIN;
    s.picture = bf::Picture{kana, WideKana::Cell(s.ch, voice)};
    s.size = kanaSize;
    s.position = kanaShift;
    s.advance = kanaAdvance;
    if (voice != WideKana::PLAIN) {
      // The folded mark: a blank glyph that takes no room.
      Slot& mark = slots[++i];
      mark.picture = GetSprite(FONT_TYPE, U' ');
      mark.size = {mFontWidth, mFontHeight};
      mark.position = {0.0f, 0.0f};
      mark.advance = 0.0f;
    }
  }
  // Letters only: the first at 0 (LEFT), the last at 0 (RIGHT), the row centred on 0 (CENTER).
  float width = 0.0f;
  for (const Slot& s : slots) width += s.advance;
  float x = 0.0f;
  if (FONT_ALIGN == RIGHT) x = -(width - a);
  else if (FONT_ALIGN == CENTER) x = -(width - a) * 0.5f;
  for (Slot& s : slots) {
    s.position.x += x;
    x += s.advance;
  }
}

float BitmapFont::Width() const {
  float w = 0.0f;
  for (size_t i = 0; i < mSlots.size() && i < mImageList.size(); ++i) w += mSlots[i].advance;
  return w;
}

void BitmapFont::DropGlyphs() {
  mGlyphs.clear();
  if (!mTextObject) return;
  const auto& children = mTextObject->Children();
  // Runs backwards because each removal shortens the list; the indices still to visit stay valid.
  for (size_t i = children.size(); i-- > 0;)
    if (children[i].get() != IMG_GLYPH) mTextObject->RemoveChild(children[i].get());
}

bf::Node* BitmapFont::MakeGlyph() {
  bf::Node* g = IMG_GLYPH->Instantiate(mTextObject);
  g->active = false;
  g->AddImage();
  mGlyphs.push_back(g);
  return g;
}

void BitmapFont::ReserveGlyphs(int32_t count) {
  if (!mKeepGlyphs) {
    // The glyphs shown now are the first kept ones.
    mKeepGlyphs = true;
    mGlyphs = mImageList;
    mGlyphsParent = mTextObject;
    mGlyphsTemplate = IMG_GLYPH;
  }
  if (count <= 0) return;
  mGlyphs.reserve(static_cast<size_t>(count));
  mImageList.reserve(static_cast<size_t>(count));
  mSlots.reserve(static_cast<size_t>(count));
  if (!mTextObject || !IMG_GLYPH || mGlyphsParent != mTextObject || mGlyphsTemplate != IMG_GLYPH) return;
  while (mGlyphs.size() < static_cast<size_t>(count)) MakeGlyph();
}

void BitmapFont::InitString(const std::string& str, ALIGN align) { InitString(std::string_view(str), align); }

void BitmapFont::InitString(std::string_view str, ALIGN align) {
  FONT_ALIGN = align;
  if (!mInitFlg) {
    switch (FONT_TYPE) {
      case FONT_6X8:
        mFontWidth = 6.0f, mFontHeight = 8.0f, mIntervalX = 5.0f;
        break;
      case FONT_8X9:
        mFontWidth = 8.0f, mFontHeight = 9.0f, mIntervalX = 4.0f;
        break;
      default:
        break;
    }
    mInitFlg = true;
  }
  mImageList.clear();
  if (!mTextObject) return;
  if (!mKeepGlyphs) {
    // Drop the old glyphs (every child but the template, should the scene keep it here).
    DropGlyphs();
  } else {
    // The kept glyphs are reused while they are still exactly the text object's children
    // (besides the template); anything else there is dropped and the line starts over.
    const bool templateHere = IMG_GLYPH && IMG_GLYPH->Parent() == mTextObject;
    if (mGlyphsParent != mTextObject || mGlyphsTemplate != IMG_GLYPH ||
        mTextObject->Children().size() != mGlyphs.size() + (templateHere ? 1 : 0)) {
      DropGlyphs();
      mGlyphsParent = mTextObject;
      mGlyphsTemplate = IMG_GLYPH;
    }
  }
  if (!IMG_GLYPH) return;

  Layout(str);
  const std::vector<Slot>& slots = mSlots;
  const size_t count = slots.size();
  for (size_t i = 0; i < count; ++i) {
    bf::Node* g = i < mGlyphs.size() ? mGlyphs[i] : MakeGlyph();
    g->active = true;
    bf::ImageComponent& img = g->AddImage();
    img.size = slots[i].size;
    g->scale = {1.0f, 1.0f};
    g->rotation = 0.0f;
    g->position = slots[i].position;
    img.picture = slots[i].picture;
    if (g->touch) g->touch->raycast = false;
    img.color = mColor;
    if (mOpacity < 1.0f) img.color.a = mOpacity;
    mImageList.push_back(g);
  }
  // Spare kept glyphs wait hidden.
  for (size_t i = count; i < mGlyphs.size(); ++i) mGlyphs[i]->active = false;
}

void BitmapFont::UpdateString(const std::string& str) { UpdateString(std::string_view(str)); }

void BitmapFont::UpdateString(std::string_view str) {
  if (!str.empty() && CountChars(str) == mImageList.size()) {
    // Only the pictures change while every glyph keeps its place and box (always so for
    // letters and digits; a kana that folds a mark in, or stops doing so, moves the rest).
    Layout(str);
    const std::vector<Slot>& slots = mSlots;
    bool same = true;
    for (size_t i = 0; i < slots.size() && same; ++i)
      same = mImageList[i]->image && slots[i].position.x == mImageList[i]->position.x &&
             slots[i].position.y == mImageList[i]->position.y && slots[i].size.x == mImageList[i]->image->size.x &&
             slots[i].size.y == mImageList[i]->image->size.y;
    if (same) {
      for (size_t i = 0; i < slots.size(); ++i) mImageList[i]->image->picture = slots[i].picture;
      return;
    }
  }
  InitString(str, FONT_ALIGN);
}

void BitmapFont::SetOpacity(float opacity) {
  mOpacity = opacity;
  for (bf::Node* g : mImageList)
    if (g->image) g->image->color.a = opacity;
}

void BitmapFont::SetColor(bf::Color col) {
  mColor = col;
  for (bf::Node* g : mImageList)
    if (g->image) g->image->color = bf::Color{col.r, col.g, col.b, mOpacity};
}
