/*
 * Asks whether to go back to camp and carries out the answer. BuildTopMenu makes the window with
 * the question as its title, then BuildQuestionWindow adds the two buttons. Cancel only closes the
 * menu through the manager; OK ends in BtnOk, which hands over to the game state manager.
 */
#include "menus/TopGiveUpMenu.h"

#include "data/SoundId.h"
#include "flow/GameStateManager.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};
constexpr bf::Vec2 kButtonSize{70, 18};

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
}  // namespace

// Needs menu.ROOT, so the window must be built first. The buttons and the label are handed back
// through the references. The cancel handler keeps a reference to the menu, which must therefore
// outlive the button.
void BuildQuestionWindow(TopMenuBase& menu, MenuParts& parts, bf::Node*& ok, bf::Node*& cancel,
                         BitmapFont*& cancelLabel, std::function<void()> onOk) {
  ok = parts.IconButton(menu.ROOT, "BTN_OK", {-40, -8}, kButtonSize, UiKit::ICON_CHECK, "OK", MenuParts::Look::GOLD,
                        std::move(onOk));
  cancel = parts.IconButton(menu.ROOT, "BTN_CANCEL", {40, -8}, kButtonSize, UiKit::ICON_CLOSE,
                            Text("CANCEL", "ｷｬﾝｾﾙ"), MenuParts::Look::STONE,
                            [&menu] {
                              // The manager is looked up at the tap, so it may be set after the
                              // build.
                              if (menu.TOP_MENU_MANAGER) menu.TOP_MENU_MANAGER->BtnClose();
                            },
                            &cancelLabel);
}

void TopGiveUpMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kCentre, kSize, Text("BACK TO CAMP ?", "ﾍﾞｰｽｷｬﾝﾌﾟ ﾆ ﾓﾄﾞﾙ ?"), UiKit::ICON_FLAG);
  BF_MSG = BF_TITLE;
  BuildQuestionWindow(*this, mParts, BTN_OK, BTN_CANCEL, BF_LABEL_CANCEL, [this] { BtnOk(); });
}

// The menu and its list close before the move starts.
void TopGiveUpMenu::BtnOk() {
  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenuAndList();
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  AudioManager::Instance().StopBgm();
  if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->MoveStartPoint();
}
