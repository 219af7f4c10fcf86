#include "menus/TopGoTitleMenu.h"

#include "data/SoundId.h"
#include "flow/MainSceneManager.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
}  // namespace

void TopGoTitleMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kCentre, kSize, Text("BACK TO TITLE ?", "ﾀｲﾄﾙ ﾆ ﾓﾄﾞﾙ ?"), UiKit::ICON_DOOR);
  BF_MSG = BF_TITLE;
  BuildQuestionWindow(*this, mParts, BTN_OK, BTN_CANCEL, BF_LABEL_CANCEL, [this] { BtnOk(); });
}

void TopGoTitleMenu::BtnOk() {
  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenu();
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  if (MAIN_SCENE_MANAGER) MAIN_SCENE_MANAGER->BtnGoTitle();
}
