#pragma once
// The data menu: the slot of the run and its play time, the doors to the status page and the
// record page of the help window, and the share button (a picture of the screen and the play
// time handed to the phone's share sheet). The record page saves first when a save is
// pending, so it always shows the slot's latest values.
#include "menus/TopMenuBase.h"

class MainSceneManager;

class TopDataMenu : public TopMenuBase {
 public:
  MainSceneManager* MAIN_SCENE_MANAGER = nullptr;
  BitmapFont* BF_DATA_NO = nullptr;
  BitmapFont* BF_PLAY_TIME = nullptr;
  BitmapFont* BF_LABEL_STATUS = nullptr;
  BitmapFont* BF_LABEL_RECORD = nullptr;
  bf::Node* BTN_STATUS = nullptr;
  bf::Node* BTN_RECORD = nullptr;
  BitmapFont* BF_LABEL_SHARE = nullptr;
  bf::Node* BTN_SHARE = nullptr;

  const char* MenuName() const override { return "TM_DATA_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  void BtnStatus();
  void BtnRecord();
  // Starts the main scene's share routine (refused with SE_NG while one runs).
  void BtnShare();

 protected:
  void SubTopMenuOpenProcess() override;
};
