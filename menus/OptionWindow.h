#pragma once
// The option window: four switches for how the battle is shown and how automatic walking
// behaves, each a row with its caption, a check box and the current setting in words. A tap on
// a row flips its option in the system record at once (the record reaches the disk with its
// next save). The window stands beside the one-menu rule: opening it leaves the current menu
// alone, it does not stop the world, and the back key closes it before any menu.
#include <array>
#include <cstdint>
#include <string>

#include "menus/MenuParts.h"

class SystemSaveData;

class OptionWindow {
 public:
  // The four switches, in the window's order.
  enum SWITCH : int32_t { MONSTER_INFO = 0, AUTO_MOVE = 1, SHOP_UI = 2, DISPLAY_EFFECT = 3, SWITCH_NUM = 4 };

  virtual ~OptionWindow() = default;

  bf::Node* ROOT = nullptr;
  BitmapFont* BF_TITLE = nullptr;
  bf::Node* IMG_TITLE_UNDERBAR = nullptr;
  bf::Node* BTN_CLOSE = nullptr;
  BitmapFont* BF_ST_MONSTER_INFO = nullptr;
  bf::Node* TXT_LBL_MONSTER_INFO = nullptr;
  bf::Node* IMG_CHECK_MONSTER_INFO = nullptr;
  BitmapFont* BF_ST_AUTO_MOVE = nullptr;
  bf::Node* TXT_LBL_AUTO_MOVE = nullptr;
  bf::Node* IMG_CHECK_AUTO_MOVE = nullptr;
  BitmapFont* BF_ST_SHOP_UI = nullptr;
  bf::Node* TXT_LBL_SHOP_UI = nullptr;
  bf::Node* IMG_CHECK_SHOP_UI = nullptr;
  BitmapFont* BF_ST_DISPLAY_EFFECT = nullptr;
  bf::Node* TXT_LBL_DISPLAY_EFFECT = nullptr;
  bf::Node* IMG_CHECK_DISPLAY_EFFECT = nullptr;
  // The tappable row of each switch.
  std::array<bf::Node*, SWITCH_NUM> BTN_SWITCH{};

  // Makes the window's nodes under `parent`, hidden.
  void Build(bf::Node* parent, const bf::Node* glyph);
  // Refreshes the four settings, then shows the window.
  virtual void OpenOptionWindow();
  virtual bool IsOpenOptionWindow() { return ROOT && ROOT->active; }
  // Close sound, then hidden.
  virtual void BtnClose();

  void BtnMonsterInfo() { Flip(MONSTER_INFO); }
  void BtnAutoMove() { Flip(AUTO_MOVE); }
  void BtnShopUi() { Flip(SHOP_UI); }
  void BtnDisplayEffect() { Flip(DISPLAY_EFFECT); }

  // An empty title hides the title and its underline; otherwise both show, the underline as
  // long as the title.
  void SetTitleText(const std::string& title);

  // What a switch's row says for its option field being set (non-zero) or not.
  static std::string SettingText(SWITCH sw, bool fieldSet, bool eng);
  // Whether the check mark shows for the field being set or not.
  static bool CheckShown(SWITCH sw, bool fieldSet);
  // The setting as the row shows it: the ideographic space that lets the first line fit the
  // row's width turns into a line break when the text is too long for one line.
  static std::string WrapSetting(const std::string& text, int maxWidth);
  // The row's text with its line break undone (for the tests).
  static std::string Unwrapped(const std::string& shown);
  // The width a setting line may take.
  static constexpr int SETTING_WIDTH = 152;

 private:
  void Flip(SWITCH sw);
  void UpdateSwitch(SWITCH sw);
  static int32_t& Field(SystemSaveData& sys, SWITCH sw);
  bf::Node* Label(SWITCH sw) const;
  bf::Node* Check(SWITCH sw) const;

  MenuParts mParts;
};
