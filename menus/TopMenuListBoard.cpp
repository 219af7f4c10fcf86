#include "menus/TopMenuListBoard.h"

#include "data/SoundId.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"
#include "presentation/StatusBoard.h"
#include "presentation/UiKit.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The board: x -88..52 over the status board (y -132..-46), right above the menu button. Its
// buttons hold an icon and the longest label, five full-width kana ("ｲﾝﾌﾟｯﾄ").
constexpr bf::Vec2 kBoardCentre{-18, -89};
constexpr bf::Vec2 kBoardSize{140, 86};
constexpr bf::Vec2 kButtonSize{62, 18};
constexpr float kButtonColumnX = 33.0f;
// How far the blank panel beside the list reaches under the list's frame.
constexpr float kBlindOverlap = 4.0f;
// The menu button: x -88..-56, y -136..-158.
constexpr bf::Vec2 kMenuButtonPos{-72, -147};
constexpr bf::Vec2 kMenuButtonSize{32, 20};
// Two units taller than the drawn button, which gives the y range -136..-158 noted above.
constexpr bf::Vec2 kMenuButtonTouch{32, 22};
}  // namespace

void TopMenuListBoard::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  const bool eng = Global::Instance().IsEnglish();
  auto text = [eng](const char* e, const char* j) { return std::string(eng ? e : j); };

  BTN_MENU = mParts.IconButton(parent, "BTN_MENU", kMenuButtonPos, kMenuButtonSize, UiKit::ICON_BOOK, "",
                               MenuParts::Look::ROUND, [this] { BtnOpenCloseTopMenuListBoard(); });
  BTN_MENU->touch->size = kMenuButtonTouch;

  ROOT = parent->CreateChild("TOP_MENU_LIST_BOARD");
  ROOT->position = kBoardCentre;
  // The list lies over the status board's left part; the rest of that board is blanked by an
  // empty panel of its own kind, so no stub of a bar or a label peeks out beside the list.
  // Touches go through it to the thumb's panel as they go through the status board.
  {
    const float boardRight = StatusBoard::BOARD_WIDTH * 0.5f;
    const float listRight = kBoardCentre.x + kBoardSize.x * 0.5f;
    const float w = boardRight - listRight + kBlindOverlap;
    bf::Node* blind = ROOT->CreateChild("IMG_STATUS_BLIND");
    bf::ImageComponent& img = blind->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_HUD));
    UiKit::ApplySlice(img, UiKit::FRAME_THIN_SLICE);
    img.size = {w, StatusBoard::BOARD_HEIGHT};
    blind->position = {boardRight - w * 0.5f - kBoardCentre.x, StatusBoard::BOARD_CENTER_Y - kBoardCentre.y};
  }
  MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, kBoardSize, true);
  const float top = kBoardSize.y * 0.5f, left = -kBoardSize.x * 0.5f;
  bf::Node* icon = ROOT->CreateChild("IMG_TITLE_ICON");
  icon->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_BOOK));
  icon->position = {left + 13, top - 11};
  mParts.Label(ROOT, "BF_TITLE", {left + 22, top - 11}, text("MENU", "ﾒﾆｭｰ"), BitmapFont::FONT_8X9,
               BitmapFont::LEFT, bf::Color::Rgb255(247, 216, 74));
  bf::Node* rule = ROOT->CreateChild("IMG_TITLE_UNDERBAR");
  bf::ImageComponent& r = rule->AddImage();
  r.size = {kBoardSize.x - 14, 1};
  r.color = bf::Color::Rgb255(106, 106, 142);
  rule->position = {0, top - 18.5f};
  // The option window's gear at the title row's right end.
  mParts.IconButton(ROOT, "BTN_OPTION", {-left - 11, top - 10}, {16, 16}, UiKit::ICON_GEAR, "", MenuParts::Look::ROUND,
                    [this] {
                      if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->BtnOption();
                    });

  auto button = [&](const char* name, int col, int row, int32_t iconCell, const std::string& label,
                    void (TopMenuManager::*handler)(), BitmapFont** font) {
    const bf::Vec2 pos{col == 0 ? -kButtonColumnX : kButtonColumnX, 13.0f - 21.0f * static_cast<float>(row)};
    mParts.IconButton(ROOT, name, pos, kButtonSize, iconCell, label,
                      MenuParts::Look::STONE,
                      [this, handler] {
                        if (TOP_MENU_MANAGER) (TOP_MENU_MANAGER->*handler)();
                      },
                      font);
  };
  button("BTN_DATA", 0, 0, UiKit::ICON_SAVE, text("DATA", "ﾃﾞｰﾀ"), &TopMenuManager::BtnData, &BF_BTN_LABEL_RECORD);
  button("BTN_STATUS_PT", 1, 0, UiKit::ICON_STAR, text("LvUP", "ｽﾃﾌﾘ"), &TopMenuManager::BtnStatusPoint,
         &BF_BTN_LABEL_STATUS_PT);
  button("BTN_SOUND", 0, 1, UiKit::ICON_SOUND_ON, text("SOUND", "ｻｳﾝﾄﾞ"), &TopMenuManager::BtnSound,
         &BF_BTN_LABEL_VOLUME);
  button("BTN_INPUT", 1, 1, UiKit::ICON_HAND, text("INPUT", "ｲﾝﾌﾟｯﾄ"), &TopMenuManager::BtnInput, &BF_BTN_LABEL_INPUT);
  button("BTN_GIVE_UP", 0, 2, UiKit::ICON_FLAG, text("GIVEUP", "ﾘﾀｲｱ"), &TopMenuManager::BtnGiveUp,
         &BF_BTN_LABEL_GIVE_UP);
  button("BTN_TITLE", 1, 2, UiKit::ICON_DOOR, text("TITLE", "ﾀｲﾄﾙﾍ"), &TopMenuManager::BtnTitle, &BF_BTN_LABEL_TITLE);
  ROOT->SetActive(false);
}

void TopMenuListBoard::OpenTopMenuListBoard() {
  if (ROOT) ROOT->SetActive(true);
}

void TopMenuListBoard::CloseTopMenuListBoard() {
  if (ROOT) ROOT->SetActive(false);
}

void TopMenuListBoard::OpenCloseTopMenuListBoard() {
  if (IsOpenTopMenuListBoard())
    CloseTopMenuListBoard();
  else
    OpenTopMenuListBoard();
}

// The toggle comes first, so the test below sees the new state: not open means this tap has just
// closed the board. When it opens, a current menu is closed only if it is the monster info.
void TopMenuListBoard::BtnOpenCloseTopMenuListBoard() {
  OpenCloseTopMenuListBoard();
  if (!IsOpenTopMenuListBoard()) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_MENU_CLOSE);
    return;
  }
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_MENU_OPEN);
  // The monster info gives way to the list.
  if (TOP_MENU_MANAGER && TOP_MENU_MANAGER->IsOpenMonsterInfoMenu()) TOP_MENU_MANAGER->CloseMenu();
}
