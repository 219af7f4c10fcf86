#include "menus/TopInputEditMenu.h"

#include "battle/GameCalcUtil.h"
#include "battle/field/InputPanel.h"
#include "save/Global.h"

namespace {
// The window lies on the land strip under the hero's feet (y -46..-2), like the other small
// menus, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};
// The panel's centre line moves 92 units for the whole setting (0 at x -46, 1 at x +46): the
// slider spans the same 92 units, centred on the screen, so its knob lies on the line.
constexpr float kSliderWidth = 92.0f;
// The overlay's colours of the two halves, on the groove either side of the knob.
constexpr bf::Color kLeftColor{0.35f, 0.6f, 1.0f, 1.0f};
constexpr bf::Color kRightColor{1.0f, 0.45f, 0.35f, 1.0f};

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
}  // namespace

void TopInputEditMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kCentre, kSize, Text("ADJUST TAP AREA", "ﾀｯﾁ ｴﾘｱ ﾉ ｾｯﾃｲ"), UiKit::ICON_HAND);
  BF_INFO = BF_TITLE;
  const float top = kSize.y * 0.5f;
  BF_VALUE = mParts.Label(ROOT, "BF_VALUE", {62, top - 11}, "", BitmapFont::FONT_8X9, BitmapFont::RIGHT,
                          bf::Color::Rgb255(164, 164, 196));
  const float y = -8;
  // Walk-left and walk-right arrows at the ends, in the colours of their halves.
  bf::Node* l = ROOT->CreateChild("IMG_LEFT");
  l->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_ARROW_LEFT)).color = kLeftColor;
  l->position = {-kSliderWidth * 0.5f - 16, y};
  bf::Node* r = ROOT->CreateChild("IMG_RIGHT");
  r->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_ARROW_RIGHT)).color = kRightColor;
  r->position = {kSliderWidth * 0.5f + 16, y};
  // The slider sits under the window's centre, which is the screen's centre: x 0.
  SLIDER.Build(ROOT, "SLIDER", {0, y}, kSliderWidth, 0, 1, false);
  SLIDER.SetGrooveColors(kLeftColor, kRightColor);
  SLIDER.SetOnValueChanged([this](float) { UpdateValueText(); });
  UpdateValueText();
}

void TopInputEditMenu::SubTopMenuOpenProcess() {
  if (INPUT_PANEL) {
    SLIDER.SetValue(INPUT_PANEL->mCenterRatio);
    INPUT_PANEL->SetColorVisible(true);
  }
  UpdateValueText();
}

void TopInputEditMenu::SubTopMenuCloseProcess() {
  Global::Instance().GetSystemSD().mInputCenter = GameCalcUtil::Round2Int(SLIDER.GetValue() * 100);
  if (INPUT_PANEL) INPUT_PANEL->SetColorVisible(false);
}

void TopInputEditMenu::UpdateTopMenu(float deltaTime) {
  (void)deltaTime;
  if (INPUT_PANEL) INPUT_PANEL->SetCenterRatio(SLIDER.GetValue());
}

void TopInputEditMenu::UpdateValueText() {
  if (BF_VALUE) BF_VALUE->UpdateString(std::to_string(GameCalcUtil::Round2Int(SLIDER.GetValue() * 100)) + "%");
}
