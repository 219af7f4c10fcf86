#pragma once
// The sound menu: the effect and the music volume, each on a slider from 0 to 100 with a step
// button at either end, heard at once while they move and written into the system record when
// the menu closes (by any path). A hero with the minstrel's skill also gets the music button,
// which steps the slot's stage music through the five tunes and plays the new one at once.
#include "menus/MenuSlider.h"
#include "menus/TopMenuBase.h"

class TopSoundEditMenu : public TopMenuBase {
 public:
  // How far one tap on a step button moves a volume.
  static constexpr float VOLUME_STEP = 10.0f;

  bf::Node* BTN_BGM = nullptr;
  MenuSlider SLIDER_SE;
  MenuSlider SLIDER_BGM;
  BitmapFont* BF_VALUE_SE = nullptr;
  BitmapFont* BF_VALUE_BGM = nullptr;
  bf::Node* BTN_SE_MINUS = nullptr;
  bf::Node* BTN_SE_PLUS = nullptr;
  bf::Node* BTN_BGM_MINUS = nullptr;
  bf::Node* BTN_BGM_PLUS = nullptr;

  const char* MenuName() const override { return "TM_SOUND_EDIT"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  // The sliders moved: the volume of their group, live.
  void OnValueChangedSe();
  void OnValueChangedBgm();
  // The minstrel's music button: the next stage tune, played at once and kept in the slot.
  void BtnBgm();

 protected:
  void SubTopMenuOpenProcess() override;
  void SubTopMenuCloseProcess() override;

 private:
  void Step(MenuSlider& slider, float delta);
  void UpdateValueTexts();
};
