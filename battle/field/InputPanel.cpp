#include "battle/field/InputPanel.h"

#include "engine/Engine.h"
#include "save/Global.h"

namespace {
// How far the centre line moves for the whole range of the centre setting.
constexpr float kCenterShiftRange = 92.0f;
}  // namespace

void InputPanel::Build(bf::Node* parent, bf::Vec2 center, bf::Vec2 size) {
  bf::Node* root = parent->CreateChild("INPUT_PANEL");
  root->position = center;
  // Wider than the screen by the whole shift range, so the area still covers the screen
  // wherever the centre line is put.
  IMG_INPUT_PANEL = root->CreateChild("IMG_INPUT_PANEL");
  bf::TouchTarget& t = IMG_INPUT_PANEL->AddTouch();
  t.size = {size.x + kCenterShiftRange, size.y};
  t.onPress = [this](const bf::TouchEventData& e) { OnInputStartTap(e); };
  t.onDrag = [this](const bf::TouchEventData& e) { OnInputStartDrag(e); };
  t.onRelease = [this](const bf::TouchEventData&) { OnInputEnd(); };
  // The overlay that shows the two halves while the input editor is open.
  VISIBLE_GROUP = IMG_INPUT_PANEL->CreateChild("VISIBLE_GROUP");
  const float half = (size.x + kCenterShiftRange) * 0.5f;
  bf::Node* left = VISIBLE_GROUP->CreateChild("LEFT");
  left->AddImage().color = bf::Color{0.2f, 0.45f, 1.0f, 0.35f};
  left->image->size = {half, size.y};
  left->position = {-half * 0.5f, 0};
  bf::Node* right = VISIBLE_GROUP->CreateChild("RIGHT");
  right->AddImage().color = bf::Color{1.0f, 0.35f, 0.25f, 0.35f};
  right->image->size = {half, size.y};
  right->position = {half * 0.5f, 0};
  bf::Node* line = VISIBLE_GROUP->CreateChild("LINE");
  line->AddImage().color = bf::Color{1, 1, 1, 0.8f};
  line->image->size = {1, size.y};
  VISIBLE_GROUP->SetActive(false);
}

void InputPanel::StartInputPanel() {
  SetCenterRatio(Global::Instance().GetSystemSD().mInputCenter * 0.01f);
  SetColorVisible(false);
}

void InputPanel::SetCenterRatio(float ratio) {
  mCenterRatio = ratio;
  if (IMG_INPUT_PANEL) IMG_INPUT_PANEL->position.x = (ratio - 0.5f) * kCenterShiftRange;
}

void InputPanel::SetColorVisible(bool flg) {
  if (VISIBLE_GROUP) VISIBLE_GROUP->SetActive(flg);
}

float InputPanel::LocalX(bf::Vec2 canvasPos) const {
  if (!IMG_INPUT_PANEL) return canvasPos.x;
  return IMG_INPUT_PANEL->WorldTransform().Inverse().Apply(canvasPos).x;
}

void InputPanel::OnInputStartTap(const bf::TouchEventData& eventData) {
  mTapFlg = true;
  mInputDir = LocalX(eventData.position) < 0 ? -1 : 1;
}

void InputPanel::OnInputStartDrag(const bf::TouchEventData& eventData) {
  mInputDir = LocalX(eventData.position) < 0 ? -1 : 1;
}

void InputPanel::OnInputEnd() {
  if (!mAutoFlg) mInputDir = 0;
}

void InputPanel::UpdateKeys() {
  if (!bf::Engine::Exists()) return;
  bf::Engine& engine = bf::Engine::Get();
  const bool left = engine.IsKeyHeld(bf::Key::Left);
  const bool right = engine.IsKeyHeld(bf::Key::Right);
  const bool confirm = engine.IsKeyHeld(bf::Key::Confirm);
  // A key pressed now counts as a thumb put down on that side; the newest key wins while
  // both are held, and letting go of one returns to the other.
  if (left && !mKeyLeft) mTapFlg = true, mInputDir = -1, mKeyDir = -1;
  if (right && !mKeyRight) mTapFlg = true, mInputDir = 1, mKeyDir = 1;
  if (!left && mKeyLeft && mKeyDir == -1) {
    if (right) mInputDir = 1, mKeyDir = 1;
    else mKeyDir = 0, OnInputEnd();
  }
  if (!right && mKeyRight && mKeyDir == 1) {
    if (left) mInputDir = -1, mKeyDir = -1;
    else mKeyDir = 0, OnInputEnd();
  }
  // Confirm in play strikes again, as a tap does.
  if (confirm && !mKeyConfirm) mTapFlg = true;
  mKeyLeft = left;
  mKeyRight = right;
  mKeyConfirm = confirm;
}
