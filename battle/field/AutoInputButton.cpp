#include "battle/field/AutoInputButton.h"

#include "presentation/BitmapFont.h"
#include "presentation/FlashImage.h"

AutoInputButton::AutoInputButton() = default;
AutoInputButton::~AutoInputButton() = default;
void AutoInputButton::Build(bf::Node*, bf::Vec2, const bf::Node*) {}
void AutoInputButton::StartAutoInputButton() {}
void AutoInputButton::BtnAction() {}
void AutoInputButton::UpdateAutoInputButton(float) {}
bool AutoInputButton::IsOn() const { return false; }
void AutoInputButton::ShowState(bool) {}
