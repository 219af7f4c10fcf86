#pragma once
// The automatic-walk button: switches the hero between walking by the thumb and walking on by
// himself, floor after floor.
#include <memory>

#include "engine/Node.h"

class HeroManager;
class FlashImage;
class BitmapFont;

class AutoInputButton {
 public:
  AutoInputButton();
  ~AutoInputButton();

  HeroManager* HERO_MANAGER = nullptr;
  bf::Node* BTN_AUTO = nullptr;
  std::unique_ptr<BitmapFont> BF_BTN_LBL_AUTO;
  std::unique_ptr<FlashImage> BTN_FLASH_PANEL;

  // Makes the button at `pos` under `parent`; glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, bf::Vec2 pos, const bf::Node* glyph);
  // Once at start: shown as off.
  void StartAutoInputButton();
  void BtnAction();
  void UpdateAutoInputButton(float deltaTime);
  bool IsOn() const;

 private:
  void ShowState(bool on);
};
