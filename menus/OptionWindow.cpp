/*
 * Shows four options of the system record as rows and flips them on a tap. Build lays the rows out
 * from one table and ties each to its Btn handler; a tap runs Flip, which writes the field through
 * Field and then has UpdateSwitch redraw the row from the record. The window keeps no copy of the
 * settings, so opening it redraws all four rows in case the record changed meanwhile. The table,
 * the SWITCH enum and the pointer arrays in Build are matched by index and must keep the same
 * order.
 */
#include "menus/OptionWindow.h"

#include "data/SoundId.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The window stands over the middle of the screen: x -88..88, y -86..86.
constexpr bf::Vec2 kSize{176, 172};
// Four rows and three gaps take 4 * 34 + 3 * 3 = 145. With the 21 above the first row that makes
// 166 of the window's 172, so 6 stay free at the bottom, as at either side of a row.
constexpr bf::Vec2 kRowSize{164, 34};
constexpr float kRowGap = 3.0f;
// The title's underline is as long as the title: one glyph step per character.
constexpr float kUnderbarUnit = 4.0f;
constexpr const char* kIdeographicSpace = "\u3000";

const bf::Color kGold = bf::Color::Rgb255(247, 216, 74);
const bf::Color kRule = bf::Color::Rgb255(106, 106, 142);
const bf::Color kSetting = bf::Color::Rgb255(214, 214, 236);

// A check mark does not simply mean a non-zero field: SHOP_UI is checked when its field is set,
// the other three when theirs is zero. Each state therefore carries its own check flag and texts.
struct SwitchText {
  const char* name;
  const char* captionEng;
  const char* captionJpn;
  // Field set (non-zero): check mark, English, Japanese; field zero: the same.
  bool checkSet;
  const char* setEng;
  const char* setJpn;
  bool checkZero;
  const char* zeroEng;
  const char* zeroJpn;
};

// Indexed by SWITCH. The name is also the ending of the row's node names.
const SwitchText kSwitches[OptionWindow::SWITCH_NUM] = {
    {"MONSTER_INFO", "MONSTER INFO", "ﾓﾝｽﾀｰｽﾃｰﾀｽ", false, "ＤＩＳＰＬＡＹ　ＷＨＥＮ　ＴＡＫＥ　ＤＭＧ",
     "ダメージをうけたときだけひょうじする", true, "ＤＩＳＰＬＡＹ　ＩＮ　ＢＡＴＴＬＥ", "つねにひょうじする"},
    {"AUTO_MOVE", "AUTO MOVE", "ｵｰﾄﾑｰﾌﾞ", false, "ＳＴＯＰ　ＡＴ　ＴＨＥ　ＳＨＯＰ", "ショップではたちどまる", true,
     "ＫＥＥＰ　ＷＡＬＫＩＮＧ", "ひたすらあるきつづける"},
    {"SHOP_UI", "SHOP UI", "ｼｮｯﾌﾟUI", true, "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＳＨＯＷ",
     "げんざいのそうびひょうじ　あり", false, "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＨＩＤＥ",
     "げんざいのそうびひょうじ　なし"},
    {"DISPLAY_EFFECT", "DISPLAY EFFECT", "ｴﾌｪｸﾄ", false, "ＳＣＲＥＥＮ　ＳＨＡＫＥ　ＯＦＦ", "がめんシェイク　なし",
     true, "ＳＣＲＥＥＮ　ＳＨＡＫＥ　ＯＮ", "がめんシェイク　あり"},
};

// Without a default font each character counts as 8 wide, so wrapping still works.
int LineWidth(const std::string& s) {
  const bf::Font* f = bf::Font::Default();
  return f ? f->LineWidth(bf::DecodeUtf8(s)) : static_cast<int>(bf::DecodeUtf8(s).size()) * 8;
}
}  // namespace

std::string OptionWindow::SettingText(SWITCH sw, bool fieldSet, bool eng) {
  if (sw < 0 || sw >= SWITCH_NUM) return "";
  const SwitchText& t = kSwitches[sw];
  return fieldSet ? (eng ? t.setEng : t.setJpn) : (eng ? t.zeroEng : t.zeroJpn);
}

bool OptionWindow::CheckShown(SWITCH sw, bool fieldSet) {
  if (sw < 0 || sw >= SWITCH_NUM) return false;
  return fieldSet ? kSwitches[sw].checkSet : kSwitches[sw].checkZero;
}

std::string OptionWindow::WrapSetting(const std::string& text, int maxWidth) {
  if (LineWidth(text) <= maxWidth) return text;
  const std::string space = kIdeographicSpace;
  // The last space whose first line still fits.
  size_t best = std::string::npos;
  // The space takes several bytes in UTF-8, so the search and the cut below step over its whole
  // length, not one byte.
  for (size_t at = text.find(space); at != std::string::npos; at = text.find(space, at + space.size()))
    if (LineWidth(text.substr(0, at)) <= maxWidth) best = at;
  // No space leaves a first line that fits, so the text stays on one line even though it is too
  // wide.
  if (best == std::string::npos) return text;
  return text.substr(0, best) + "\n" + text.substr(best + space.size());
}

