/*
 * Builds the window shared by the menus and gives the manager simple switches for showing and
 * folding it. BuildWindow creates the nodes once and leaves ROOT hidden; ShowTopMenu and
 * SetFoldScale then act on ROOT alone, so its children follow.
 */
#include "menus/TopMenuBase.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"

// The default window fills the whole menu area: centre y 7 and height 106, from -46 to 60. The
// icon -1 means none.
void TopMenuBase::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  BuildWindow(parent, glyph, {0, (AREA_BOTTOM + AREA_TOP) * 0.5f}, {AREA_WIDTH, AREA_TOP - AREA_BOTTOM}, "", -1);
}

// Child positions are local to ROOT's centre, so they are measured from the edges `left` and
// `top`.
void TopMenuBase::BuildWindow(bf::Node* parent, const bf::Node* glyph, bf::Vec2 centre, bf::Vec2 size,
                              const std::string& title, int32_t icon) {
  mParts.SetGlyph(glyph);
  mSize = size;
  ROOT = parent->CreateChild(MenuName());
  ROOT->position = centre;
  IMG_WINDOW = MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, size, true);
  const float top = size.y * 0.5f;
  const float left = -size.x * 0.5f;
  float titleX = left + 8;
  if (icon >= 0) {
    bf::Node* img = ROOT->CreateChild("IMG_TITLE_ICON");
    img->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, icon));
    img->position = {left + 13, top - 11};
    titleX = left + 22;
  }
  BF_TITLE = mParts.Label(ROOT, "BF_TITLE", {titleX, top - 11}, title, BitmapFont::FONT_8X9, BitmapFont::LEFT,
                          bf::Color::Rgb255(247, 216, 74));
  // A thin rule under the title row.
  bf::Node* rule = ROOT->CreateChild("IMG_TITLE_UNDERBAR");
  bf::ImageComponent& r = rule->AddImage();
  r.size = {size.x - 14, 1};
  r.color = bf::Color::Rgb255(106, 106, 142);
  rule->position = {0, top - 18.5f};
  BTN_CLOSE = mParts.IconButton(ROOT, "BTN_CLOSE", {-left - 11, top - 10}, {16, 16}, UiKit::ICON_CLOSE, "",
                                MenuParts::Look::ROUND, [this] {
                                  // The manager is looked up at the tap, so it may be assigned
                                  // after the window is built.
                                  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->BtnClose();
                                });
  ROOT->SetActive(false);
}

void TopMenuBase::ShowTopMenu(bool show) {
  if (ROOT) ROOT->SetActive(show);
}

// Does nothing before the menu is built.
void TopMenuBase::SetFoldScale(float scaleY) {
  if (ROOT) ROOT->scale = {1.0f, scaleY};
}

void TopMenuBase::Note(const std::string& what) const { bf::Log::Line(std::string("menus: ") + MenuName() + " " + what); }
