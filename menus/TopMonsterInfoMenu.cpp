// The TopMonsterInfoMenu window: it opens, folds and closes through the manager with its title and close
// button; what it holds comes with its screen.
#include "menus/TopMonsterInfoMenu.h"

#include "battle/MonsterStatusData.h"
#include "save/Global.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kSmallCentre{0, -24};
constexpr bf::Vec2 kSmallSize{TopMenuBase::AREA_WIDTH, 44};
}  // namespace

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
