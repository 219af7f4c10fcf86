// The windows of the menus whose contents come with later screens: each opens, folds and
// closes through the manager with its title and close button, and logs what it is asked.
#include "battle/MonsterStatusData.h"
#include "menus/TopDataMenu.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopInputEditMenu.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopMonsterInfoMenu.h"
#include "menus/TopShopMenu.h"
#include "menus/TopSoundEditMenu.h"
#include "menus/TopWarpMenu.h"
#include "save/Global.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kSmallCentre{0, -24};
constexpr bf::Vec2 kSmallSize{TopMenuBase::AREA_WIDTH, 44};

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
}  // namespace

void TopWarpMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("TAXI", "ﾀｸｼｰ"), UiKit::ICON_WARP);
}

void TopShopMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("SHOP", "ｼｮｯﾌﾟ"), UiKit::ICON_BAG);
}
void TopShopMenu::InitShopMenu(ObjShelf* targetShelf) {
  mTargetShelf = targetShelf;
  Note("InitShopMenu");
}

void TopSoundEditMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("SOUND", "ｻｳﾝﾄﾞ"), UiKit::ICON_SOUND_ON);
}

void TopInputEditMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("INPUT", "ｲﾝﾌﾟｯﾄ"), UiKit::ICON_HAND);
}

void TopMonsterInfoMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, "", UiKit::ICON_SKULL);
}
void TopMonsterInfoMenu::InitMonsterInfoMenu(const MonsterStatusData& mnsSt) {
  const std::string name = mnsSt.mMonsterParam.GetName(Global::Instance().IsEnglish());
  if (BF_TITLE) BF_TITLE->InitString(name, BitmapFont::LEFT);
  mNowHp = mnsSt.mHpNow;
  Note("InitMonsterInfoMenu " + name);
}
void TopMonsterInfoMenu::UpdateMonsterNowHp(const MonsterStatusData& mnsSt) { mNowHp = mnsSt.mHpNow; }

void TopGiveUpMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("GIVEUP", "ﾘﾀｲｱ"), UiKit::ICON_FLAG);
}

void TopGoTitleMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("TITLE", "ﾀｲﾄﾙﾍ"), UiKit::ICON_DOOR);
}

void TopKingMessageMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("KING", "ｵｳｻﾏ"), UiKit::ICON_CROWN);
}
void TopKingMessageMenu::InitKingRespawnMessage(bool deathFlg, int32_t donateCoinNum) {
  Note(std::string("InitKingRespawnMessage ") + (deathFlg ? "true " : "false ") + std::to_string(donateCoinNum));
}
void TopKingMessageMenu::InitKingJobChangedMessage() { Note("InitKingJobChangedMessage"); }

void TopDataMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("DATA", "ﾃﾞｰﾀ"), UiKit::ICON_SAVE);
}
