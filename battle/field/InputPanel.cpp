#include "battle/field/InputPanel.h"

void InputPanel::Build(bf::Node*, bf::Vec2, bf::Vec2) {}
void InputPanel::StartInputPanel() {}
void InputPanel::SetCenterRatio(float ratio) { mCenterRatio = ratio; }
void InputPanel::SetColorVisible(bool) {}
void InputPanel::OnInputStartTap(const bf::TouchEventData&) {}
void InputPanel::OnInputStartDrag(const bf::TouchEventData&) {}
void InputPanel::OnInputEnd() {}
float InputPanel::LocalX(bf::Vec2) const { return 0; }
