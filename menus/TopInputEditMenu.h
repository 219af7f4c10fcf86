#pragma once
// The input menu: where the screen is split between walking left and right. Its slider runs
// under the very line it sets (the knob stands where the split lies on the screen); while the
// menu is open the input panel shows its two halves in colour and follows the slider live,
// so a thumb can try the new split at once. Closing the menu (by any path) writes the split,
// in percent, into the system record.
#include "menus/MenuSlider.h"
#include "menus/TopMenuBase.h"

class InputPanel;

class TopInputEditMenu : public TopMenuBase {
 public:
  InputPanel* INPUT_PANEL = nullptr;
  BitmapFont* BF_INFO = nullptr;
  MenuSlider SLIDER;
  BitmapFont* BF_VALUE = nullptr;

  const char* MenuName() const override { return "TM_INPUT_EDIT"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // The panel's split follows the slider, every frame while the menu is shown.
  void UpdateTopMenu(float deltaTime) override;

 protected:
  void SubTopMenuOpenProcess() override;
  void SubTopMenuCloseProcess() override;

 private:
  void UpdateValueText();
};
