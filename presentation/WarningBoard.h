#pragma once
// The boss warning banner: a blinking warning text between two scrolling striped bars; it plays
// the warning jingle, then starts the boss music, and hides itself.
#include "engine/Behaviour.h"

class WarningBoard {
 public:
  static constexpr float BLINK_TIME = 1.2f;
  static constexpr float BLINK_NUM = 3;
  static constexpr float BAR_SPEED = 20.0f;

  WarningBoard() = default;
  virtual ~WarningBoard() = default;

  // Makes the banner's nodes under `parent`, hidden.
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
};
