#include "menus/JobSelectBoard.h"

#include "battle/HeroStatusData.h"
#include "data/JobId.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/SoundId.h"
#include "data/StatusOptionId.h"
#include "data/StatusTypeId.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/MyStringUtil.h"
#include "presentation/UiKit.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "services/VideoAdManager.h"

namespace {

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

const bf::Color kGold = bf::Color::Rgb255(247, 216, 74);
const bf::Color kFrameWhite = bf::Color::White();
const bf::Color kFrameRed = bf::Color::Rgb255(255, 84, 72);
const bf::Color kPaleText = bf::Color::Rgb255(214, 214, 232);
const bf::Color kDimText = bf::Color::Rgb255(150, 150, 180);
const bf::Color kBarColor = bf::Color::Rgb255(116, 200, 96);

// Where the board's parts lie (canvas units, the board centred on the canvas).
constexpr bf::Vec2 kWindowCentre{0, 2};
// Centred at y 2, the window spans y -148 to 152 and x -88 to 88, so it encloses the title row at
// 141 and the buttons at -128.
constexpr bf::Vec2 kWindowSize{176, 300};
constexpr float kTitleY = 141.0f;
constexpr bf::Vec2 kGridWellCentre{0, 71};
// Five columns and four rows of 26 unit buttons at a pitch of 28 cover 138 by 110 units, so this
// size leaves a rim of 4 on each side. A change of pitch, button size or job count has to be
// carried over to the well's size and centre.
constexpr bf::Vec2 kGridWellSize{146, 118};
constexpr bf::Vec2 kGridOrigin{-56, 113};  // centre of the first button
constexpr bf::Vec2 kPanelCentre{0, -49};
constexpr bf::Vec2 kPanelSize{164, 118};
// The selected job's doll, twice size, on a plate at the panel's top left; its name,
// equipment and skill to the right, its options and status bars under it.
constexpr bf::Vec2 kDollPlateCentre{-46, -16};
constexpr bf::Vec2 kDollPlateSize{68, 48};
// The doll stands left of the plate's middle: shields hang 15 units behind a doll, daggers
// reach 20 ahead of it.
constexpr bf::Vec2 kDollCentre{-49, -18};
constexpr float kInfoX = -6.0f;  // left edge of the name and the skill lines
constexpr float kNameY = 2.0f;
constexpr float kSkillTopY = -10.0f;  // the skill's first line
constexpr float kEquipY = -50.0f;
constexpr float kOptionY = -62.0f;
constexpr float kBarRowY[3] = {-76.0f, -87.0f, -98.0f};
// The first column takes three statuses and the second the remaining two. With 42 units of track,
// the second column's bars run from x 26 to 68 and their values start at 72, inside the panel's
// right edge at 82.
constexpr float kBarColumnX[2] = {-76.0f, 6.0f};  // the status name; the bar starts 20 further
constexpr float kButtonY = -128.0f;

const char* const kStatusNames[5] = {"STR", "VIT", "INT", "SPD", "LUK"};

bf::Node* Icon(bf::Node* parent, const std::string& name, int32_t icon, bf::Vec2 pos) {
  bf::Node* n = parent->CreateChild(name);
  n->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, icon));
  n->position = pos;
  return n;
}

// Measures one line in the pixels WrapText compares with its limit. The fallback keeps wrapping
// usable with no font loaded: two ASCII characters and one full-width character give 4 + 4 + 8 =
// 16.
int32_t WidthOf(const std::u32string& line) {
  if (const bf::Font* font = bf::Font::Default()) return font->LineWidth(line);
  // Without the label font: full-width characters 8 pixels, the others 4.
  int32_t w = 0;
  for (char32_t c : line) w += c < 0x80 ? 4 : 8;
  return w;
}

}  // namespace

// ---- A job button ----------------------------------------------------------------------------

