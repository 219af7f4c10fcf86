#pragma once
// The go-title question: yes closes the menu and hands over to the main scene's go-title
// button, which writes the player and system saves and loads the title scene. Cancel only
// closes the menu.
#include "menus/TopMenuBase.h"

class MainSceneManager;

class TopGoTitleMenu : public TopMenuBase {
 public:
  MainSceneManager* MAIN_SCENE_MANAGER = nullptr;
  BitmapFont* BF_MSG = nullptr;
  BitmapFont* BF_LABEL_CANCEL = nullptr;
  bf::Node* BTN_OK = nullptr;
  bf::Node* BTN_CANCEL = nullptr;

  const char* MenuName() const override { return "TM_GO_TITLE"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  void BtnOk();
};
