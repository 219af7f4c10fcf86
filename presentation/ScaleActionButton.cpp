/*
 * Turns touch events into two flags and a pulse timer, which Update reads each frame to move the
 * node's scale. A running click pulse takes precedence over swelling and shrinking; once it ends
 * at 1, a button still held grows again from there. The node's scale is written on frames that
 * change it and by Start.
 */
#include "presentation/ScaleActionButton.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

ScaleActionButton::ScaleActionButton(bf::Node* node, const ScaleActionButtonSetting& setting)
    : bf::Behaviour(node), mSetting(setting) {
  if (!node) return;
  bf::TouchTarget& touch = node->AddTouch();
  mLink.Append(touch.onPress, &ScaleActionButton::OnPointerDown);
  mLink.Append(touch.onEnter, &ScaleActionButton::OnPointerEnter);
  mLink.Append(touch.onRelease, &ScaleActionButton::OnPointerUp);
  mLink.Append(touch.onLeave, &ScaleActionButton::OnPointerExit);
  mLink.Append(touch.onClick, &ScaleActionButton::BtnAction);
}

void ScaleActionButton::Start() {
  mOnFlg = false;
  mEnterFlg = false;
  mCacheScale = 1.0f;
  GetNode()->scale = {1.0f, 1.0f};
}

void ScaleActionButton::BtnAction() { mClickActionCount = mSetting.BTN_ACT_TIME; }

void ScaleActionButton::OnPointerDown() {
  mOnFlg = true;
  mEnterFlg = true;
}

void ScaleActionButton::OnPointerEnter() {
  // A finger that slides on without having pressed here first does not make the button swell.
  if (mOnFlg) mEnterFlg = true;
}

void ScaleActionButton::OnPointerUp() {
  mOnFlg = false;
  mEnterFlg = false;
}

void ScaleActionButton::OnPointerExit() { mEnterFlg = false; }

void ScaleActionButton::Update(float deltaTime) {
  bool changed = false;
  if (mClickActionCount > 0.0f) {
    // The pulse starts part-way up the sine curve (0.3 pi), passes the peak and ends at 1.
    mClickActionCount = std::max(mClickActionCount - deltaTime, 0.0f);
    // If the length is set to 0 while a pulse runs, r becomes 1 and the division is skipped.
    const float r = mSetting.BTN_ACT_TIME > 0.0f ? 1.0f - mClickActionCount / mSetting.BTN_ACT_TIME : 1.0f;
    // With the default setting, half-way through r is 0.5, the sine of 0.65 pi is about 0.89 and
    // the scale about 1.089.
    mCacheScale = (mSetting.BTN_ACT_SCALE - 1.0f) * std::sin((r * 0.7f + 0.3f) * kPi) + 1.0f;
    changed = true;
  } else if (mEnterFlg && mCacheScale < mSetting.BTN_ON_SCALE) {
    // Clamped to the target, so a long frame cannot overshoot; by default 1 to 1.1 takes about
    // 0.07 seconds.
    mCacheScale = std::min(mCacheScale + mSetting.BTN_ON_SPEED * deltaTime, mSetting.BTN_ON_SCALE);
    changed = true;
  } else if (!mEnterFlg && mCacheScale > 1.0f) {
    mCacheScale = std::max(mCacheScale - mSetting.BTN_ON_SPEED * deltaTime, 1.0f);
    changed = true;
  }
  if (changed) GetNode()->scale = {mCacheScale, mCacheScale};
}
