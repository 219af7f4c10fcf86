#include "menus/TopMonsterInfoMenu.h"

#include <cstdio>

#include <algorithm>
#include <cmath>

#include "battle/MonsterStatusData.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "menus/HelpWindow.h"
#include "menus/TopMenuManager.h"
#include "presentation/MonsterSpriteMaster.h"
#include "presentation/MyStringUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

bf::Color ToColor(const GameColor& c) { return bf::Color{c.r, c.g, c.b, c.a}; }

const bf::Color kGold = bf::Color::Rgb255(247, 216, 74);
const bf::Color kPale = bf::Color::Rgb255(214, 214, 232);
const bf::Color kDim = bf::Color::Rgb255(150, 150, 180);
const bf::Color kAttack = bf::Color::Rgb255(255, 170, 120);

// The menu lies on the land strip under the hero's feet (y -46..-2), like the status-point
// menu, so the fight stays in sight; the mini board is centred on the same spot.
constexpr bf::Vec2 kCentre{0, -24};

// Full board, local to its centre (176 x 44: x -88..88, y -22..22). The picture's well at the
// left carries the level on a dark plate along its bottom; right of it three rows: the name
// (the buttons at its right end), HP, attack and guard, then the elements and the kills. Every
// row is laid out from the drawn width of what comes before it, so wide kana (8 dots each) and
// long numbers push the rest along instead of running into it.
constexpr bf::Vec2 kWellCentre{-68, 0};
constexpr bf::Vec2 kWellSize{36, 36};
constexpr float kLevelY = -12.0f;  // the level's row, on the well's bottom
constexpr float kTextX = -46.0f;   // left edge of the three text rows
constexpr float kRow1Y = 11.0f, kRow2Y = -2.0f, kRow3Y = -13.0f;
constexpr float kHpX = kTextX + 12.0f;  // the HP value, after "HP" and a blank
constexpr float kGap = 4.0f;            // one blank between the parts of a row
constexpr float kMarkGap = 6.0f;        // a mark and its value
// The marks stand at x -46, -32, -18 and -4, each value 6 further. That leaves a value 8 units, or
// two characters, before the next mark; the last one starts at 2 and has until the kill label at
// 20.
constexpr float kElementPitch = 14.0f;

// Where the next part of a row starts: one blank after a left-aligned line that starts at `x`.
float After(const BitmapFont* f, float x) { return x + (f ? f->Width() : 0.0f) + kGap; }

bf::Node* RoundIconButton(MenuParts& parts, bf::Node* parent, const std::string& name, bf::Vec2 pos, int32_t icon,
                          std::function<void()> onClick) {
  return parts.IconButton(parent, name, pos, {16, 16}, icon, "", MenuParts::Look::ROUND, std::move(onClick));
}

// Whole digits of a count for the kills line.
std::string Count(int32_t n) { return std::to_string(std::max(n, 0)); }

}  // namespace

TopMonsterInfoMenu::TopMonsterInfoMenu() = default;
TopMonsterInfoMenu::~TopMonsterInfoMenu() = default;

void TopMonsterInfoMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  mSize = NORMAL_SIZE;
  ROOT = parent->CreateChild(MenuName());
  ROOT->position = kCentre;
  auto close = [this] {
    if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->BtnClose();
  };

  // ---- The full board.
  BOARD_NORMAL = ROOT->CreateChild("BOARD_NORMAL");
  IMG_WINDOW = MenuParts::Frame(BOARD_NORMAL, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, NORMAL_SIZE, true);
  MenuParts::Frame(BOARD_NORMAL, "IMG_PICTURE_WELL", UiKit::FRAME_INSET, kWellCentre, kWellSize, false);
  IMG_MONSTER = BOARD_NORMAL->CreateChild("IMG_MONSTER");
  IMG_MONSTER->AddImage();
  IMG_MONSTER->position = kWellCentre;
  // The level on a dark plate across the bottom of the well, over the monster's feet.
  IMG_LEVEL_PLATE = BOARD_NORMAL->CreateChild("IMG_LEVEL_PLATE");
  bf::ImageComponent& plate = IMG_LEVEL_PLATE->AddImage();
  plate.size = {kWellSize.x - 4, 9};
  plate.color = bf::Color{0.0f, 0.0f, 0.0f, 0.6f};
  IMG_LEVEL_PLATE->position = {kWellCentre.x, kLevelY};
  BF_LEVEL = mParts.Label(BOARD_NORMAL, "BF_LEVEL", {kWellCentre.x, kLevelY}, "", BitmapFont::FONT_8X9,
                          BitmapFont::CENTER, kGold);
  BF_NAME = mParts.Label(BOARD_NORMAL, "BF_NAME", {kTextX, kRow1Y}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT);
  // The underline: as long as the name, drawn one character wide at scale 1 and stretched to
  // the name's length in characters.
  IMG_UNDERBAR = BOARD_NORMAL->CreateChild("IMG_UNDERBAR");
  bf::Node* bar = IMG_UNDERBAR->CreateChild("IMG_LINE");
  bf::ImageComponent& b = bar->AddImage();
  b.size = {4, 1};
  b.color = kGold;
  bar->position = {2, 0};
  IMG_UNDERBAR->position = {kTextX - 2, kRow1Y - 6};

  mParts.Label(BOARD_NORMAL, "BF_HP_LABEL", {kTextX, kRow2Y}, "HP", BitmapFont::FONT_8X9, BitmapFont::LEFT, kDim);
  BF_HP = mParts.Label(BOARD_NORMAL, "BF_HP", {kHpX, kRow2Y}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT,
                       ToColor(GameConst::LIFE_COLOR_GREEN));
  // The HP changes with every blow: its line keeps glyphs for the longest number.
  BF_HP->ReserveGlyphs(11);
  BF_ATK_LABEL = mParts.Label(BOARD_NORMAL, "BF_ATK_LABEL", {kHpX, kRow2Y}, "c", BitmapFont::FONT_8X9, BitmapFont::LEFT);
  BF_ATK = mParts.Label(BOARD_NORMAL, "BF_ATK", {kHpX, kRow2Y}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kAttack);
  BF_GUARD = mParts.Label(BOARD_NORMAL, "BF_GUARD", {kHpX, kRow2Y}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kPale);

  // The four elements: the option mark, then how the monster takes it, in the element's colour.
  const char* const marks[4] = {"あ", "い", "う", "え"};
  const GameColor colors[4] = {GameConst::OPT_COLOR_FIRE, GameConst::OPT_COLOR_WATER, GameConst::OPT_COLOR_ELEC,
                               GameConst::OPT_COLOR_EARTH};
  BitmapFont** labels[4] = {&BF_FIRE, &BF_WATER, &BF_ELEC, &BF_EARTH};
  const char* const names[4] = {"BF_FIRE", "BF_WATER", "BF_ELEC", "BF_EARTH"};
  for (int i = 0; i < 4; ++i) {
    const float x = kTextX + kElementPitch * static_cast<float>(i);
    mParts.Label(BOARD_NORMAL, std::string(names[i]) + "_MARK", {x, kRow3Y}, marks[i], BitmapFont::FONT_8X9,
                 BitmapFont::LEFT);
    *labels[i] = mParts.Label(BOARD_NORMAL, names[i], {x + kMarkGap, kRow3Y}, "", BitmapFont::FONT_8X9,
                              BitmapFont::LEFT, ToColor(colors[i]));
  }
  // The kills follow the last element's value (one character) after a blank.
  const float killX = kTextX + kElementPitch * 3 + kMarkGap + 4 + kGap;
  BF_KILL_LABEL = mParts.Label(BOARD_NORMAL, "BF_KILL_LABEL", {killX, kRow3Y}, "", BitmapFont::FONT_8X9,
                               BitmapFont::LEFT, kDim);
  BF_KILL = mParts.Label(BOARD_NORMAL, "BF_KILL", {killX, kRow3Y}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT);

  const float right = NORMAL_SIZE.x * 0.5f;
  BTN_HELP = RoundIconButton(mParts, BOARD_NORMAL, "BTN_HELP", {right - 45, 12}, UiKit::ICON_HELP, [this] { BtnHelp(); });
  BTN_SIZE = RoundIconButton(mParts, BOARD_NORMAL, "BTN_SIZE", {right - 28, 12}, UiKit::ICON_ARROW_DOWN,
                             [this] { BtnSize(); });
  BTN_CLOSE = RoundIconButton(mParts, BOARD_NORMAL, "BTN_CLOSE", {right - 11, 12}, UiKit::ICON_CLOSE, close);

  // ---- The mini board: level and name, then HP and attack.
  BOARD_MINI = ROOT->CreateChild("BOARD_MINI");
  MenuParts::Frame(BOARD_MINI, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, MINI_SIZE, true);
  const float miniLeft = -MINI_SIZE.x * 0.5f, miniRight = MINI_SIZE.x * 0.5f;
  BF_LEVEL_MINI = mParts.Label(BOARD_MINI, "BF_LEVEL_MINI", {miniLeft + 8, 5}, "", BitmapFont::FONT_8X9,
                               BitmapFont::LEFT, kGold);
  BF_NAME_MINI = mParts.Label(BOARD_MINI, "BF_NAME_MINI", {miniLeft + 8, -6}, "", BitmapFont::FONT_8X9,
                              BitmapFont::LEFT);
  BF_NAME_MINI->ReserveGlyphs(24);
  BTN_SIZE_MINI = RoundIconButton(mParts, BOARD_MINI, "BTN_SIZE", {miniRight - 28, 0}, UiKit::ICON_ARROW_UP,
                                  [this] { BtnSize(); });
  BTN_CLOSE_MINI = RoundIconButton(mParts, BOARD_MINI, "BTN_CLOSE", {miniRight - 11, 0}, UiKit::ICON_CLOSE, close);

  ShowBoard(Global::Instance().GetSystemSD().mMonsterInfoMiniFlg);
  ROOT->SetActive(false);
}

