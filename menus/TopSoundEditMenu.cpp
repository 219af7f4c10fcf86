/*
 * Lets the player set the effect and music volumes, with the two sliders holding the working
 * values. Opening copies the saved volumes into the sliders, moving a slider sends its value to
 * the audio manager, and closing copies the rounded values back into the system record. The stage
 * tune takes another path: BtnBgm changes it in the player's data at once, without waiting for the
 * menu to close.
 */
#include "menus/TopSoundEditMenu.h"

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "data/JobId.h"
#include "data/SoundId.h"
#include "data/StageBgmId.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The window lies on the land strip under the hero's feet (y -46..-2), like the other small
// menus, so the hero and the monsters stay in sight. It has no title row: its two rows, the
// speaker's and the notes', say what they are, and the close button ends the first row.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};
// The slider runs from x -40 to 20. The step buttons are centred 16 beyond its ends and are 16
// wide, which leaves 8 free on each side for the knob.
constexpr float kSliderWidth = 60.0f;
constexpr float kSliderX = -10.0f;
constexpr bf::Vec2 kButtonSize{16, 16};
// The row centres are 16 apart, the same as the button height, so the rows touch without
// overlapping.
constexpr float kRowSe = 8.0f, kRowBgm = -8.0f;

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }
}  // namespace

void TopSoundEditMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kCentre, kSize, "", -1);
  if (bf::Node* rule = ROOT->Find("IMG_TITLE_UNDERBAR")) rule->SetActive(false);
  const float left = -kSize.x * 0.5f;
  // The close button comes from BuildWindow and is only moved here. As left is negative, -left is
  // the window's right edge, and both rows end 13 inside it.
  if (BTN_CLOSE) BTN_CLOSE->position = {-left - 13, kRowSe};
  // The minstrel's music switch ends the second row.
  BTN_BGM = mParts.IconButton(ROOT, "BTN_BGM", {-left - 13, kRowBgm}, kButtonSize, UiKit::ICON_MUSIC, "",
                              MenuParts::Look::ROUND_GOLD, [this] { BtnBgm(); });

  // Each row holds the addresses of the menu's own fields, so a single loop builds both rows and
  // still fills the named members.
  struct Row {
    const char* name;
    int32_t icon;
    float y;
    MenuSlider* slider;
    BitmapFont** value;
    bf::Node** minus;
    bf::Node** plus;
    void (TopSoundEditMenu::*changed)();
  };
  const Row rows[2] = {
      {"SE", UiKit::ICON_SOUND_ON, kRowSe, &SLIDER_SE, &BF_VALUE_SE, &BTN_SE_MINUS, &BTN_SE_PLUS,
       &TopSoundEditMenu::OnValueChangedSe},
      {"BGM", UiKit::ICON_MUSIC, kRowBgm, &SLIDER_BGM, &BF_VALUE_BGM, &BTN_BGM_MINUS, &BTN_BGM_PLUS,
       &TopSoundEditMenu::OnValueChangedBgm},
  };
  // The callbacks copy the slider pointer and the handler out of the row. The table is local to
  // this method, so capturing the row itself by reference would leave them dangling.
  for (const Row& r : rows) {
    const std::string n = r.name;
    bf::Node* icon = ROOT->CreateChild("IMG_ICON_" + n);
    icon->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, r.icon));
    icon->position = {left + 13, r.y};
    *r.minus = mParts.IconButton(ROOT, "BTN_" + n + "_MINUS", {kSliderX - kSliderWidth * 0.5f - 16, r.y}, kButtonSize,
                                 UiKit::ICON_MINUS, "", MenuParts::Look::ROUND,
                                 [this, s = r.slider] { Step(*s, -VOLUME_STEP); });
    r.slider->Build(ROOT, "SLIDER_" + n, {kSliderX, r.y}, kSliderWidth, 0, 100, false);
    r.slider->SetGrooveColors(bf::Color::Rgb255(247, 216, 74), bf::Color::Clear());
    // The value passed in is ignored, since the handlers read the slider themselves.
    r.slider->SetOnValueChanged([this, h = r.changed](float) { (this->*h)(); });
    *r.plus = mParts.IconButton(ROOT, "BTN_" + n + "_PLUS", {kSliderX + kSliderWidth * 0.5f + 16, r.y}, kButtonSize,
                                UiKit::ICON_PLUS, "", MenuParts::Look::ROUND,
                                [this, s = r.slider] { Step(*s, VOLUME_STEP); });
    *r.value = mParts.Label(ROOT, "BF_VALUE_" + n, {62, r.y}, "", BitmapFont::FONT_8X9, BitmapFont::RIGHT);
  }
  UpdateValueTexts();
}

