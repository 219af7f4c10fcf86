#include "menus/OptionWindow.h"

#include "data/SoundId.h"
#include "engine/Resources.h"
#include "menus/TopMenuBase.h"
#include "save/Global.h"
#include "services/AudioManager.h"

void OptionWindow::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  const bf::Vec2 size{TopMenuBase::AREA_WIDTH, TopMenuBase::AREA_TOP - TopMenuBase::AREA_BOTTOM};
  ROOT = parent->CreateChild("OPTION_WINDOW");
  ROOT->position = {0, (TopMenuBase::AREA_BOTTOM + TopMenuBase::AREA_TOP) * 0.5f};
  MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, size, true);
  const float top = size.y * 0.5f, left = -size.x * 0.5f;
  bf::Node* icon = ROOT->CreateChild("IMG_TITLE_ICON");
  icon->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_GEAR));
  icon->position = {left + 13, top - 11};
  BF_TITLE = mParts.Label(ROOT, "BF_TITLE", {left + 22, top - 11}, Global::Instance().IsEnglish() ? "OPTION" : "ｵﾌﾟｼｮﾝ",
                          BitmapFont::FONT_8X9, BitmapFont::LEFT, bf::Color::Rgb255(247, 216, 74));
  bf::Node* rule = ROOT->CreateChild("IMG_TITLE_UNDERBAR");
  bf::ImageComponent& r = rule->AddImage();
  r.size = {size.x - 14, 1};
  r.color = bf::Color::Rgb255(106, 106, 142);
  rule->position = {0, top - 18.5f};
  BTN_CLOSE = mParts.IconButton(ROOT, "BTN_CLOSE", {-left - 11, top - 10}, {16, 16}, UiKit::ICON_CLOSE, "",
                                MenuParts::Look::ROUND, [this] { BtnClose(); });
  ROOT->SetActive(false);
}

void OptionWindow::OpenOptionWindow() {
  if (ROOT) ROOT->SetActive(true);
}

void OptionWindow::BtnClose() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_MENU_CLOSE);
  if (ROOT) ROOT->SetActive(false);
}
