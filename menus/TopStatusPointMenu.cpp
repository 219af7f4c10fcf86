/*
 * Spends the hero's free status points one at a time and runs the level-up banner above the
 * window. The buttons lead to StatusUp, which changes the shared hero status, refreshes the board
 * and closes the menu when no points are left. The banner is armed with SetLevelUpScreen before
 * the menu opens; the opening process then starts its countdown, and UpdateTopMenu flickers, fades
 * and finally hides it.
 */
#include "menus/TopStatusPointMenu.h"

#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/ObjHero.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"
#include "presentation/InlineText.h"
#include "presentation/StatusBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The window lies on the land strip under the hero's feet (y -46..-2), so the hero and the
// monsters stay in sight; the banner crosses the field above their heads.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};
constexpr float kBannerY = 44.0f;  // canvas y of the banner's centre
constexpr bf::Vec2 kBannerSize{180, 26};
constexpr bf::Vec2 kStatusButtonSize{30, 18};

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }
}  // namespace

// Returns the shared record itself, not a copy, so a change made through it is at once seen by the
// other menus that call this.
HeroStatusData& MenuHeroStatus() { return Global::Instance().GetShareData().mHeroStatusData; }

void TopStatusPointMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  const bool eng = Global::Instance().IsEnglish();
  BuildWindow(parent, glyph, kCentre, kSize, eng ? "FREE POINT" : "ｽﾃﾌﾘﾎﾟｲﾝﾄ", UiKit::ICON_STAR);
  // A second name for the title label that BuildWindow made, not a label of its own.
  BF_LABEL = BF_TITLE;
  // The title is written again at every opening: it keeps its glyphs.
  if (BF_LABEL) BF_LABEL->ReserveGlyphs(0);
  const float top = kSize.y * 0.5f, left = -kSize.x * 0.5f;
  BF_POINT = mParts.Label(ROOT, "BF_POINT", {left + 70, top - 11}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT);
  // The count changes with every point spent: the line keeps glyphs for "> " and a 32-bit count.
  BF_POINT->ReserveGlyphs(15);
  BTN_HELP = mParts.IconButton(ROOT, "BTN_HELP", {-left - 44, top - 10}, {44, 16}, UiKit::ICON_HELP,
                               eng ? "INFO" : "ﾍﾞﾝﾘ", MenuParts::Look::STONE, [this] { BtnHelp(); },
                               &BF_DETAIL_LABEL);

  struct Row {
    const char* name;
    void (TopStatusPointMenu::*handler)();
    StatusTypeId::ID id;
  };
  const Row rows[5] = {{"BTN_STR", &TopStatusPointMenu::BtnStr, StatusTypeId::STR},
                       {"BTN_VIT", &TopStatusPointMenu::BtnVit, StatusTypeId::VIT},
                       {"BTN_INT", &TopStatusPointMenu::BtnInt, StatusTypeId::INT},
                       {"BTN_SPD", &TopStatusPointMenu::BtnSpd, StatusTypeId::SPD},
                       {"BTN_LUK", &TopStatusPointMenu::BtnLuk, StatusTypeId::LUK}};
  for (int i = 0; i < 5; ++i) {
    const Row& r = rows[i];
    // The five buttons stand 33 apart from x -66 to 66. Each is 30 wide, so 3 units stay free
    // between neighbours.
    BTN_STATUS[i] = mParts.TextButton(ROOT, r.name, {-66.0f + 33.0f * static_cast<float>(i), -8},
                                      kStatusButtonSize, StatusTypeId::GetSimpleName(r.id), MenuParts::Look::GOLD,
                                      [this, h = r.handler] { (this->*h)(); });
  }

  // The level-up banner: a band across the field with the flickering caption, drawn twice size.
  LEVELUP_PRINT = ROOT->CreateChild("LEVELUP_PRINT");
  // The banner is a child of the window, so its canvas height is converted to window coordinates:
  // 44 - (-24) = 68.
  LEVELUP_PRINT->position = {0, kBannerY - kCentre.y};
  IMG_LEVELUP_SCREEN = MenuParts::Frame(LEVELUP_PRINT, "IMG_LEVELUP_SCREEN", UiKit::FRAME_HUD, {0, 0}, kBannerSize, false);
  IMG_LEVELUP_LABEL = LEVELUP_PRINT->CreateChild("IMG_LEVELUP_LABEL");
  IMG_LEVELUP_LABEL->scale = {2, 2};
  IMG_LEVELUP_LABEL->position = {0, 1};
  BF_LEVELUP_LABEL = mParts.Label(IMG_LEVELUP_LABEL, "BF_LEVELUP_LABEL", {0, 0}, "LEVEL UP!");
  LEVELUP_PRINT->SetActive(false);
}

void TopStatusPointMenu::SubTopMenuOpenProcess() {
  InitStatusPointMenu();
  // An active banner is the sign that this opening follows a level-up. SetLevelUpScreen(true) must
  // therefore come first, or neither the jingle nor the countdown starts.
  if (LEVELUP_PRINT && LEVELUP_PRINT->active) {
    mLevelupEffectCount = LEVELUP_EFFECT_TIME;
    Play(SoundId::JINGLE_LEVELUP);
  }
}

void TopStatusPointMenu::InitStatusPointMenu() {
  // The language is read again here, so the title follows a change made since the menu was built.
  if (BF_LABEL) BF_LABEL->InitString(Global::Instance().IsEnglish() ? "FREE POINT" : "ｽﾃﾌﾘﾎﾟｲﾝﾄ", BitmapFont::LEFT);
  UpdateFreePointText();
}