// Undoing the first break is enough, because WrapSetting adds no more than one.
std::string OptionWindow::Unwrapped(const std::string& shown) {
  const size_t at = shown.find('\n');
  if (at == std::string::npos) return shown;
  return shown.substr(0, at) + kIdeographicSpace + shown.substr(at + 1);
}

void OptionWindow::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  // The title and captions take their language once, here; the setting lines ask for it again at
  // each UpdateSwitch.
  const bool eng = Global::Instance().IsEnglish();
  ROOT = parent->CreateChild("OPTION_WINDOW");
  ROOT->position = {0, 0};
  MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, kSize, true);
  const float top = kSize.y * 0.5f, left = -kSize.x * 0.5f;
  bf::Node* icon = ROOT->CreateChild("IMG_TITLE_ICON");
  icon->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_GEAR));
  icon->position = {left + 13, top - 11};
  BF_TITLE = mParts.Label(ROOT, "BF_TITLE", {left + 22, top - 11}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kGold);
  // A thin rule across the title row, with the title's own gold underline over its start.
  bf::Node* rule = ROOT->CreateChild("IMG_TITLE_RULE");
  bf::ImageComponent& r = rule->AddImage();
  r.size = {kSize.x - 14, 1};
  r.color = kRule;
  // The half unit puts the 1-high rule on whole rows: top is 86, so its centre is at 67.5 and it
  // covers 67 to 68.
  rule->position = {0, top - 18.5f};
  IMG_TITLE_UNDERBAR = ROOT->CreateChild("IMG_TITLE_UNDERBAR");
  bf::ImageComponent& u = IMG_TITLE_UNDERBAR->AddImage();
  u.size = {kUnderbarUnit, 1};
  u.color = kGold;
  BTN_CLOSE = mParts.IconButton(ROOT, "BTN_CLOSE", {-left - 11, top - 10}, {16, 16}, UiKit::ICON_CLOSE, "",
                                MenuParts::Look::ROUND, [this] { BtnClose(); });
  // Called once the title label and the underline both exist, because it measures the one to place
  // the other.
  SetTitleText(eng ? "OPTION" : "ｵﾌﾟｼｮﾝ");

  void (OptionWindow::*handlers[SWITCH_NUM])() = {&OptionWindow::BtnMonsterInfo, &OptionWindow::BtnAutoMove,
                                                 &OptionWindow::BtnShopUi, &OptionWindow::BtnDisplayEffect};
  // Addresses of the members, so that the loop below can fill them by index.
  BitmapFont** captions[SWITCH_NUM] = {&BF_ST_MONSTER_INFO, &BF_ST_AUTO_MOVE, &BF_ST_SHOP_UI, &BF_ST_DISPLAY_EFFECT};
  bf::Node** labels[SWITCH_NUM] = {&TXT_LBL_MONSTER_INFO, &TXT_LBL_AUTO_MOVE, &TXT_LBL_SHOP_UI,
                                   &TXT_LBL_DISPLAY_EFFECT};
  bf::Node** checks[SWITCH_NUM] = {&IMG_CHECK_MONSTER_INFO, &IMG_CHECK_AUTO_MOVE, &IMG_CHECK_SHOP_UI,
                                   &IMG_CHECK_DISPLAY_EFFECT};
  // top is 86, so the rows start at 65 and their centres fall at 48, 11, -26 and -63, each 37
  // below the last.
  const float firstRowTop = top - 21;
  for (int i = 0; i < SWITCH_NUM; ++i) {
    const SwitchText& t = kSwitches[i];
    const std::string name = t.name;
    // The row: a sunken well that takes the tap; a gold ring shows while the finger holds it.
    const float y = firstRowTop - kRowSize.y * 0.5f - static_cast<float>(i) * (kRowSize.y + kRowGap);
    // The frame must block touches: that is what creates the `row->touch` dereferenced below.
    bf::Node* row = MenuParts::Frame(ROOT, "BTN_" + name, UiKit::FRAME_INSET, {0, y}, kRowSize, true);
    BTN_SWITCH[i] = row;
    // The ring covers the whole row, so it is made without a touch target and leaves the tap to
    // the row.
    bf::Node* ring = MenuParts::Frame(row, "IMG_SELECT", UiKit::FRAME_SELECT, {0, 0}, kRowSize, false);
    ring->SetActive(false);
    bf::TouchTarget& touch = *row->touch;
    touch.onPress = [ring](const bf::TouchEventData&) { ring->SetActive(true); };
    touch.onEnter = [ring](const bf::TouchEventData&) { ring->SetActive(true); };
    touch.onLeave = [ring](const bf::TouchEventData&) { ring->SetActive(false); };
    touch.onRelease = [ring](const bf::TouchEventData&) { ring->SetActive(false); };
    // The handler is copied into the lambda because the array is local to Build. `this` is
    // captured too, so the window must not move or go away while its nodes can be tapped.
    touch.onClick = [this, h = handlers[i]](const bf::TouchEventData&) { (this->*h)(); };

    const float rowLeft = -kRowSize.x * 0.5f;
    bf::Node* box = row->CreateChild("IMG_CHECKBOX");
    box->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_CHECKBOX));
    box->position = {rowLeft + 10, 9};
    *checks[i] = box->CreateChild("IMG_CHECK_" + name);
    (*checks[i])->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_CHECK));
    *captions[i] = mParts.Label(row, "BF_ST_" + name, {rowLeft + 22, 9}, eng ? t.captionEng : t.captionJpn,
                                BitmapFont::FONT_8X9, BitmapFont::LEFT, kGold);
    *labels[i] = row->CreateChild("TXT_LBL_" + name);
    bf::TextComponent& text = (*labels[i])->AddText();
    text.align = bf::TextAlign::Left;
    text.color = kSetting;
    // Two lines of 9 around y -5 reach from 4 to -14, below the caption and inside the row's lower
    // edge at -17.
    text.lineHeight = 9;
    // Room for two lines under the caption; a one-line setting sits in their middle.
    (*labels[i])->position = {rowLeft + 6, -5};
  }
  // Needs the labels and checks made above; it gives each row its first text and check state.
  for (int i = 0; i < SWITCH_NUM; ++i) UpdateSwitch(static_cast<SWITCH>(i));
  ROOT->SetActive(false);
}

