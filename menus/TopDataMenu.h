#pragma once
// The data menu: the slot of the run and its play time, and the doors to the status page and
// the record page of the help window. The record page saves first when a save is pending, so
// it always shows the slot's latest values.
#include "menus/TopMenuBase.h"

class TopDataMenu : public TopMenuBase {
 public:
  BitmapFont* BF_DATA_NO = nullptr;
  BitmapFont* BF_PLAY_TIME = nullptr;
  BitmapFont* BF_LABEL_STATUS = nullptr;
  BitmapFont* BF_LABEL_RECORD = nullptr;
  bf::Node* BTN_STATUS = nullptr;
  bf::Node* BTN_RECORD = nullptr;

  const char* MenuName() const override { return "TM_DATA_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  void BtnStatus();
  void BtnRecord();

 protected:
  void SubTopMenuOpenProcess() override;
};
