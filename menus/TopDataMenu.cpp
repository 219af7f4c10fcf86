#include "menus/TopDataMenu.h"

#include "data/SoundId.h"
#include "flow/MainSceneManager.h"
#include "menus/HelpWindow.h"
#include "menus/TopMenuManager.h"
#include "presentation/MyStringUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The small menus' window lies on the land strip under the hero's feet (y -46..-2), like the
// status-point menu, so the hero and the monsters stay in sight.
constexpr bf::Vec2 kCentre{0, -24};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 44};
// Three buttons in a row from x -84 to 84, each as wide as its longest label (five full-width
// kana for "ｽﾃｰﾀｽ", four and a voicing mark for "ﾚｺｰﾄﾞ") beside its icon needs.
constexpr bf::Vec2 kStatusSize{60, 18}, kRecordSize{60, 18}, kShareSize{44, 18};
constexpr float kStatusX = -54, kRecordX = 8, kShareX = 62;

std::string Text(const char* eng, const char* jpn) { return Global::Instance().IsEnglish() ? eng : jpn; }
void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }
HelpWindow* Help(TopMenuManager* m) { return m ? m->HELP_WINDOW : nullptr; }
}  // namespace

void TopDataMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  // The title row names the slot; the play time follows it.
  BuildWindow(parent, glyph, kCentre, kSize, "DATA_1", UiKit::ICON_SAVE);
  BF_DATA_NO = BF_TITLE;
  const float top = kSize.y * 0.5f, left = -kSize.x * 0.5f;
  BF_PLAY_TIME = mParts.Label(ROOT, "BF_PLAY_TIME", {left + 62, top - 11}, "TIME 00:00", BitmapFont::FONT_8X9,
                              BitmapFont::LEFT);
  BTN_STATUS = mParts.IconButton(ROOT, "BTN_STATUS", {kStatusX, -8}, kStatusSize, UiKit::ICON_STAR,
                                 Text("STATUS", "ｽﾃｰﾀｽ"), MenuParts::Look::STONE, [this] { BtnStatus(); },
                                 &BF_LABEL_STATUS);
  BTN_RECORD = mParts.IconButton(ROOT, "BTN_RECORD", {kRecordX, -8}, kRecordSize, UiKit::ICON_BOOK,
                                 Text("RECORD", "ﾚｺｰﾄﾞ"), MenuParts::Look::STONE, [this] { BtnRecord(); },
                                 &BF_LABEL_RECORD);
  BTN_SHARE = mParts.IconButton(ROOT, "BTN_SHARE", {kShareX, -8}, kShareSize, UiKit::ICON_SHARE,
                                Text("SHARE", "ｼｪｱ"), MenuParts::Look::STONE, [this] { BtnShare(); },
                                &BF_LABEL_SHARE);
}

void TopDataMenu::SubTopMenuOpenProcess() {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  if (BF_DATA_NO) BF_DATA_NO->InitString("DATA_" + std::to_string(g.GetSystemSD().mCurrentSaveIndex + 1), BitmapFont::LEFT);
  if (BF_PLAY_TIME)
    BF_PLAY_TIME->InitString("TIME " + MyStringUtil::CreateTimeStr(player ? player->mPlayTime : 0, true),
                             BitmapFont::LEFT);
}

void TopDataMenu::BtnStatus() {
  Play(SoundId::SE_MENU_OPEN);
  if (HelpWindow* help = Help(TOP_MENU_MANAGER)) help->OpenStatusDataHelp();
}

void TopDataMenu::BtnShare() {
  if (MAIN_SCENE_MANAGER) MAIN_SCENE_MANAGER->BtnTweet();
}

void TopDataMenu::BtnRecord() {
  Global& g = Global::Instance();
  ShareData& share = g.GetShareData();
  if (share.mPlayerDataSaveReserveFlg) {
    // Saving the player record also writes the record file the page reads.
    g.QueueSystemSD();
    g.QueuePlayerSD();
    share.mPlayerDataSaveReserveFlg = false;
  }
  Play(SoundId::SE_MENU_OPEN);
  if (HelpWindow* help = Help(TOP_MENU_MANAGER)) help->OpenRecordDataHelp();
}
