#include "battle/field/DamageLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The label squashes away while twice its fade time left is at most this.
constexpr float kSquashTime = 0.3f;
}  // namespace

void DamageLabel::Build(bf::Node* parent, const bf::Node* glyph) {
  ROOT = parent->CreateChild("Label");
  mTextNode = ROOT->CreateChild("Text");
  BF_LABEL = std::make_unique<BitmapFont>(mTextNode, glyph, BitmapFont::FONT_8X9, "", BitmapFont::CENTER);
  // A label is popped again and again with texts of every length: it keeps its glyphs.
  BF_LABEL->ReserveGlyphs(LONGEST_TEXT);
  ROOT->SetActive(false);
}

void DamageLabel::InitLabel(float x, float y, const std::string& text, bf::Color color, float scale, float moveX,
                            float moveY, bool jump, float lifeTime, float eraseTime) {
  InitLabel(x, y, std::string_view(text), color, scale, moveX, moveY, jump, lifeTime, eraseTime);
}

void DamageLabel::InitLabel(float x, float y, std::string_view text, bf::Color color, float scale, float moveX,
                            float moveY, bool jump, float lifeTime, float eraseTime) {
  mEnableFlg = true;
  mPosX = x;
  mPosY = y;
  mMoveX = moveX;
  mMoveY = moveY;
  mJumpFlg = jump;
  mLifeTime = lifeTime;
  mEraseTime = eraseTime;
  if (BF_LABEL) {
    // Same length as the last text: only the glyph pictures change; otherwise the kept glyphs
    // are laid out again. Nothing is made either way.
    BF_LABEL->UpdateString(text);
    BF_LABEL->SetColor(color);
  }
  if (ROOT) {
    ROOT->scale = {scale, scale};
    ROOT->SetActive(true);
  }
  if (mTextNode) mTextNode->scale = {1.0f, 1.0f};
  Place();
}

void DamageLabel::Place() {
  // The flight keeps its exact course; the label is drawn on whole pixels, so that a label
  // drawn larger (a critical hit's) keeps the same glyph shapes all the way instead of
  // breaking up as the fraction of its position changes.
  if (ROOT) ROOT->position = {std::round(mPosX), std::round(mPosY)};
}

void DamageLabel::UpdateDamageLabel(float deltaTime) {
  if (mLifeTime > 0.0f) {
    mLifeTime = std::max(0.0f, mLifeTime - deltaTime);
    mPosX += mMoveX * deltaTime;
    mPosY += mMoveY * deltaTime;
    if (mJumpFlg) mMoveY -= GRAVITY * deltaTime;
    Place();
  } else if (mEraseTime > 0.0f) {
    mEraseTime -= deltaTime;
    if (mEraseTime <= 0.0f) {
      mEraseTime = 0.0f;
      Disable();
    }
    if (2.0f * mEraseTime <= kSquashTime && mTextNode) {
      // Widens and flattens away: s runs from 0 to 1 over the last 0.15 s.
      const float s = std::sin((2.0f * mEraseTime / -kSquashTime + 1.0f) * (std::numbers::pi_v<float> / 2.0f));
      mTextNode->scale = {1.0f + 3.0f * s, 1.0f - s};
    }
  }
}

void DamageLabel::Disable() {
  mEnableFlg = false;
  if (ROOT) ROOT->SetActive(false);
}
