/*
 * Tracks a press with two flags fed by four touch events: mOnFlg lasts from press to release,
 * mEnterFlg says the label is down. Sliding off raises the label but keeps mOnFlg, so sliding back
 * on lowers it again.
 */
#include "presentation/LabelMoveButton.h"

LabelMoveButton::LabelMoveButton(bf::Node* node) {
  if (!node) return;
  // Only a direct child counts as the label.
  for (const auto& child : node->Children()) {
    if (child->name == "Label") {
      mLabel = child.get();
      break;
    }
  }
  bf::TouchTarget& touch = node->AddTouch();
  mLink.Append(touch.onPress, &LabelMoveButton::OnPointerDown);
  mLink.Append(touch.onEnter, &LabelMoveButton::OnPointerEnter);
  mLink.Append(touch.onRelease, &LabelMoveButton::OnPointerUp);
  mLink.Append(touch.onLeave, &LabelMoveButton::OnPointerExit);
}

void LabelMoveButton::SetEnterFlg(bool on) {
  if (on == mEnterFlg) return;
  mEnterFlg = on;
  // The height is set outright, not shifted, so the label has to rest at y = 0.
  if (mLabel) mLabel->position.y = on ? -1.0f : 0.0f;
}

void LabelMoveButton::OnPointerDown() {
  mOnFlg = true;
  SetEnterFlg(true);
}

void LabelMoveButton::OnPointerEnter() {
  if (mOnFlg) SetEnterFlg(true);
}

void LabelMoveButton::OnPointerUp() {
  mOnFlg = false;
  SetEnterFlg(false);
}

void LabelMoveButton::OnPointerExit() { SetEnterFlg(false); }
