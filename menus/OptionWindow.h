#pragma once
// The option window: four switches for how the battle is shown and how automatic walking
// behaves. It stands beside the one-menu rule: opening it leaves the current menu alone, and
// the back key closes it before any menu. The switches come with the option screen; until then
// the window opens and closes with its title.
#include "menus/MenuParts.h"

class OptionWindow {
 public:
  virtual ~OptionWindow() = default;

  bf::Node* ROOT = nullptr;
  BitmapFont* BF_TITLE = nullptr;
  bf::Node* BTN_CLOSE = nullptr;

  // Makes the window's nodes under `parent`, hidden.
  void Build(bf::Node* parent, const bf::Node* glyph);
  virtual void OpenOptionWindow();
  virtual bool IsOpenOptionWindow() { return ROOT && ROOT->active; }
  // Close sound, then hidden.
  virtual void BtnClose();

 private:
  MenuParts mParts;
};
