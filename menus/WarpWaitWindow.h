#pragma once
// The small window shown behind the closed curtain for the 4.5 s of a taxi ride or of a
// return to the camp. On a return the hero runs from the floor he left (right) towards the
// camp (left); on a ride the taxi, the hero in the back seat, drives from the camp to the
// chosen floor. Every second return shows an advertising billboard, the hero stops beside it,
// and an interstitial is shown when the window closes (when one has loaded). The state machine
// drives the window with its state ratio, 1 at the start down to 0; the last call hides it.
#include <cstdint>
#include <memory>

#include "engine/Node.h"
#include "presentation/BitmapFont.h"
#include "presentation/HeroDoll.h"

class WarpWaitWindow {
 public:
  enum TYPE : int32_t { ZERO = 0, BACK_CAMP = 1, BACK_CAMP_AD = 2, GO_TAXI = 3 };
  // Half the road: the figures run between x = -70 and x = 70.
  static constexpr float WINDOW_EDGE = 70.0f;
  static constexpr const char* TAXI_PATH = "Sprites/Unit/camp48x48";
  static constexpr int32_t TAXI_CELL = 4;

  WarpWaitWindow();
  virtual ~WarpWaitWindow();
  WarpWaitWindow(const WarpWaitWindow&) = delete;
  WarpWaitWindow& operator=(const WarpWaitWindow&) = delete;

  // Makes the window's nodes under `parent`, hidden (over the curtain: build it after the
  // curtain). glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);

  // Prepares and shows the window.
  virtual void InitWarpWaitWindow(TYPE type, int rightFloor);
  // Draws the window for a state ratio running from 1 down to 0; hides it at 0.
  virtual void UpdateWarpWaitWindow(float stateRatio);

  // The running hero's steps, every displayed frame (nothing while the window is hidden).
  void TickWarpWaitWindow(float deltaTime);

  bool IsShown() const { return ROOT && ROOT->active; }
  TYPE GetType() const { return mType; }

  bf::Node* ROOT = nullptr;
  bf::Node* IMG_WINDOW = nullptr;
  bf::Node* IMG_AD_BILLBOARD = nullptr;
  std::unique_ptr<HeroDoll> HERO_DOLL;
  bf::Node* OBJ_TAXI = nullptr;
  bf::Node* IMG_TAXI_CAR = nullptr;
  bf::Node* IMG_TAXI_LIGHT = nullptr;
  bf::Node* IMG_TAXI_GUEST = nullptr;
  BitmapFont* BF_RIGHT_FLOOR = nullptr;
  BitmapFont* BF_LEFT_FLOOR = nullptr;
  BitmapFont* BF_DONATE_COIN = nullptr;
  BitmapFont* BF_AD_LABEL = nullptr;
  TYPE mType = ZERO;

 private:
  std::unique_ptr<BitmapFont> mRightFloor, mLeftFloor, mDonateCoin, mAdLabel;
};
