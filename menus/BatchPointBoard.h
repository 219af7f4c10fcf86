#pragma once
// The batch board of the status-point page: several points per tap. Each status has a row with
// its full-width label (name, then its points on the next line) and buttons that each carry
// their own amount. It refuses a batch whole (SE_NG) when fewer free points are left than the
// batch or the status would pass 99999 points; it never closes anything when the points run out.
#include <cstdint>
#include <string>
#include <vector>

#include "data/StatusTypeId.h"
#include "menus/MenuParts.h"

class StatusBoard;
class TopStatusPointMenu;

class BatchPointBoard {
 public:
  static constexpr float BUTTON_HEIGHT = 17.0f;
  // The amounts of a row's buttons, left to right.
  static constexpr int32_t BATCH_AMOUNTS[3] = {1, 10, 100};

  StatusBoard* STATUS_BOARD = nullptr;
  TopStatusPointMenu* TOP_STATUS_POINT_MENU = nullptr;
  bf::Node* ROOT = nullptr;
  bf::Node* TXT_FREE_POINT = nullptr;
  bf::Node* TXT_LBL_STR = nullptr;
  bf::Node* TXT_LBL_VIT = nullptr;
  bf::Node* TXT_LBL_INT = nullptr;
  bf::Node* TXT_LBL_SPD = nullptr;
  bf::Node* TXT_LBL_LUK = nullptr;

  // One button: which status it adds to and how much.
  struct AddButton {
    bf::Node* node = nullptr;
    StatusTypeId::ID statusId = StatusTypeId::ZERO;
    int32_t value = 0;
  };
  std::vector<AddButton> mButtons;

  // Makes the board's nodes under `parent`: the free-point line at the top (y 0), then one
  // row per status every BUTTON_HEIGHT units down.
  void Build(bf::Node* parent, const bf::Node* glyph);
  // Refreshes the five status labels and the free-point label.
  void InitBatchPointBoard();

  void BtnAddStr(int32_t value) { BtnAddProcess(StatusTypeId::STR, value); }
  void BtnAddVit(int32_t value) { BtnAddProcess(StatusTypeId::VIT, value); }
  void BtnAddInt(int32_t value) { BtnAddProcess(StatusTypeId::INT, value); }
  void BtnAddSpd(int32_t value) { BtnAddProcess(StatusTypeId::SPD, value); }
  void BtnAddLuk(int32_t value) { BtnAddProcess(StatusTypeId::LUK, value); }
  void BtnAddProcess(StatusTypeId::ID statusId, int32_t value);

  // "ＳＴＲ　　" CR LF and the points in full-width digits.
  static std::string CreateStatusLabel(StatusTypeId::ID id, int32_t points);
  // English: the points in full-width digits and "ＰＴ"; Japanese: "のこり　" and the points.
  static std::string CreateFreePointLabel(int32_t points, bool eng);
  // The label node of a status.
  bf::Node* StatusLabel(StatusTypeId::ID id) const;

 private:
  void UpdateStatusLabel(StatusTypeId::ID id);
  void UpdateFreePointLabel();
  MenuParts mParts;
};

// Puts a text on a text label; the label font breaks lines at the line feed and has no
// carriage return, so a CR LF line break is drawn as a plain break.
void SetLabelText(bf::Node* label, const std::string& text);
