/*
 * Spends free status points in batches of fixed size, taken whole or not at all. Build lays out a
 * free-point line and five rows of three buttons, each button carrying its status and amount into
 * BtnAddProcess. That method checks the batch, changes the hero's status and then refreshes the
 * labels here as well as the status board and the status-point menu when they are set.
 * InitBatchPointBoard must follow Build to put the first texts on the labels, and again whenever
 * the points change elsewhere.
 */
#include "menus/BatchPointBoard.h"

#include <cstdint>

#include "battle/HeroStatusData.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/StatusBoard.h"
#include "presentation/StringConvertUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
const bf::Color kInkText = bf::Color::Rgb255(60, 40, 32);
constexpr bf::Vec2 kAddButtonSize{26, 15};

std::string FullName(StatusTypeId::ID id) {
  switch (id) {
    case StatusTypeId::STR: return "ＳＴＲ";
    case StatusTypeId::VIT: return "ＶＩＴ";
    case StatusTypeId::INT: return "ＩＮＴ";
    case StatusTypeId::SPD: return "ＳＰＤ";
    case StatusTypeId::LUK: return "ＬＵＫ";
    default: return "";
  }
}

// The line height of 8 spaces the two-line status labels, with the name above and the points
// below.
bf::Node* TextLabel(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::TextAlign align) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::TextComponent& t = n->AddText();
  t.align = align;
  t.color = kInkText;
  t.lineHeight = 8;
  return n;
}
}  // namespace

// A null label or a node without text is ignored.
void SetLabelText(bf::Node* label, const std::string& text) {
  if (!label || !label->text) return;
  std::string shown;
  shown.reserve(text.size());
  for (char c : text)
    if (c != '\r') shown.push_back(c);
  label->text->text = shown;
}

std::string BatchPointBoard::CreateStatusLabel(StatusTypeId::ID id, int32_t points) {
  return FullName(id) + "　　\r\n" + StringConvertUtil::ConvHalf2Full(std::to_string(points));
}

std::string BatchPointBoard::CreateFreePointLabel(int32_t points, bool eng) {
  const std::string digits = StringConvertUtil::ConvHalf2Full(std::to_string(points));
  return eng ? digits + "ＰＴ" : "のこり　" + digits;
}

void BatchPointBoard::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  ROOT = parent->CreateChild("BATCH_POINT_BOARD");
  TXT_FREE_POINT = TextLabel(ROOT, "TXT_FREE_POINT", {0, 0}, bf::TextAlign::Center);
  // Pointers to the label members let one loop fill them. Their order has to match the ids counted
  // up from STR.
  bf::Node** labels[5] = {&TXT_LBL_STR, &TXT_LBL_VIT, &TXT_LBL_INT, &TXT_LBL_SPD, &TXT_LBL_LUK};
  for (int i = 0; i < 5; ++i) {
    const auto id = static_cast<StatusTypeId::ID>(StatusTypeId::STR + i);
    // Rows start one step below the free-point line: y -17 for the first and -85 for the fifth.
    const float y = -BUTTON_HEIGHT * static_cast<float>(i + 1);
    *labels[i] = TextLabel(ROOT, "TXT_LBL_" + StatusTypeId::GetSimpleName(id), {-62, y}, bf::TextAlign::Left);
    for (int k = 0; k < 3; ++k) {
      const int32_t value = BATCH_AMOUNTS[k];
      // The buttons stand at x -2, 26 and 54: steps of 28 for a width of 26 leave a gap of 2.
      bf::Node* b = mParts.TextButton(ROOT, "BTN_ADD_" + StatusTypeId::GetSimpleName(id) + "_" + std::to_string(value),
                                      {-2.0f + 28.0f * static_cast<float>(k), y}, kAddButtonSize,
                                      "+" + std::to_string(value), MenuParts::Look::STONE,
                                      [this, id, value] { BtnAddProcess(id, value); });
      mButtons.push_back({b, id, value});
    }
  }
}

bf::Node* BatchPointBoard::StatusLabel(StatusTypeId::ID id) const {
  switch (id) {
    case StatusTypeId::STR: return TXT_LBL_STR;
    case StatusTypeId::VIT: return TXT_LBL_VIT;
    case StatusTypeId::INT: return TXT_LBL_INT;
    case StatusTypeId::SPD: return TXT_LBL_SPD;
    case StatusTypeId::LUK: return TXT_LBL_LUK;
    default: return nullptr;
  }
}

void BatchPointBoard::UpdateStatusLabel(StatusTypeId::ID id) {
  SetLabelText(StatusLabel(id), CreateStatusLabel(id, MenuHeroStatus().GetStatusPoint(id)));
}

void BatchPointBoard::UpdateFreePointLabel() {
  SetLabelText(TXT_FREE_POINT, CreateFreePointLabel(MenuHeroStatus().mFreeStatusPoint, Global::Instance().IsEnglish()));
}

void BatchPointBoard::InitBatchPointBoard() {
  for (int i = StatusTypeId::STR; i <= StatusTypeId::LUK; ++i) UpdateStatusLabel(static_cast<StatusTypeId::ID>(i));
  UpdateFreePointLabel();
}

void BatchPointBoard::BtnAddProcess(StatusTypeId::ID statusId, int32_t value) {
  HeroStatusData& st = MenuHeroStatus();
  AudioManager& audio = AudioManager::Instance();
  // The sum is made in 64 bits so that it cannot overflow before it is compared. Nothing is filled
  // up in part: at 99950 points +10 passes, while +100 would reach 100050 and is refused.
  if (st.mFreeStatusPoint < value ||
      int64_t{st.GetStatusPoint(statusId)} + value > GameConst::MAX_STATUS_POINT) {
    audio.PlayOneShotSe(SoundId::SE_NG);
    return;
  }
  // Free points are taken only when AddStatusPoint reports success, so a refused add costs
  // nothing. The displays below are refreshed in both cases.
  if (st.AddStatusPoint(statusId, value)) {
    st.mFreeStatusPoint -= value;
    audio.PlayOneShotSe(SoundId::SE_STATUS_UP);
  }
  if (STATUS_BOARD) {
    STATUS_BOARD->UpdateStatusPoint(statusId, st, true);
    STATUS_BOARD->UpdateHp(st, false);
  }
  // The free points are shown in the menu as well as on this board, so both texts are renewed
  // together.
  if (TOP_STATUS_POINT_MENU) TOP_STATUS_POINT_MENU->UpdateFreePointText();
  UpdateFreePointLabel();
  UpdateStatusLabel(statusId);
}
