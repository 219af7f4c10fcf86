#include "presentation/BitmapFont.h"

#include "presentation/AsciiMaster.h"
#include "presentation/UiSpriteMaster.h"

namespace {

std::u32string Chars(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out += U'\uFFFD';  // a broken byte is one character with no glyph
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t j = 1; j < len; ++j) c = (c << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    out += c;
    i += len;
  }
  return out;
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
  if (index >= sheet->Count()) index = 0;
  return fontType == FONT_8X9 ? UiSpriteMaster::GetFont8x9Sprite(index) : UiSpriteMaster::GetFont6x8Sprite(index);
}

void BitmapFont::InitString(const std::string& str, ALIGN align) {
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
  // Drop the old glyphs (every child but the template, should the scene keep it here).
  std::vector<bf::Node*> old;
  for (const auto& c : mTextObject->Children())
    if (c.get() != IMG_GLYPH) old.push_back(c.get());
  for (bf::Node* c : old) mTextObject->RemoveChild(c);
  if (!IMG_GLYPH) return;

  const std::u32string chars = Chars(str);
  const float n = static_cast<float>(chars.size());
  const float a = mIntervalX;
  float x0 = 0.0f;
  if (FONT_ALIGN == RIGHT) x0 = -a * (n - 1.0f);
  else if (FONT_ALIGN == CENTER) x0 = -a * (n - 1.0f) * 0.5f;
  for (size_t i = 0; i < chars.size(); ++i) {
    bf::Node* g = IMG_GLYPH->Instantiate(mTextObject);
    g->active = true;
    bf::ImageComponent& img = g->AddImage();
    img.size = {mFontWidth, mFontHeight};
    g->scale = {1.0f, 1.0f};
    g->rotation = 0.0f;
    g->position = {x0 + a * static_cast<float>(i), 0.0f};
    img.picture = GetSprite(FONT_TYPE, chars[i]);
    if (g->touch) g->touch->raycast = false;
    img.color = mColor;
    if (mOpacity < 1.0f) img.color.a = mOpacity;
    mImageList.push_back(g);
  }
}

void BitmapFont::UpdateString(const std::string& str) {
  const std::u32string chars = Chars(str);
  if (!str.empty() && chars.size() == mImageList.size()) {
    for (size_t i = 0; i < chars.size(); ++i)
      if (mImageList[i]->image) mImageList[i]->image->picture = GetSprite(FONT_TYPE, chars[i]);
    return;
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
