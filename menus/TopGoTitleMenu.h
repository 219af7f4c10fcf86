#pragma once
// The go-title question: save and return to the title. Its question and buttons come with the
// small menus' contents; until then the window opens and closes.
#include "menus/TopMenuBase.h"

class MainSceneManager;

class TopGoTitleMenu : public TopMenuBase {
 public:
  MainSceneManager* MAIN_SCENE_MANAGER = nullptr;
  const char* MenuName() const override { return "TM_GO_TITLE"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
};
