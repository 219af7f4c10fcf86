/*
 * Draws a button that turns automatic walking on and off, and passes each press on to the hero's
 * input panel. The panel holds the actual on/off state, reached through HERO_MANAGER; the button
 * only mirrors it in its brightness, which is set at start and on a press. Build comes first,
 * because the other methods skip whatever has not been made yet.
 */
#include "battle/field/AutoInputButton.h"

#include "battle/field/HeroManager.h"
#include "data/SoundId.h"
#include "engine/Resources.h"
#include "presentation/BitmapFont.h"
#include "presentation/FlashImage.h"
#include "presentation/UiKit.h"
#include "services/AudioManager.h"

namespace {
constexpr bf::Vec2 kButtonSize{32, 18};
}  // namespace

AutoInputButton::AutoInputButton() = default;
AutoInputButton::~AutoInputButton() = default;

void AutoInputButton::Build(bf::Node* parent, bf::Vec2 pos, const bf::Node* glyph) {
  BTN_AUTO = parent->CreateChild("BTN_AUTO");
  BTN_AUTO->position = pos;
  bf::ImageComponent& img = BTN_AUTO->AddImage(bf::Resources::GetPicture(UiKit::BUTTON_PATH, UiKit::BUTTON_ROUND_GOLD));
  UiKit::ApplySlice(img, UiKit::BUTTON_ROUND_SLICE);
  img.size = kButtonSize;
  // The handler keeps this object's address, so the button must outlive the node's touches.
  BTN_AUTO->AddTouch().onClick = [this](const bf::TouchEventData&) { BtnAction(); };
  bf::Node* label = BTN_AUTO->CreateChild("BF_BTN_LBL_AUTO");
  label->position = {0, 1};
  BF_BTN_LBL_AUTO = std::make_unique<BitmapFont>(label, glyph, BitmapFont::FONT_6X8, "AUTO", BitmapFont::CENTER);
  BF_BTN_LBL_AUTO->SetColor(bf::Color::Rgb255(60, 32, 16));
  bf::Node* flash = BTN_AUTO->CreateChild("BTN_FLASH_PANEL");
  bf::ImageComponent& f = flash->AddImage(bf::Resources::GetPicture(UiKit::BUTTON_PATH, UiKit::BUTTON_ROUND));
  UiKit::ApplySlice(f, UiKit::BUTTON_ROUND_SLICE);
  f.size = kButtonSize;
  // Fully transparent at rest, so the overlay does not cover the gold plate beneath it.
  f.color = bf::Color{1, 1, 1, 0};
  BTN_FLASH_PANEL = std::make_unique<FlashImage>(flash);
  BTN_FLASH_PANEL->FLASH_TIME = 0.3f;
}

void AutoInputButton::StartAutoInputButton() { ShowState(false); }

bool AutoInputButton::IsOn() const {
  return HERO_MANAGER && HERO_MANAGER->INPUT_PANEL && HERO_MANAGER->INPUT_PANEL->IsAutoInput();
}

void AutoInputButton::ShowState(bool on) {
  if (BTN_AUTO && BTN_AUTO->image) BTN_AUTO->image->color.a = on ? 1.0f : 0.4f;
  if (BF_BTN_LBL_AUTO) BF_BTN_LBL_AUTO->SetOpacity(on ? 1.0f : 0.2f);
}

void AutoInputButton::BtnAction() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  InputPanel* panel = HERO_MANAGER ? HERO_MANAGER->INPUT_PANEL : nullptr;
  if (!panel) return;
  const bool on = panel->SwitchAutoInputFlg();
  ShowState(on);
  int32_t dir = 0;
  // Switching on with the hero facing left gives DoInput(true, -1); facing right, or with no hero,
  // it gives DoInput(true, 1). Switching off gives DoInput(false, 0).
  if (on) dir = HERO_MANAGER->OBJ_HERO && HERO_MANAGER->OBJ_HERO->IsLeft() ? -1 : 1;
  panel->DoInput(dir != 0, dir);
  if (BTN_FLASH_PANEL) BTN_FLASH_PANEL->DoFlash();
}

void AutoInputButton::UpdateAutoInputButton(float deltaTime) {
  if (BTN_FLASH_PANEL) BTN_FLASH_PANEL->Tick(deltaTime);
}
