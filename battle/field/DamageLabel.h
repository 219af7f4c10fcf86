#pragma once
// One floating label: a bitmap-font text that rises, falls and squashes away.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "presentation/BitmapFont.h"

class DamageLabel {
 public:
  static constexpr float JUMP_POWER = 100.0f;
  static constexpr float GRAVITY = 180.0f;
  static constexpr float LIFE_TIME = 1.0f;
  static constexpr float ERASE_TIME = 0.5f;
  // The longest text a label shows without making a glyph ("MAX HP+" and a 32-bit number).
  static constexpr int32_t LONGEST_TEXT = 18;

  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_LABEL;
  bool mEnableFlg = false;
  float mLifeTime = 0;
  float mEraseTime = 0;
  float mPosX = 0, mPosY = 0;
  float mMoveX = 0, mMoveY = 0;
  bool mJumpFlg = false;

  // Makes the label's nodes under `parent`, hidden; glyph: the bitmap font's glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);
  // Starts the label: text, colour, scale, speeds, gravity, flight and fade times.
  void InitLabel(float x, float y, const std::string& text, bf::Color color, float scale, float moveX,
                 float moveY, bool jump, float lifeTime, float eraseTime);
  void InitLabel(float x, float y, std::string_view text, bf::Color color, float scale, float moveX, float moveY,
                 bool jump, float lifeTime, float eraseTime);
  void UpdateDamageLabel(float deltaTime);
  void Disable();

 private:
  // Places the label at its position.
  void Place();
  // The glyph row's own node under ROOT: ROOT carries the label's size, this one the squash.
  bf::Node* mTextNode = nullptr;
};
