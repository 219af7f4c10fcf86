#pragma once
// The automatic plan board of the status-point page: a repeating plan of one to five statuses
// that spends the free point of every level-up by itself. Each plan entry is a button that
// steps its status STR -> VIT -> INT -> SPD -> LUK -> STR; minus and plus change how many
// entries are in use (0 to 5), and a marker stands beside the entry the next level-up uses.
// Entries beyond the count keep their stored status.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/StatusTypeId.h"
#include "menus/MenuParts.h"

class AutoPointButton {
 public:
  bf::Node* NODE = nullptr;
  BitmapFont* BF_LABEL = nullptr;
  int32_t mBtnIndex = 0;
  StatusTypeId::ID mStatusId = StatusTypeId::ZERO;

  // Shows plan entry `index`; an entry that is not one of STR..LUK becomes STR, stored at once.
  void InitAutoPointButton(int32_t index);
  // Steps the entry to the next status and stores it.
  void BtnAction();
};

class AutoPointBoard {
 public:
  static constexpr float BUTTON_HEIGHT = 17.0f;

  bf::Node* ROOT = nullptr;
  // The board's frame: 17 x n + 23 high, its top edge fixed.
  bf::Node* IMG_BOARD = nullptr;
  // The parent of the plan buttons; button i stands at (0, -17 i).
  bf::Node* BUTTON_LIST = nullptr;
  bf::Node* NEXT_ICON = nullptr;
  bf::Node* BTN_NUM_MINUS = nullptr;
  bf::Node* BTN_NUM_PLUS = nullptr;
  // The plan buttons; the first is the template the others are copied from.
  std::vector<std::unique_ptr<AutoPointButton>> LIST_AUTO_BTN;

  // Makes the board with its first plan button under `parent`.
  void Build(bf::Node* parent, const bf::Node* glyph);
  // Copies the first button until there are five, then lays out the list.
  void InitAutoPointBoard();
  void UpdateButtonList();
  void BtnNumMinus();
  void BtnNumPlus();

  float BoardHeight() const;

 private:
  void WireEntry(AutoPointButton* button);
  MenuParts mParts;
  std::vector<std::unique_ptr<BitmapFont>> mCloneFonts;
};
