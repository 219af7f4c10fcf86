// The TopGoTitleMenu window: it opens, folds and closes through the manager with its title and close
// button; what it holds comes with its screen.
#include "menus/TopGoTitleMenu.h"

#include "save/Global.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kSmallCentre{0, -24};
constexpr bf::Vec2 kSmallSize{TopMenuBase::AREA_WIDTH, 44};

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
}  // namespace

void TopGoTitleMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, kSmallCentre, kSmallSize, Text("TITLE", "ﾀｲﾄﾙﾍ"), UiKit::ICON_DOOR);
}
