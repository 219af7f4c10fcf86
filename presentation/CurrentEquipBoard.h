#pragma once
// The board that shows the current weapon or shield while the shop offers one.
#include <memory>
#include <string>

#include "presentation/BitmapFont.h"

class HeroStatusData;
class StatusOptionBoard;

class CurrentEquipBoard {
 public:
  // Where the board sits under its parent (a group at the canvas origin): just under the top
  // information strip, over the field's upper part.
  static constexpr float BOARD_CENTER_Y = 113.0f;
  static constexpr float BOARD_WIDTH = 176.0f;
  static constexpr float BOARD_HEIGHT = 46.0f;
  static constexpr int32_t NAME_MAX_LENGTH = 12;

  CurrentEquipBoard(bf::Node* parent, const bf::Node* glyph);
  ~CurrentEquipBoard();

  bf::Node* ROOT = nullptr;
  bf::Node* IMG_ICON = nullptr;
  std::unique_ptr<BitmapFont> BF_NAME;
  bf::Node* IMG_NAME_UNDERBAR = nullptr;
  std::unique_ptr<BitmapFont> BF_RATIO;
  std::unique_ptr<StatusOptionBoard> STATUS_OPT_BOARD;

  void OpenCurrentWeaponBoard(const HeroStatusData& heroSt);
  void OpenCurrentShieldBoard(const HeroStatusData& heroSt);
  void CloseCurrentEquipBoard();
  bool IsOpen() const { return ROOT && ROOT->active; }
  // A name longer than 12 characters is cut to its first 12; the underbar is as wide as the name.
  void SetName(const std::string& name);
};
