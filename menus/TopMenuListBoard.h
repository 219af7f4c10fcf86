#pragma once
// The menu list: the panel of menu buttons over the status board, opened and closed by the
// menu button at the bottom left (and by the back key when no menu is open). It is open
// exactly when it is shown; its buttons call the manager's handlers and leave it open.
#include "menus/MenuParts.h"

class TopMenuManager;

class TopMenuListBoard {
 public:
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  bf::Node* ROOT = nullptr;
  bf::Node* BTN_MENU = nullptr;
  BitmapFont* BF_BTN_LABEL_RECORD = nullptr;
  BitmapFont* BF_BTN_LABEL_STATUS_PT = nullptr;
  BitmapFont* BF_BTN_LABEL_GIVE_UP = nullptr;
  BitmapFont* BF_BTN_LABEL_VOLUME = nullptr;
  BitmapFont* BF_BTN_LABEL_INPUT = nullptr;
  BitmapFont* BF_BTN_LABEL_TITLE = nullptr;

  // Makes the menu button (x -88..-56 of the bottom row) and the board above it under
  // `parent` (the bottom group), the board hidden; the labels in the current language.
  void Build(bf::Node* parent, const bf::Node* glyph);

  bool IsOpenTopMenuListBoard() const { return ROOT && ROOT->active; }
  void OpenTopMenuListBoard();
  void CloseTopMenuListBoard();
  void OpenCloseTopMenuListBoard();
  // The menu button.
  void BtnOpenCloseTopMenuListBoard();

 private:
  MenuParts mParts;
};