void TopMonsterInfoMenu::ShowBoard(bool mini) {
  mMiniSizeFlg = mini;
  if (BOARD_NORMAL) BOARD_NORMAL->SetActive(!mini);
  if (BOARD_MINI) BOARD_MINI->SetActive(mini);
}

void TopMonsterInfoMenu::InitMonsterInfoMenu(const MonsterStatusData& mnsSt) {
  mMonsterStatusData = &mnsSt;
  const bool eng = Global::Instance().IsEnglish();
  const std::string name = mnsSt.mMonsterParam.GetName(eng);
  const std::string level = "Lv" + std::to_string(mnsSt.mLevel);
  const int32_t nameLength = static_cast<int32_t>(bf::DecodeUtf8(name).size());
  if (BF_LEVEL) BF_LEVEL->InitString(level, BitmapFont::CENTER);
  if (BF_LEVEL_MINI) BF_LEVEL_MINI->InitString(level + " " + name, BitmapFont::LEFT);
  if (BF_NAME) BF_NAME->InitString(name, BitmapFont::LEFT);
  if (IMG_UNDERBAR && BF_NAME && nameLength > 0) {
    // Scaled by the name's length; each character's share of the line as drawn.
    IMG_UNDERBAR->scale.x = static_cast<float>(nameLength);
    if (bf::Node* line = IMG_UNDERBAR->Find("IMG_LINE"); line && line->image) {
      const float share = BF_NAME->Width() / static_cast<float>(nameLength);
      line->image->size.x = share;
      line->position.x = share * 0.5f;
    }
  }
  UpdateNameMini(mnsSt.mHpNow, mnsSt.mAttackPower);
  // HP, attack and guard in a row, each one blank after the one before. The HP only falls
  // from here on, so the room it takes now is enough for the whole fight.
  if (BF_HP) BF_HP->InitString(std::to_string(mnsSt.mHpNow), BitmapFont::LEFT);
  const float atkMarkX = After(BF_HP, kHpX);
  if (BF_ATK_LABEL) BF_ATK_LABEL->mTextObject->position.x = atkMarkX;
  if (BF_ATK) {
    BF_ATK->mTextObject->position.x = atkMarkX + kMarkGap;
    BF_ATK->InitString(std::to_string(mnsSt.mAttackPower), BitmapFont::LEFT);
  }
  if (BF_GUARD) {
    const int32_t g = mnsSt.mMonsterParam.GetGuardRatio();
    std::string guard;
    if (g > 0) {
      std::string n = std::to_string(g);
      if (n.size() < 2) n = " " + n;
      guard = std::string(eng ? " DAMAGE-" : " ﾀﾞﾒｰｼﾞ-") + n + "%";
    }
    // The guard line starts with its own blank.
    BF_GUARD->mTextObject->position.x = After(BF_ATK, atkMarkX + kMarkGap) - kGap;
    BF_GUARD->InitString(guard, BitmapFont::LEFT);
  }
  const int32_t resist[4] = {mnsSt.mResistanceFire, mnsSt.mResistanceWater, mnsSt.mResistanceElec,
                             mnsSt.mResistanceEarth};
  BitmapFont* labels[4] = {BF_FIRE, BF_WATER, BF_ELEC, BF_EARTH};
  for (int i = 0; i < 4; ++i)
    if (labels[i]) labels[i]->InitString(MyStringUtil::CreateElementalWeaknessesStr(resist[i], eng), BitmapFont::LEFT);
  // The kills of this kind so far: the label, then the count after one blank.
  const std::string killLabel = eng ? "KILLS" : "ﾀｵｼﾀｶｽﾞ";
  if (BF_KILL_LABEL) BF_KILL_LABEL->InitString(killLabel, BitmapFont::LEFT);
  if (BF_KILL && BF_KILL_LABEL) {
    BF_KILL->mTextObject->position.x = After(BF_KILL_LABEL, BF_KILL_LABEL->mTextObject->position.x);
    BF_KILL->InitString(Count(Global::Instance().GetSystemSD().GetKillNum(mnsSt.mMonsterParam.mMonsterId)),
                        BitmapFont::LEFT);
  }
  // The picture fills the well: small monsters drawn twice size (whole pixels), the largest
  // shrunk to fit.
  mPicturePose = 0;
  mPictureCount = PICTURE_POSE_TIME;
  if (IMG_MONSTER && IMG_MONSTER->image) {
    IMG_MONSTER->image->picture = MonsterSpriteMaster::GetSprite(mnsSt.mMonsterParam, 0);
    const float size = static_cast<float>(std::max(IMG_MONSTER->image->picture.Width(), IMG_MONSTER->image->picture.Height()));
    float s = 1.0f;
    if (size > PICTURE_BOX)
      s = PICTURE_BOX / size;
    else if (size > 0)
      s = std::max(1.0f, std::floor(PICTURE_BOX / size));
    IMG_MONSTER->scale = {s, s};
  }
  mNowHp = mnsSt.mHpNow;
  UpdateMonsterNowHp();
  Note("InitMonsterInfoMenu " + mnsSt.mMonsterParam.GetName(true));
}

