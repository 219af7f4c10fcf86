#pragma once
// The one-thumb input: a touch area over the lower part of the screen. Touching left of its
// centre line walks left, right of it walks right; lifting the thumb stops. In automatic mode
// the direction stays until code changes it.
#include <cstdint>

#include "engine/Node.h"

class InputPanel {
 public:
  // Wired when the scene is built.
  bf::Node* IMG_INPUT_PANEL = nullptr;  // the touch area; its local x = 0 is the centre line
  bf::Node* VISIBLE_GROUP = nullptr;    // overlay of the two halves, hidden in play

  bool mTapFlg = false;
  int32_t mInputDir = 0;
  float mCenterRatio = 0.5f;
  bool mAutoFlg = false;

  // Makes the panel (`size` units wide and high, centred at `center`) under `parent` and hooks
  // its touch events.
  void Build(bf::Node* parent, bf::Vec2 center, bf::Vec2 size);
  // Once when the panel starts: the centre from the system record, overlay hidden.
  void StartInputPanel();

  void SetCenterRatio(float ratio);
  float GetCenterRatio() const { return mCenterRatio; }
  void SetColorVisible(bool flg);

  void OnInputStartTap(const bf::TouchEventData& eventData);
  void OnInputStartDrag(const bf::TouchEventData& eventData);
  void OnInputEnd();

  void DoInput(bool tapFlg, int32_t dir) {
    mTapFlg = tapFlg;
    mInputDir = dir;
  }
  bool GetTapFlg(bool reset) {
    bool f = mTapFlg;
    if (reset) mTapFlg = false;
    return f;
  }
  int32_t GetInputDir() const { return mInputDir; }
  bool IsAutoInput() const { return mAutoFlg; }
  void SetAutoInputFlg(bool flg) { mAutoFlg = flg; }
  bool SwitchAutoInputFlg() {
    mAutoFlg = !mAutoFlg;
    return mAutoFlg;
  }

  // Once per frame: the arrow keys (or a game pad's) held as a thumb would be, and the confirm
  // key as a tap.
  void UpdateKeys();

 private:
  bool mKeyLeft = false, mKeyRight = false, mKeyConfirm = false;
  int32_t mKeyDir = 0;
  float LocalX(bf::Vec2 canvasPos) const;
};