void OptionWindow::SetTitleText(const std::string& title) {
  const bool shown = !title.empty();
  if (BF_TITLE) {
    BF_TITLE->InitString(title, BitmapFont::LEFT);
    if (BF_TITLE->mTextObject) BF_TITLE->mTextObject->SetActive(shown);
  }
  if (!IMG_TITLE_UNDERBAR) return;
  IMG_TITLE_UNDERBAR->SetActive(shown);
  // The bar is kUnderbarUnit wide and is stretched by scale: a title 32 wide gives 32 / 4 = 8, and
  // so a bar of 32.
  const float length = BF_TITLE ? BF_TITLE->Width() / kUnderbarUnit : 0.0f;
  IMG_TITLE_UNDERBAR->scale = {length, 1};
  // Under the title's glyphs, from the first one's left edge.
  const float titleX = BF_TITLE && BF_TITLE->mTextObject ? BF_TITLE->mTextObject->position.x : 0;
  const float titleY = BF_TITLE && BF_TITLE->mTextObject ? BF_TITLE->mTextObject->position.y : 0;
  // A picture is placed by its centre, so half the length is added to a left end 2 before the
  // title's x. With titleX -66 and a bar of 32 the centre is -52, and the bar runs from -68 to
  // -36.
  IMG_TITLE_UNDERBAR->position = {titleX - 2 + kUnderbarUnit * length * 0.5f, titleY - 7.5f};
}

void OptionWindow::OpenOptionWindow() {
  for (int i = 0; i < SWITCH_NUM; ++i) UpdateSwitch(static_cast<SWITCH>(i));
  if (ROOT) ROOT->SetActive(true);
}

void OptionWindow::BtnClose() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_MENU_CLOSE);
  if (ROOT) ROOT->SetActive(false);
}

// Returns a reference into the record, so Flip changes the option in place. A value outside the
// four lands on the display effect.
int32_t& OptionWindow::Field(SystemSaveData& sys, SWITCH sw) {
  switch (sw) {
    case MONSTER_INFO: return sys.mOptMonsterInfo;
    case AUTO_MOVE: return sys.mOptAutoMove;
    case SHOP_UI: return sys.mOptShopUi;
    case DISPLAY_EFFECT:
    default: return sys.mOptDisplayEffect;
  }
}

void OptionWindow::Flip(SWITCH sw) {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  int32_t& f = Field(Global::Instance().GetSystemSD(), sw);
  // Leaves only 0 or 1 in the record: 1 becomes 0, and anything else becomes 1.
  f = f != 1 ? 1 : 0;
  UpdateSwitch(sw);
}

void OptionWindow::UpdateSwitch(SWITCH sw) {
  Global& g = Global::Instance();
  const bool set = Field(g.GetSystemSD(), sw) != 0;
  if (bf::Node* label = Label(sw); label && label->text)
    label->text->text = WrapSetting(SettingText(sw, set, g.IsEnglish()), SETTING_WIDTH);
  if (bf::Node* check = Check(sw)) check->SetActive(CheckShown(sw, set));
}

// Null until Build has run, which is why UpdateSwitch tests the result; the same holds for Check.
bf::Node* OptionWindow::Label(SWITCH sw) const {
  switch (sw) {
    case MONSTER_INFO: return TXT_LBL_MONSTER_INFO;
    case AUTO_MOVE: return TXT_LBL_AUTO_MOVE;
    case SHOP_UI: return TXT_LBL_SHOP_UI;
    default: return TXT_LBL_DISPLAY_EFFECT;
  }
}

bf::Node* OptionWindow::Check(SWITCH sw) const {
  switch (sw) {
    case MONSTER_INFO: return IMG_CHECK_MONSTER_INFO;
    case AUTO_MOVE: return IMG_CHECK_AUTO_MOVE;
    case SHOP_UI: return IMG_CHECK_SHOP_UI;
    default: return IMG_CHECK_DISPLAY_EFFECT;
  }
}