namespace {
// The mini line into a buffer, so that the fight's every blow writes it without allocating.
int FormatNameMini(char* out, size_t size, int32_t nowHp, int32_t atkPower) {
  // HP shortens from 100000 and attack from 1000000, and the division cuts rather than rounds:
  // 99999 stays, 100000 becomes "100K", 1234567 becomes "1234K" and 100000000 becomes "100M". An
  // attack of 999999 is still written in full. Sixteen characters hold any int32_t with its sign
  // and the closing zero.
  char hp[16], atk[16];
  if (nowHp < 100000)
    std::snprintf(hp, sizeof hp, "%d", nowHp);
  else if (nowHp < 100000000)
    std::snprintf(hp, sizeof hp, "%dK", nowHp / 1000);
  else
    std::snprintf(hp, sizeof hp, "%dM", nowHp / 1000000);
  if (atkPower < 1000000)
    std::snprintf(atk, sizeof atk, "%d", atkPower);
  else
    std::snprintf(atk, sizeof atk, "%dK", atkPower / 1000);
  return std::snprintf(out, size, "HP %s / c%s", hp, atk);
}
}  // namespace

std::string TopMonsterInfoMenu::CreateNameMiniStr(int32_t nowHp, int32_t atkPower) {
  char buf[48];
  FormatNameMini(buf, sizeof buf, nowHp, atkPower);
  return buf;
}

