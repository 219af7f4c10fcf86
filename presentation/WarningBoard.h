#pragma once
// The boss warning banner: a blinking warning text between two scrolling striped bars; it plays
// the warning jingle, then starts the boss music, and hides itself.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"

class BitmapFont;

class WarningBoard {
 public:
  static constexpr float BLINK_TIME = 1.2f;
  static constexpr float BLINK_NUM = 3;
  static constexpr float BAR_SPEED = 20.0f;
  // The stripes repeat every 9 units, so the bars wrap by that much.
  static constexpr float BAR_WRAP = 9.0f;
  // The banner's centre on the canvas.
  static constexpr float CANVAS_Y = 80.0f;

  WarningBoard();
  virtual ~WarningBoard();

  // Makes the banner's nodes under `parent`, hidden, centred at canvas y = 80 whatever the
  // parent's own placement at this time.
  void Build(bf::Node* parent);

  bf::Node* ROOT = nullptr;
  bf::Node* IMG_BAR_TOP = nullptr;
  bf::Node* IMG_BAR_BOTTOM = nullptr;
  bf::Node* IMG_TEXT = nullptr;
  float mBlinkCount = 0;
  float mBlinkNum = 0;
  float mBarPosX = 0;

  virtual void StartWarningAction();
  // Ends a running warning: with `stopBgm` the music stops too (if the banner is still shown);
  // the banner is hidden.
  virtual void StopWarningAction(bool stopBgm);
  bool IsShown() const { return ROOT && ROOT->active; }
  // Every frame while shown.
  void UpdateWarningBoard(float deltaTime);

 private:
  bf::Node* BuildBar(bf::Node* parent, const char* name, float y);

  // The glyph template of the warning text, and its lines (a shadow under the letters).
  std::unique_ptr<bf::Node> mGlyph;
  // The dark band behind the text; it fades out with the bars.
  bf::Node* mBand = nullptr;
  std::vector<std::unique_ptr<BitmapFont>> mTexts;
};