void TopStatusPointMenu::UpdateFreePointText() {
  // The two marks take 4 glyphs and a 32-bit number at most 11 with its sign, which just fills the
  // 15 reserved in BuildTopMenu. Longer wording needs a larger reserve.
  if (BF_POINT) BF_POINT->UpdateString(ShortText("> ").AppendInt(MenuHeroStatus().mFreeStatusPoint).Append("pt"));
}

void TopStatusPointMenu::SetLevelUpScreen(bool enable) {
  if (!LEVELUP_PRINT) return;
  LEVELUP_PRINT->SetActive(enable);
  if (!enable) return;
  // The last fade leaves both opacities at 0, so a banner shown again would be invisible without
  // this reset.
  SetLevelUpScreenOpacity(1.0f);
  SetLevelUpLabelOpacity(1.0f);
}

void TopStatusPointMenu::SetLevelUpLabelOpacity(float opacity) {
  if (BF_LEVELUP_LABEL) BF_LEVELUP_LABEL->SetOpacity(opacity);
}

void TopStatusPointMenu::SetLevelUpScreenOpacity(float opacity) {
  if (IMG_LEVELUP_SCREEN && IMG_LEVELUP_SCREEN->image) IMG_LEVELUP_SCREEN->image->color.a = opacity;
}

bf::Color TopStatusPointMenu::LevelUpLabelColor() const {
  if (!BF_LEVELUP_LABEL) return bf::Color::Clear();
  // The label keeps its colour and its opacity apart; here they are joined, with the opacity as
  // alpha.
  bf::Color c = BF_LEVELUP_LABEL->mColor;
  c.a = BF_LEVELUP_LABEL->mOpacity;
  return c;
}

float TopStatusPointMenu::LevelUpScreenOpacity() const {
  return IMG_LEVELUP_SCREEN && IMG_LEVELUP_SCREEN->image ? IMG_LEVELUP_SCREEN->image->color.a : 0.0f;
}

void TopStatusPointMenu::UpdateTopMenu(float deltaTime) {
  // The count is above zero only while a banner is running, so ordinary openings stop here.
  if (mLevelupEffectCount <= 0) return;
  mLevelupEffectCount -= deltaTime;
  if (mLevelupEffectCount <= 0) {
    // The rest of the method still runs on this last frame and needs a count of exactly 0, as a
    // negative one would give a negative opacity.
    mLevelupEffectCount = 0;
    if (LEVELUP_PRINT) LEVELUP_PRINT->SetActive(false);
  }
  mKirakiraCount -= deltaTime;
  if (mKirakiraCount <= 0) {
    mKirakiraCount = KIRAKIRA_INTERVAL;
    RandomManager& rnd = RandomManager::Instance();
    bf::Color col;
    // Each channel is drawn from the upper half of its range, so the caption changes hue but never
    // gets dark.
    col.r = rnd.GetFloatRand(0.5f, 1.0f);
    col.g = rnd.GetFloatRand(0.5f, 1.0f);
    col.b = rnd.GetFloatRand(0.5f, 1.0f);
    col.a = 1.0f;
    // Full opacity holds only until the last second, when the fade below overwrites it in the same
    // frame.
    SetLevelUpLabelOpacity(1.0f);
    if (BF_LEVELUP_LABEL) BF_LEVELUP_LABEL->SetColor(col);
  }
  const float c = mLevelupEffectCount;
  // The caption fades first, then the band. With 0.75 s left the caption is at 0.5 and the band
  // still full; with 0.25 s left the caption is gone and the band is at 0.5.
  if (c < 0.5f) {
    SetLevelUpScreenOpacity(c * 2);
    SetLevelUpLabelOpacity(0.0f);
  } else if (c < 1.0f) {
    SetLevelUpLabelOpacity((c - 0.5f) * 2);
  }
}

void TopStatusPointMenu::StatusUp(StatusTypeId::ID id) {
  HeroStatusData& st = MenuHeroStatus();
  // Either no free points or a status at its cap refuses the press before anything changes.
  if (st.mFreeStatusPoint <= 0 || st.GetStatusPoint(id) >= GameConst::MAX_STATUS_POINT) {
    Play(SoundId::SE_NG);
    return;
  }
  // The free point is taken only after the status has accepted the increase, so a refused increase
  // costs nothing.
  if (st.AddStatusPoint(id, 1)) {
    st.mFreeStatusPoint -= 1;
    Play(SoundId::SE_STATUS_UP);
    if (OBJ_HERO) OBJ_HERO->DoStatusUpReaction(id, 1);
  }
  if (STATUS_BOARD) {
    STATUS_BOARD->UpdateStatusPoint(id, st, true);
    STATUS_BOARD->UpdateHp(st, false);
  }
  UpdateFreePointText();
  // Spending the last point closes the menu, so this comes after the board and the count have been
  // refreshed.
  if (st.mFreeStatusPoint <= 0 && TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenu();
}

void TopStatusPointMenu::BtnHelp() {
  Play(SoundId::SE_MENU_OPEN);
  // The manager and its help window may each be absent; then only the sound is heard.
  if (TOP_MENU_MANAGER && TOP_MENU_MANAGER->HELP_WINDOW) TOP_MENU_MANAGER->HELP_WINDOW->OpenStatusPointHelp(MenuHeroStatus());
}