void TopMonsterInfoMenu::UpdateNameMini(int32_t nowHp, int32_t atkPower) {
  char buf[48];
  FormatNameMini(buf, sizeof buf, nowHp, atkPower);
  if (BF_NAME_MINI) BF_NAME_MINI->UpdateString(std::string_view(buf));
}

void TopMonsterInfoMenu::UpdateMonsterNowHp() {
  // Null until the first InitMonsterInfoMenu; there is nothing to refresh before that.
  if (!mMonsterStatusData) return;
  mNowHp = mMonsterStatusData->mHpNow;
  // The hidden board goes stale here on purpose of speed alone matters little: UpdateTopMenu calls
  // this method again right after it switches boards.
  if (mMiniSizeFlg)
    UpdateNameMini(mMonsterStatusData->mHpNow, mMonsterStatusData->mAttackPower);
  else if (BF_HP) {
    char hp[16];
    std::snprintf(hp, sizeof hp, "%d", mMonsterStatusData->mHpNow);
    BF_HP->UpdateString(std::string_view(hp));
  }
}

void TopMonsterInfoMenu::UpdateMonsterNowHp(const MonsterStatusData& mnsSt) {
  (void)mnsSt;
  // The argument is not read: the numbers come from the monster remembered by InitMonsterInfoMenu,
  // whichever status is passed.
  UpdateMonsterNowHp();
}

void TopMonsterInfoMenu::BtnSize() {
  // A press during a running change is ignored, without a sound, so the two halves of the fold
  // cannot restart midway.
  if (mSizeChangeCount > 0) return;
  Play(SoundId::SE_OK);
  // True for the first half only, while the old board folds away; UpdateTopMenu clears it when it
  // switches the boards.
  mSizeChangeReserveFlg = true;
  mSizeChangeCount = SIZE_CHANGE_TIME;
}

void TopMonsterInfoMenu::BtnHelp() {
  if (!mMonsterStatusData) {
    Play(SoundId::SE_NG);
    return;
  }
  Play(SoundId::SE_MENU_OPEN);
  if (TOP_MENU_MANAGER && TOP_MENU_MANAGER->HELP_WINDOW) TOP_MENU_MANAGER->HELP_WINDOW->OpenMonsterHelp(*mMonsterStatusData);
}

void TopMonsterInfoMenu::UpdateTopMenu(float deltaTime) {
  // The picture's two poses.
  if (mMonsterStatusData && IMG_MONSTER && IMG_MONSTER->image && BOARD_NORMAL && BOARD_NORMAL->active) {
    mPictureCount -= deltaTime;
    if (mPictureCount <= 0) {
      // Starts again from the full time, so even a very long frame changes the pose once. On the
      // mini board the count stands still.
      mPictureCount = PICTURE_POSE_TIME;
      mPicturePose = 1 - mPicturePose;
      IMG_MONSTER->image->picture = MonsterSpriteMaster::GetSprite(mMonsterStatusData->mMonsterParam, mPicturePose);
    }
  }
  // Leaving here keeps ROOT's scale untouched while no size change runs, so the scale set by the
  // manager's own fold stays in force.
  if (mSizeChangeCount <= 0) return;
  mSizeChangeCount -= deltaTime;
  if (mSizeChangeCount <= 0) {
    mSizeChangeCount = 0;
    if (mSizeChangeReserveFlg) {
      mSizeChangeReserveFlg = false;
      // Starts the second half. With the flag cleared and the count full, r is 1 and the new board
      // begins at height 0, so the switch happens while nothing is visible.
      mSizeChangeCount = SIZE_CHANGE_TIME;
      ShowBoard(!mMiniSizeFlg);
      Global::Instance().GetSystemSD().mMonsterInfoMiniFlg = mMiniSizeFlg;
      UpdateMonsterNowHp();
    }
  }
  const float r = mSizeChangeCount / SIZE_CHANGE_TIME;
  // The height runs from 1 to 0 in the first half and from 0 to 1 in the second. The count is held
  // at zero at the end, so the last step writes exactly 1.
  if (ROOT) ROOT->scale = {1.0f, mSizeChangeReserveFlg ? r : 1.0f - r};
}