JobSelectButton::JobSelectButton(bf::Node* root, JobSelectBoard* board, const bf::Node* glyph)
    : ROOT(root), JOB_SELECT_BOARD(board) {
  // Parts are looked up by name, so these strings have to match the names Build gives the nodes.
  // This is what lets the same constructor bind to a copied tree as well as to the first one.
  IMG_FRAME = root->Find("IMG_FRAME");
  HERO_DOLL = std::make_unique<HeroDoll>(root->Find("HeroDoll"));
  IMG_STAR = root->Find("IMG_STAR");
  IMG_LOCK = root->Find("IMG_LOCK");
  BF_COST = std::make_unique<BitmapFont>(root->Find("BF_COST"), glyph, BitmapFont::FONT_6X8);
  WireTouch();
}

std::unique_ptr<JobSelectButton> JobSelectButton::Build(bf::Node* parent, JobSelectBoard* board,
                                                        const bf::Node* glyph) {
  bf::Node* root = parent->CreateChild("BTN_JOB_SELECT");
  root->AddTouch().size = {SIZE, SIZE};
  MenuParts::Frame(root, "IMG_FRAME", UiKit::FRAME_PLATE, {0, 0}, {SIZE, SIZE}, false);
  // Long gear and the silhouettes of locked jobs end at the frame's rim.
  bf::Node* box = MenuParts::ClipBox(root, "DOLL_BOX", {0, 0}, {SIZE - 2 * RIM, SIZE - 2 * RIM});
  HeroDoll::Build(box, "HeroDoll")->GetNode()->position = {0, 1};
  // The lock sits on the silhouette's chest, the cost over its feet; the star in the corner.
  Icon(root, "IMG_LOCK", UiKit::ICON_LOCK, {0, 3});
  Icon(root, "IMG_STAR", UiKit::ICON_STAR, {7, 7});
  root->CreateChild("BF_COST")->position = {0, -8};
  return std::make_unique<JobSelectButton>(root, board, glyph);
}

// Clears every handler before setting the click, so a copied node calls its own button object and
// not one its touch target arrived with. The click captures this, so the button object has to stay
// at one address; the board keeps each one behind a unique_ptr, and growing the list moves only
// the pointers.
void JobSelectButton::WireTouch() {
  if (!ROOT || !ROOT->touch) return;
  bf::TouchTarget& t = *ROOT->touch;
  t.onPress = t.onDrag = t.onRelease = t.onEnter = t.onLeave = nullptr;
  t.onClick = [this](const bf::TouchEventData&) { BtnAction(); };
}

// Fills the button for job `id` and leaves it unselected. The frame colour and the doll's pose are
// not reset here: SelectJob sets both afterwards through SetSelectFlg, which it calls only on
// active buttons, so the root is switched on at the end.
void JobSelectButton::InitJobSelectButton(int32_t id, bool lockFlg) {
  mLockFlg = lockFlg;
  mJobParam = &JobParamMaster::GetParam(id);
  HERO_DOLL->InitHeroDoll(*mJobParam);
  HERO_DOLL->SetSilhouetteFlg(lockFlg);
  // A best clear time above 0 is what counts as mastered; 0 means no clear. The lock plays no part
  // in it, so a button can show both the star and the lock.
  const bool mastered = Global::Instance().GetRecordSD().GetBestClearTime(mJobParam->mJobId) > 0;
  if (IMG_STAR) IMG_STAR->SetActive(mastered);
  if (IMG_LOCK) IMG_LOCK->SetActive(lockFlg);
  // An unlocked job gets an empty string, which also wipes a cost left from an earlier opening
  // when the coins were too few.
  BF_COST->InitString(lockFlg ? std::to_string(JobId::GetUnlockCoinNum(id)) : "", BitmapFont::CENTER);
  BF_COST->SetColor(kGold);
  mSelectFlg = false;
  if (ROOT) ROOT->SetActive(true);
}

void JobSelectButton::BtnAction() {
  Play(SoundId::SE_OK);
  // Locked jobs are passed on too, with their flag, so the player can read the unlock text and
  // reach the ad button.
  if (JOB_SELECT_BOARD) JOB_SELECT_BOARD->SelectJob(mJobParam, mLockFlg);
}

void JobSelectButton::SetSelectFlg(bool flg) {
  mSelectFlg = flg;
  if (IMG_FRAME && IMG_FRAME->image) IMG_FRAME->image->color = flg ? kFrameRed : kFrameWhite;
  HERO_DOLL->SetHeroDollState(flg ? HeroDoll::STATE::WALK : HeroDoll::STATE::STAND);
}