void TopSoundEditMenu::SubTopMenuOpenProcess() {
  const SystemSaveData& sys = Global::Instance().GetSystemSD();
  SLIDER_SE.SetValue(static_cast<float>(sys.mSeVolume));
  SLIDER_BGM.SetValue(static_cast<float>(sys.mBgmVolume));
  UpdateValueTexts();
  // Checked at each opening, not when the menu is built, so the button follows the hero's current
  // skill level.
  if (BTN_BGM) BTN_BGM->SetActive(MenuHeroStatus().GetSkillLevel(JobId::MINSTREL) > 0);
}

void TopSoundEditMenu::SubTopMenuCloseProcess() {
  SystemSaveData& sys = Global::Instance().GetSystemSD();
  // The record holds whole volumes while a slider works in floats, so 46.6 is stored as 47, the
  // same rounding as in the number shown.
  sys.mSeVolume = GameCalcUtil::Round2Int(SLIDER_SE.GetValue());
  sys.mBgmVolume = GameCalcUtil::Round2Int(SLIDER_BGM.GetValue());
}

void TopSoundEditMenu::OnValueChangedSe() {
  // The audio manager is given a fraction: a slider at 50 sends 0.5.
  AudioManager::Instance().SetSeVolume(SLIDER_SE.GetValue() / 100);
  UpdateValueTexts();
}

void TopSoundEditMenu::OnValueChangedBgm() {
  AudioManager::Instance().SetBgmVolume(SLIDER_BGM.GetValue() / 100);
  UpdateValueTexts();
}

void TopSoundEditMenu::BtnBgm() {
  Play(SoundId::SE_OK);
  PlayerSaveData* player = Global::Instance().GetPlayerSD();
  if (!player) return;
  // The next tune is counted from the stored one, so it must be stored again below; otherwise each
  // press would play the same tune.
  const StageBgmId::ID next = StageBgmId::GetNextId(player->GetStageBgmId());
  AudioManager::Instance().PlayBgm(StageBgmId::GetSoundId(next), true);
  player->SetStageBgmId(next);
}

void TopSoundEditMenu::Step(MenuSlider& slider, float delta) {
  // A step lands on the grid of steps (a volume of 47 goes to 50 or 40), so the ends are
  // reached in a few taps.
  const float v = slider.GetValue();
  // Adding just under one step before dividing makes the downward move round up first. From 50, up
  // gives 5 + 1 = 60, and down gives 59.999 / 10, cut to 5, less 1 = 40. Without the 0.001, 50
  // would stay at 50.
  float next = delta > 0 ? (static_cast<float>(static_cast<int32_t>(v / VOLUME_STEP)) + 1) * VOLUME_STEP
                         : (static_cast<float>(static_cast<int32_t>((v + VOLUME_STEP - 0.001f) / VOLUME_STEP)) - 1) *
                               VOLUME_STEP;
  // From 0 a step down gives -10 and from 100 a step up gives 110, so both ends have to be
  // clamped.
  if (next < 0) next = 0;
  if (next > 100) next = 100;
  slider.SetValue(next);
  // The click is heard at the effect volume just set.
  Play(SoundId::SE_OK);
}

void TopSoundEditMenu::UpdateValueTexts() {
  if (BF_VALUE_SE) BF_VALUE_SE->UpdateString(std::to_string(GameCalcUtil::Round2Int(SLIDER_SE.GetValue())));
  if (BF_VALUE_BGM) BF_VALUE_BGM->UpdateString(std::to_string(GameCalcUtil::Round2Int(SLIDER_BGM.GetValue())));
}