// ---- The board -------------------------------------------------------------------------------

JobSelectBoard::JobSelectBoard() = default;
JobSelectBoard::~JobSelectBoard() = default;

void JobSelectBoard::Build(bf::Node* parent, const bf::Node* glyph) {
  mGlyph = glyph;
  mParts.SetGlyph(glyph);
  ROOT = parent->CreateChild("JOB_SELECT_BOARD");
  // The title's slot list stays faintly visible behind the board and takes no touch.
  bf::Node* shade = ROOT->CreateChild("IMG_SHADE");
  bf::ImageComponent& s = shade->AddImage();
  s.size = {static_cast<float>(bf::Engine::kCanvasWidth), static_cast<float>(bf::Engine::kCanvasHeight)};
  s.color = bf::Color::Rgb255(10, 8, 20, 210);
  shade->AddTouch();

  bf::Node* win = ROOT->CreateChild("WINDOW");
  win->position = kWindowCentre;
  MenuParts::Frame(win, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, kWindowSize, true);
  const float left = -kWindowSize.x * 0.5f;
  const float y0 = -kWindowCentre.y;  // board y -> window y
  Icon(win, "IMG_TITLE_ICON", UiKit::ICON_CROWN, {left + 13, kTitleY + y0});
  BF_TITLE = mParts.Label(win, "BF_TITLE", {left + 22, kTitleY + y0}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kGold);
  BF_KINGS_COIN = mParts.Label(win, "BF_KINGS_COIN", {-left - 10, kTitleY + y0}, "", BitmapFont::FONT_8X9,
                               BitmapFont::RIGHT, kPaleText);
  bf::Node* rule = win->CreateChild("IMG_TITLE_UNDERBAR");
  bf::ImageComponent& r = rule->AddImage();
  r.size = {kWindowSize.x - 14, 1};
  r.color = bf::Color::Rgb255(106, 106, 142);
  rule->position = {0, kTitleY - 7.5f + y0};

  // The grid of jobs in a sunken well; the first button is the template of the others.
  MenuParts::Frame(ROOT, "IMG_GRID_WELL", UiKit::FRAME_INSET, kGridWellCentre, kGridWellSize, false);
  bf::Node* grid = ROOT->CreateChild("GRID");
  grid->position = kGridOrigin;
  LIST_BTN_JOB_SELECT.push_back(JobSelectButton::Build(grid, this, glyph));

  // The selected job.
  bf::Node* panel = ROOT->CreateChild("INFO_PANEL");
  panel->position = kPanelCentre;
  MenuParts::Frame(panel, "IMG_PANEL", UiKit::FRAME_INSET, {0, 0}, kPanelSize, false);
  auto at = [](float x, float y) { return bf::Vec2{x - kPanelCentre.x, y - kPanelCentre.y}; };
  MenuParts::Frame(panel, "IMG_DOLL_PLATE", UiKit::FRAME_PLATE, at(kDollPlateCentre.x, kDollPlateCentre.y),
                   kDollPlateSize, false);
  bf::Node* plateBox = MenuParts::ClipBox(panel, "DOLL_PLATE_BOX", at(kDollPlateCentre.x, kDollPlateCentre.y),
                                          {kDollPlateSize.x - 2 * JobSelectButton::RIM,
                                           kDollPlateSize.y - 2 * JobSelectButton::RIM});
  SELECT_DOLL = HeroDoll::Build(plateBox, "SELECT_DOLL");
  SELECT_DOLL->GetNode()->position = {kDollCentre.x - kDollPlateCentre.x, kDollCentre.y - kDollPlateCentre.y};
  SELECT_DOLL->GetNode()->scale = {2, 2};
  BF_NAME = mParts.Label(panel, "BF_NAME", at(kInfoX, kNameY), "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kGold);
  IMG_SELECT_STAR = Icon(panel, "IMG_SELECT_STAR", UiKit::ICON_STAR, at(0, kNameY));
  IMG_SELECT_LOCK = Icon(panel, "IMG_SELECT_LOCK", UiKit::ICON_LOCK, at(0, kNameY));
  BF_EQUIP = mParts.Label(panel, "BF_EQUIP", at(0, kEquipY), "", BitmapFont::FONT_8X9, BitmapFont::CENTER);
  TXT_SKILL = panel->CreateChild("TXT_SKILL");
  TXT_SKILL->position = at(kInfoX, kSkillTopY);
  bf::TextComponent& t = TXT_SKILL->AddText();
  t.align = bf::TextAlign::Left;
  t.color = kPaleText;
  t.lineHeight = 9;
  BF_OPTION = mParts.Label(panel, "BF_OPTION", at(0, kOptionY), "", BitmapFont::FONT_8X9, BitmapFont::CENTER);
  bf::Node** bars[5] = {&IMG_STBAR_STR, &IMG_STBAR_VIT, &IMG_STBAR_INT, &IMG_STBAR_SPD, &IMG_STBAR_LUK};
  for (int i = 0; i < 5; ++i) {
    const float x = kBarColumnX[i / 3], y = kBarRowY[i % 3];
    mParts.Label(panel, std::string("BF_STBAR_NAME_") + kStatusNames[i], at(x + 3, y), kStatusNames[i],
                 BitmapFont::FONT_6X8, BitmapFont::LEFT, kDimText);
    // The track under the bar shows how far the points could go.
    bf::Node* track = panel->CreateChild(std::string("IMG_STBAR_TRACK_") + kStatusNames[i]);
    bf::ImageComponent& ti = track->AddImage();
    ti.size = {STBAR_UNIT * 7, 4};
    ti.color = bf::Color::Rgb255(40, 38, 60);
    track->position = at(x + 20 + STBAR_UNIT * 3.5f, y);
    // The bar: a node scaled sideways by the points, its picture one unit long from its left end.
    bf::Node* bar = panel->CreateChild(std::string("IMG_STBAR_") + kStatusNames[i]);
    bar->position = at(x + 20, y);
    bf::Node* fill = bar->CreateChild("IMG_FILL");
    bf::ImageComponent& fi = fill->AddImage();
    fi.size = {STBAR_UNIT, 4};
    fi.color = kBarColor;
    fill->position = {STBAR_UNIT * 0.5f, 0};
    *bars[i] = bar;
    BF_STBAR_VALUE[i] = mParts.Label(panel, std::string("BF_STBAR_VALUE_") + kStatusNames[i],
                                     at(x + 24 + STBAR_UNIT * 7, y), "", BitmapFont::FONT_6X8, BitmapFont::LEFT);
  }

  // OK and the ad button share the left place: only one of them is ever shown.
  // The ad button holds "せ ｺｳｺｸ ﾐﾃ ﾂｶｳ" in full-width kana, the cancel button "ｷｬﾝｾﾙ".
  BTN_OK = mParts.TextButton(ROOT, "BTN_OK", {-32, kButtonY}, {100, 20}, "OK", MenuParts::Look::GOLD,
                             [this] { BtnOk(); }, &BF_BTN_OK_LABEL);
  BTN_AD = mParts.TextButton(ROOT, "BTN_AD", {-32, kButtonY}, {100, 20}, "", MenuParts::Look::STONE,
                             [this] { BtnAd(); }, &BF_BTN_AD_LABEL);
  BTN_CANCEL = mParts.TextButton(ROOT, "BTN_CANCEL", {52, kButtonY}, {56, 20}, "", MenuParts::Look::STONE,
                                 [this] { BtnCancel(); }, &BF_BTN_CANCEL_LABEL);
  ROOT->SetActive(false);
}

// Runs at each opening, so a change of language or of the coin count since the last one is picked
// up.
void JobSelectBoard::SetLanguageLabels() {
  const bool eng = Global::Instance().IsEnglish();
  BF_TITLE->InitString(eng ? "SELECT JOB" : "ｼﾞｮﾌﾞ ｾﾝﾀｸ", BitmapFont::LEFT);
  BF_BTN_OK_LABEL->InitString(eng ? "OK" : "ｹｯﾃｲ", BitmapFont::CENTER);
  BF_BTN_AD_LABEL->InitString(eng ? "せ ADS AND USE" : "せ ｺｳｺｸ ﾐﾃ ﾂｶｳ", BitmapFont::CENTER);
  BF_BTN_CANCEL_LABEL->InitString(eng ? "CANCEL" : "ｷｬﾝｾﾙ", BitmapFont::CENTER);
  const int64_t coins = Global::Instance().GetSystemSD().GetKingsCoin();
  BF_KINGS_COIN->InitString("a" + std::to_string(coins), BitmapFont::RIGHT);
}

// Brings the board up to date and shows it. The order matters: the copies have to exist before
// they are initialised, and each button needs its job before SelectJob can find the one to
// highlight.
void JobSelectBoard::OpenJobSelectBoard() {
  if (!ROOT) return;
  bf::Node* grid = LIST_BTN_JOB_SELECT.front()->ROOT->Parent();
  // Copies are made on the first opening only; later openings find the list full and reuse the
  // buttons.
  while (LIST_BTN_JOB_SELECT.size() < static_cast<size_t>(JOB_NUM)) {
    bf::Node* copy = LIST_BTN_JOB_SELECT.front()->ROOT->Instantiate(grid);
    copy->scale = {1, 1};
    LIST_BTN_JOB_SELECT.push_back(std::make_unique<JobSelectButton>(copy, this, mGlyph));
  }
  const int64_t coins = Global::Instance().GetSystemSD().GetKingsCoin();
  for (int32_t j = 0; j < JOB_NUM; ++j) {
    const int32_t id = j + 1;
    JobSelectButton& b = *LIST_BTN_JOB_SELECT[static_cast<size_t>(j)];
    // Holding exactly the cost unlocks a job, as only fewer coins lock it. Job ids start at 1
    // while the list starts at 0, so button j shows job j + 1.
    b.InitJobSelectButton(id, coins < JobId::GetUnlockCoinNum(id));
    // Rows of five, going down from the grid's origin. Button 7 lands in column 2 and row 1, at
    // (56, -28) in the grid, which is (0, 85) on the board.
    b.ROOT->position = {BTN_POS_DIFF_X * static_cast<float>(j % 5), -BTN_POS_DIFF_Y * static_cast<float>(j / 5)};
  }
  SetLanguageLabels();
  SelectJob(&JobParamMaster::GetParam(JobId::KNIGHT), false);
  ROOT->SetActive(true);
}

void JobSelectBoard::CloseJobSelectBoard() {
  if (ROOT) ROOT->SetActive(false);
}

bool JobSelectBoard::IsOpenJobSelectBoard() const { return ROOT && ROOT->active; }

void JobSelectBoard::SelectJob(const JobParamData* param, bool lockFlg) {
  mSelectJobParam = param;
  mLockFlg = lockFlg;
  if (!param) return;
  const bool eng = Global::Instance().IsEnglish();
  const int32_t id = param->mJobId;
  if (lockFlg) {
    TXT_SKILL->text->text = WrapText(MyStringUtil::CreateKingsCoinUnlockStr(id, eng), SKILL_TEXT_WIDTH);
    TXT_SKILL->text->color = kGold;
    BTN_OK->SetActive(false);
    BTN_AD->SetActive(VideoAdManager::Instance().IsRewardLoaded());
  } else {
    TXT_SKILL->text->text = WrapText(param->GetSkillInfo(eng), SKILL_TEXT_WIDTH);
    TXT_SKILL->text->color = kPaleText;
    BTN_OK->SetActive(true);
    BTN_AD->SetActive(false);
  }
  // The skill's lines hang from the first line's place (the label centres its lines).
  int32_t lines = 1;
  for (char c : TXT_SKILL->text->text) lines += c == '\n';
  TXT_SKILL->position.y = kSkillTopY - kPanelCentre.y - 4.5f * static_cast<float>(lines - 1);
  const std::string& name = param->GetName(eng);
  BF_NAME->InitString(name, BitmapFont::LEFT);
  // The star of a mastered job and the lock of a locked one follow the name.
  const float markX = kInfoX - kPanelCentre.x + BF_NAME->Width() + 8.0f;
  const bool mastered = Global::Instance().GetRecordSD().GetBestClearTime(param->mJobId) > 0;
  IMG_SELECT_STAR->position.x = markX;
  IMG_SELECT_STAR->SetActive(mastered);
  IMG_SELECT_LOCK->position.x = mastered ? markX + 13 : markX;
  IMG_SELECT_LOCK->SetActive(lockFlg);

  const WeaponParamData& weapon = WeaponParamMaster::GetParam(param->GetStartEquipWeaponId());
  const ShieldParamData& shield = ShieldParamMaster::GetParam(param->GetStartEquipShieldId());
  BF_EQUIP->InitString("HP" + std::to_string(param->GetStartHpRatio() * 10) + " c" +
                           std::to_string(weapon.GetAttackRatio()) + "% e" + std::to_string(shield.GetGuardRatio()) +
                           "% g" + std::to_string(weapon.GetMagicRatio()) + "%",
                       BitmapFont::CENTER);
  static const char* const kMarks[8] = {"あ", "い", "う", "え", "お", "か", "き", "く"};
  std::string option;
  for (int32_t o = StatusOptionId::FIRE; o <= StatusOptionId::SUCK; ++o) {
    const int32_t level =
        param->GetStatusOptionLevel(o) + weapon.GetStatusOptionLevel(o) + shield.GetStatusOptionLevel(o);
    if (o > StatusOptionId::FIRE) option += " ";
    option += kMarks[o - StatusOptionId::FIRE] + std::to_string(level);
  }
  BF_OPTION->InitString(option, BitmapFont::CENTER);
  bf::Node* bars[5] = {IMG_STBAR_STR, IMG_STBAR_VIT, IMG_STBAR_INT, IMG_STBAR_SPD, IMG_STBAR_LUK};
  for (int i = 0; i < 5; ++i) {
    const int32_t points = param->GetStartStatusPoint(StatusTypeId::STR + i);
    bars[i]->scale.x = static_cast<float>(points);
    BF_STBAR_VALUE[i]->InitString(std::to_string(points), BitmapFont::LEFT);
  }
  SELECT_DOLL->InitHeroDoll(*param);
  SELECT_DOLL->SetSilhouetteFlg(lockFlg);
  SELECT_DOLL->SetHeroDollState(HeroDoll::STATE::WALK);
  for (auto& b : LIST_BTN_JOB_SELECT)
    if (b->ROOT->active) b->SetSelectFlg(b->GetJobParam() == param);
}

void JobSelectBoard::UpdateJobSelectBoard(float deltaTime) {
  if (!IsOpenJobSelectBoard()) return;
  // A locked job chosen before the rewarded video had arrived gets its video button when it does.
  if (mLockFlg && BTN_AD && !BTN_AD->active && VideoAdManager::Instance().IsRewardLoaded()) BTN_AD->SetActive(true);
  for (auto& b : LIST_BTN_JOB_SELECT) b->HERO_DOLL->Tick(deltaTime);
  SELECT_DOLL->Tick(deltaTime);
}

void JobSelectBoard::BtnOk() {
  if (!mSelectJobParam) return;
  // SelectJob already hides OK for a locked job; this check keeps the rule for a call that doesn't
  // come from the visible button.
  if (mLockFlg) {
    Play(SoundId::SE_NG);
    return;
  }
  StartGame();
}

// Shared by OK and the rewarded video. It doesn't look at the lock, so its callers have to decide
// whether the job may be played, and they must have checked that a job is selected.
void JobSelectBoard::StartGame() {
  Global& g = Global::Instance();
  SystemSaveData& system = g.GetSystemSD();
  // The title loads the slot's record before it opens the board; without one, the current slot.
  if (!g.GetPlayerSD()) g.LoadPlayerSD(system.mCurrentSaveIndex);
  PlayerSaveData* player = g.GetPlayerSD();
  // If loading gives no record either, nothing is written and the board stays as it is.
  if (!player) return;
  player->InitPlayerSaveData(*mSelectJobParam);
  // The very first game (slot 0, nothing cleared yet) goes through the tutorial: seed 0.
  if (system.mTotalClearNum == 0 && system.mCurrentSaveIndex == 0) player->mRandomSeed = 0;
  g.GetShareData().mHeroStatusData.InitHeroStatusData(player, g.GetRecordSD());
  g.QueuePlayerSD();
  g.QueueSystemSD();
  Play(SoundId::JINGLE_LEVELUP);
  std::string scene = player->mRandomSeed != 0 ? MAIN_SCENE : TUTORIAL_SCENE;
  mStartedSceneName = scene;
  bf::Log::Line("menus: JOB_SELECT_BOARD new game in slot " + std::to_string(system.mCurrentSaveIndex) + " as " +
                mSelectJobParam->GetName(true) + (mLockFlg ? " (for one game)" : "") + " -> " + scene);
  // Without a running engine the record is still prepared and the scene name kept; only the
  // loading is left out.
  if (bf::Engine::Exists()) {
    bf::Engine& engine = bf::Engine::Get();
    // Until the tutorial is built its seed-0 game starts in the main scene.
    if (!engine.HasScene(scene)) scene = MAIN_SCENE;
    engine.LoadScene(scene);
  }
  if (TITLE_SCENE_MANAGER) TITLE_SCENE_MANAGER->DoCurtainFlash();
}

void JobSelectBoard::BtnAd() {
  VideoAdManager& ads = VideoAdManager::Instance();
  // Asked again because the answer may have changed since SelectJob showed the button.
  if (!ads.IsRewardLoaded()) {
    Play(SoundId::SE_NG);
    return;
  }
  // The video may end after this board is gone (the scene changed): then it starts nothing.
  std::weak_ptr<bool> alive = mAlive;
  // The callback holds only a weak reference, which doesn't prolong the board's life, and it tests
  // that before it touches this.
  ads.ShowReward([this, alive](bool showComplete) {
    if (!alive.expired()) AdCallback(showComplete);
  });
}

// Goes straight to StartGame, past the lock check in BtnOk. Neither the lock flag nor the coins
// are changed, so the job is still locked at the next opening. A video broken off early leaves the
// board open with its selection.
void JobSelectBoard::AdCallback(bool showComplete) {
  if (!showComplete || !mSelectJobParam) return;
  StartGame();
}

void JobSelectBoard::BtnCancel() {
  Play(SoundId::SE_MENU_CLOSE);
  CloseJobSelectBoard();
  if (TITLE_SCENE_MANAGER) TITLE_SCENE_MANAGER->DoCurtainFlash();
}

// Splits the text into words, fills lines greedily, then joins them with line breaks. Take a width
// of 84 and the fallback widths: "ABCDEFGHIJ KLMNOPQRST U" measures 40 + 44 = 84 for the first two
// words, which just fits, so only "U" goes to the second line.
std::string JobSelectBoard::WrapText(const std::string& text, int32_t width) {
  const std::u32string all = bf::DecodeUtf8(text);
  // Words with the space before them; a line never starts with its space.
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : all) {
    // Splits only where a space follows a non-space, so a run of spaces stays together at the head
    // of the next word.
    if ((c == U'\u3000' || c == U' ') && !word.empty() && word.back() != U'\u3000' && word.back() != U' ') {
      words.push_back(word);
      word.clear();
    }
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  std::vector<std::u32string> lines;
  std::u32string line;
  auto trimmed = [](std::u32string w) {
    size_t i = 0;
    while (i < w.size() && (w[i] == U'\u3000' || w[i] == U' ')) ++i;
    return w.substr(i);
  };
  for (const std::u32string& w : words) {
    // The word is measured with its leading space, as both are added to the line. An empty line
    // skips this test, so the first word goes through the trimming and cutting below.
    if (!line.empty() && WidthOf(line + w) <= width) {
      line += w;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word too long for a line of its own is cut where the line is full.
    for (char32_t c : trimmed(w)) {
      // A line takes at least one character before its width is tested. Even a width smaller than
      // one character therefore moves forward, with one character on each line.
      if (!line.empty() && WidthOf(line + c) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::u32string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += U'\n';
    out += lines[i];
  }
  return bf::EncodeUtf8(out);
}
