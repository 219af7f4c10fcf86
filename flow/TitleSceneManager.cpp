#include "flow/TitleSceneManager.h"

#include <algorithm>

#include "data/GameConst.h"
#include "data/GameSettings.h"
#include "data/JobId.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/MyGameUtil.h"
#include "presentation/MyStringUtil.h"
#include "presentation/UiKit.h"
#include "save/Global.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/VideoAdManager.h"

namespace {

constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

// Shared by the backdrop and the strips that fade the cave out, so that they merge without an
// edge.
const bf::Color kNight = bf::Color::Rgb255(18, 16, 30);
const bf::Color kPaleText = bf::Color::Rgb255(214, 214, 232);
const bf::Color kLogoRed = bf::Color::Rgb255(255, 84, 72);

// The header above the list (logo and version), in the content's coordinates (top = 0).
constexpr float kLogoY = -32.0f;
constexpr float kVersionY = -61.0f;
// The cave behind the header: its ground line on the canvas.
constexpr float kCaveGroundY = 40.0f;
// The footer's strip and its two rows of buttons.
constexpr bf::Vec2 kFooterCentre{0, -134};
constexpr bf::Vec2 kFooterSize{180, 52};
// The strip spans -108 to -160. Buttons 20 high in these rows span -111 to -131 and -135 to -155,
// so both rows fit inside with a gap between them.
constexpr float kFooterRowY[2] = {-121.0f, -145.0f};
// The continue board, hung under the selected slot's button.
constexpr float kBoardCentreY =
    -TitleSceneManager::BUTTON_DIFF_Y * 0.5f - TitleSceneManager::CONTINUE_BOARD_HEIGHT * 0.5f + 0.5f;

// Children are drawn in creation order, so a later call under the same parent lies over an earlier
// one.
bf::Node* Image(bf::Node* parent, const std::string& name, bf::Vec2 size, bf::Color color, bf::Vec2 pos = {0, 0}) {
  bf::Node* n = parent->CreateChild(name);
  bf::ImageComponent& img = n->AddImage();
  img.size = size;
  img.color = color;
  n->position = pos;
  return n;
}

}  // namespace

// ---- The manager -----------------------------------------------------------------------------

void TitleSceneManager::SubStart() {
  Global& g = Global::Instance();
  SystemSaveData& system = g.GetSystemSD();
  if (BF_VERSION_LABEL) BF_VERSION_LABEL->InitString(GameConst::VERSION_NAME, BitmapFont::CENTER);
  // Every job the king's coins unlocked beyond the first gives one more slot.
  const int32_t unlocked = JobId::CountUnlockJobNum(system.GetKingsCoin());
  // Only ever raises the stored limit: with 5 jobs unlocked a limit of 2 becomes 4, while a limit
  // of 6 stays.
  if (system.mMaxSaveNum < unlocked - 1) system.mMaxSaveNum = unlocked - 1;
  // The list of slots: the first button is the scene's, the others are copies of it.
  if (!LIST_BTN_DATA_SELECT.empty() && PARTS) {
    // Refers to the button itself and not to its place in the vector, so it stays valid while the
    // vector grows below.
    DataSelectButton& first = *LIST_BTN_DATA_SELECT.front();
    bf::Node* parent = first.ROOT->Parent();
    while (LIST_BTN_DATA_SELECT.size() < static_cast<size_t>(GameConst::MAX_SAVE_DATA_NUM)) {
      bf::Node* copy = first.ROOT->Instantiate(parent);
      // Full size, whatever scale the template has at this moment.
      copy->scale = {1, 1};
      auto button = std::make_unique<DataSelectButton>(copy, IMG_GLYPH, *PARTS);
      // The scene's constructor wires only the first button; each copy needs the same two links.
      button->TITLE_SCENE_MANAGER = this;
      button->JOB_SELECT_BOARD = JOB_SELECT_BOARD;
      LIST_BTN_DATA_SELECT.push_back(std::move(button));
    }
  }
  bool eng = g.IsEnglish();
  // A stored choice wins over the current flag: 1 is English, 2 is Japanese, and any other value
  // leaves the flag as it was.
  if (system.mLanguage == 2) eng = false;
  if (system.mLanguage == 1) eng = true;
  SetLanguage(eng);
  // Ends with nothing selected whatever was selected before, since both outcomes of the toggle in
  // SelectData are -1 here.
  SelectData(-1);
  AudioManager::Instance().StopBgm();
  mCurtainFlashCount = CURTAIN_FLASH_TIME;
}

void TitleSceneManager::SetLanguage(bool eng) {
  Global::Instance().SetEnglishFlg(eng);
  BuildSlotList();
  if (IMG_TITLE_LOGO_ENG) IMG_TITLE_LOGO_ENG->SetActive(eng);
  if (IMG_TITLE_LOGO_JPN) IMG_TITLE_LOGO_JPN->SetActive(!eng);
  auto set = [](BitmapFont* f, const char* en, const char* ja, bool e) {
    if (f) f->InitString(e ? en : ja, BitmapFont::CENTER);
  };
  set(BF_NEWGAME_LABEL, "NEW GAME", "ﾆｭｰｹﾞｰﾑ", eng);
  set(BF_CONTINUE_LABEL, "CONTINUE", "ｺﾝﾃﾆｭｰ", eng);
  set(BF_PRIVACYPOLICY_LABEL, "PRIVACYPOLICY", "ﾌﾟﾗｲﾊﾞｼｰﾎﾟﾘｼｰ", eng);
  set(BF_CREDIT_LABEL, "ま CREDIT", "ま ｸﾚｼﾞｯﾄ", eng);
  set(BF_REVIEW_LABEL, "し REVIEW", "し ﾚﾋﾞｭｰ", eng);
  set(BF_LANGUAGE_LABEL, "ENGLISH", "け ﾆﾎﾝｺﾞ", eng);
  set(BF_HELP_LABEL, "こ HELP", "こ ﾍﾙﾌﾟ", eng);
}

void TitleSceneManager::BuildSlotList() {
  Global& g = Global::Instance();
  const int32_t maxSave = g.GetSystemSD().mMaxSaveNum;
  const bool rewardLoaded = VideoAdManager::Instance().IsRewardLoaded();
  mListRewardLoaded = rewardLoaded;
  bool firstFree = true;
  for (size_t i = 0; i < LIST_BTN_DATA_SELECT.size(); ++i) {
    DataSelectButton& b = *LIST_BTN_DATA_SELECT[i];
    const int32_t index = static_cast<int32_t>(i);
    if (g.IsExistPlayerSD(index)) {
      b.InitDataSelectButton(index, false, false);
    } else if (firstFree && index < maxSave) {
      b.InitDataSelectButton(index, true, false);
      firstFree = false;
    } else if (firstFree && rewardLoaded) {
      b.InitDataSelectButton(index, true, true);
      firstFree = false;
    } else {
      b.ROOT->SetActive(false);
    }
  }
}

void TitleSceneManager::SelectData(int32_t index) {
  mSelectDataIndex = index == mSelectDataIndex ? -1 : index;
  if (CONTINUE_BOARD) CONTINUE_BOARD->SetActive(false);
  const RecordSaveData& record = Global::Instance().GetRecordSD();
  float y = 0.0f;
  for (const auto& bp : LIST_BTN_DATA_SELECT) {
    DataSelectButton& b = *bp;
    if (!b.IsShown()) continue;
    b.ROOT->position = {0, y};
    b.HERO_DOLL->SetHeroDollState(HeroDoll::STATE::STAND);
    if (!b.mNewFlg && b.mIndex == mSelectDataIndex) {
      if (BF_PLAY_FLOOR)
        BF_PLAY_FLOOR->InitString(MyStringUtil::CreateFloorStr(record.GetFloorNow(b.mIndex)), BitmapFont::LEFT);
      if (BF_PLAY_TIME)
        BF_PLAY_TIME->InitString(MyStringUtil::CreateTimeStr(record.GetPlayTime(b.mIndex), true), BitmapFont::LEFT);
      if (CONTINUE_BOARD) {
        CONTINUE_BOARD->SetActive(true);
        CONTINUE_BOARD->position = {0, y};
      }
      b.HERO_DOLL->SetHeroDollState(HeroDoll::STATE::WALK);
      y -= CONTINUE_BOARD_HEIGHT;
    }
    y -= BUTTON_DIFF_Y;
  }
  if (CONTENT_RECT && SCROLL_VIEW && SCROLL_VIEW->scroll) {
    SCROLL_VIEW->scroll->contentHeight = HEADER_BOARD_HEIGHT - y + 2 + 147;
    const float viewport = SCROLL_VIEW->touch ? SCROLL_VIEW->touch->size.y : kH;
    SCROLL_VIEW->scroll->offset = std::clamp(SCROLL_VIEW->scroll->offset, 0.0f,
                                             SCROLL_VIEW->scroll->MaxOffset(viewport));
  }
}

void TitleSceneManager::SubUpdate(float deltaTime) {
  // The rewarded video has arrived since the list was built: its unlock offer joins the list
  // (the selection stays). A video going away (being shown) changes nothing here: the offer
  // being watched stays to take its reward.
  const bool rewardLoaded = VideoAdManager::Instance().IsRewardLoaded();
  if (rewardLoaded && !mListRewardLoaded) {
    BuildSlotList();
    const int32_t selected = mSelectDataIndex;
    mSelectDataIndex = -2;
    SelectData(selected);
  }
  mListRewardLoaded = rewardLoaded;
  if (mCurtainFlashCount > 0) {
    mCurtainFlashCount = std::max(mCurtainFlashCount - deltaTime, 0.0f);
    if (IMG_CURTAIN && IMG_CURTAIN->image) IMG_CURTAIN->image->color.a = 2.0f * mCurtainFlashCount;
  }
  if (JOB_SELECT_BOARD && JOB_SELECT_BOARD->IsOpenJobSelectBoard()) JOB_SELECT_BOARD->UpdateJobSelectBoard(deltaTime);
}

// Closes the topmost thing first: the job board, then the credits. Only a bare title lets the key
// leave the game.
void TitleSceneManager::SubBackKeyAction() {
  if (JOB_SELECT_BOARD && JOB_SELECT_BOARD->IsOpenJobSelectBoard()) {
    JOB_SELECT_BOARD->BtnCancel();
  } else if (CREDIT_BOARD && CREDIT_BOARD->IsOpenCreditBoard()) {
    CREDIT_BOARD->TapAction();
  } else {
    bf::Log::Line("title: back key; leaving the game");
    bf::Device::Get().Quit();
  }
}

void TitleSceneManager::BtnNewGame() {
  Play(SoundId::SE_OK);
  // The slot's record is loaded before the job board opens, so that the board works on the slot
  // just chosen.
  Global::Instance().LoadPlayerSD(mSelectDataIndex);
  if (JOB_SELECT_BOARD) JOB_SELECT_BOARD->OpenJobSelectBoard();
  DoCurtainFlash();
}

void TitleSceneManager::BtnContinue() {
  // -1 means no slot is selected; the press is then refused with a sound and nothing is loaded.
  if (mSelectDataIndex < 0 || mSelectDataIndex >= GameConst::MAX_SAVE_DATA_NUM) {
    Play(SoundId::SE_NG);
    return;
  }
  Play(SoundId::JINGLE_LEVELUP);
  Global& g = Global::Instance();
  g.LoadPlayerSD(mSelectDataIndex);
  // A record that could not be had counts as job 0, which falls outside 1 to 20 and leads to the
  // job choice instead of the main scene.
  const int32_t job = g.GetPlayerSD() ? g.GetPlayerSD()->mJobId : 0;
  if (job >= 1 && job <= 20) {
    g.QueueSystemSD();
    bf::Log::Line("title: continue slot " + std::to_string(mSelectDataIndex));
    if (bf::Engine::Exists()) bf::Engine::Get().LoadScene(MAIN_SCENE);
  } else if (JOB_SELECT_BOARD) {
    // A slot whose game never got a job: choose one now.
    JOB_SELECT_BOARD->OpenJobSelectBoard();
  }
  DoCurtainFlash();
}

void TitleSceneManager::BtnLanguage() {
  Play(SoundId::SE_OK);
  SetLanguage(!Global::Instance().IsEnglish());
  // Read back after SetLanguage, which has just flipped the flag. SubStart understands the same 1
  // and 2 the next time the title opens.
  const bool eng = Global::Instance().IsEnglish();
  Global::Instance().GetSystemSD().mLanguage = eng ? 1 : 2;
  // The same slots in the other language; the selection stays.
  const int32_t selected = mSelectDataIndex;
  // Matches no slot and not -1 either, so SelectData cannot take the call for a second tap. With
  // slot 1 selected, SelectData(1) would otherwise deselect it; from -2 it selects 1 again and
  // lays the list out anew.
  mSelectDataIndex = -2;
  SelectData(selected);
  DoCurtainFlash();
}

namespace {
// The game's own page in the current language, as shipped with it.
void OpenPage(const char* english, const char* japanese) {
  bf::Device& device = bf::Device::Get();
  const std::string url = device.PageUrl(Global::Instance().IsEnglish() ? english : japanese);
  if (!device.OpenUrl(url)) bf::Log::Line("title: could not open " + url);
}
}  // namespace

void TitleSceneManager::BtnPrivacyPolicy() {
  Play(SoundId::SE_OK);
  OpenPage(GameSettings::PRIVACY_PAGE_ENG, GameSettings::PRIVACY_PAGE_JPN);
}

void TitleSceneManager::BtnHelp() {
  Play(SoundId::SE_OK);
  OpenPage(GameSettings::HELP_PAGE_ENG, GameSettings::HELP_PAGE_JPN);
}

void TitleSceneManager::BtnReview() {
  // The button is shown only when the build names a store page.
  const std::string& store = GameSettings::Links().store;
  if (store.empty()) return;
  Play(SoundId::SE_OK);
  if (!bf::Device::Get().OpenUrl(store)) bf::Log::Line("title: could not open " + store);
}

void TitleSceneManager::BtnCredit() {
  Play(SoundId::SE_OK);
  if (CREDIT_BOARD) CREDIT_BOARD->OpenCreditBoard();
  DoCurtainFlash();
}

void TitleSceneManager::TouchTitleLogo() {
  // On API level 30 and below a tap on the logo does nothing.
  if (MyGameUtil::GetApiLevel() <= 30) return;
  Play(SoundId::SE_OK);
  // The switch is static, so it outlasts this scene and holds until it is flipped again or the
  // process ends.
  AdManager::FORCE_INVALID_FLG = !AdManager::FORCE_INVALID_FLG;
  if (IMG_TITLE_LOGO_JPN && IMG_TITLE_LOGO_JPN->image)
    IMG_TITLE_LOGO_JPN->image->color = AdManager::FORCE_INVALID_FLG ? kLogoRed : bf::Color::White();
  bf::Log::Line(std::string("title: banner and interstitial requests ") +
                (AdManager::FORCE_INVALID_FLG ? "switched off" : "switched on"));
}

// ---- The scene -------------------------------------------------------------------------------

TitleScene::TitleScene() : bf::Scene(NAME) {
  bf::Node& root = Root();
  mGlyph = std::make_unique<bf::Node>("IMG_GLYPH");
  mGlyph->AddImage();
  const bf::Node* glyph = mGlyph.get();
  mParts.SetGlyph(glyph);
  TitleSceneManager& m = mManager;
  m.PARTS = &mParts;
  m.IMG_GLYPH = glyph;

  // The cave: its wall and floor behind the logo, the night of the depths under it.
  Image(&root, "IMG_BACKDROP", {kW, kH}, kNight);
  bf::Node* cave = root.CreateChild("CAVE");
  cave->position = {0, kCaveGroundY};
  mBackground.Build(cave);
  mBackground.InitBackground(2, 2, 2);
  // The floor fades into the night the slots lie over.
  for (int i = 0; i < 4; ++i)
    Image(cave, "IMG_FADE_" + std::to_string(i), {kW, 6}, bf::Color{kNight.r, kNight.g, kNight.b, 0.25f + 0.25f * i},
          {0, -25.0f - 6.0f * i});
  Image(cave, "IMG_FADE_FULL", {kW, 200}, kNight, {0, -149});

  // Everything over the cave scrolls: header, slots and the continue board.
  bf::Node* view = root.CreateChild("SCROLL_VIEW");
  bf::TouchTarget& vt = view->AddTouch();
  vt.size = {kW, kH};
  vt.raycast = false;
  view->scroll = std::make_unique<bf::ScrollViewComponent>();
  view->clipChildren = true;
  m.SCROLL_VIEW = view;
  bf::Node* content = view->CreateChild("CONTENT_RECT");
  content->position = {0, kH * 0.5f};
  m.CONTENT_RECT = content;
  // A drag that starts on the header scrolls too.
  bf::Node* hit = content->CreateChild("SCROLL_HIT");
  hit->AddTouch().size = {kW, TitleSceneManager::HEADER_BOARD_HEIGHT};
  hit->position = {0, -TitleSceneManager::HEADER_BOARD_HEIGHT * 0.5f};

  auto logo = [&](const char* name, int32_t cell) {
    bf::Node* n = content->CreateChild(name);
    n->AddImage(bf::Resources::GetPicture(UiKit::LOGO_PATH, cell));
    n->position = {0, kLogoY};
    n->AddTouch().onClick = [this](const bf::TouchEventData&) { mManager.TouchTitleLogo(); };
    return n;
  };
  m.IMG_TITLE_LOGO_ENG = logo("IMG_TITLE_LOGO_ENG", UiKit::LOGO_TITLE);
  m.IMG_TITLE_LOGO_JPN = logo("IMG_TITLE_LOGO_JPN", UiKit::LOGO_TITLE_JPN);
  m.BF_VERSION_LABEL = mParts.Label(content, "BF_VERSION", {0, kVersionY}, "", BitmapFont::FONT_6X8, BitmapFont::CENTER,
                              kPaleText);

  // The slots, from the top of the list down; the first button is the template.
  bf::Node* list = content->CreateChild("LIST");
  list->position = {0, -TitleSceneManager::HEADER_BOARD_HEIGHT - TitleSceneManager::BUTTON_DIFF_Y * 0.5f};
  // The continue board comes after the buttons, so it is drawn over them.
  auto first = DataSelectButton::Build(list->CreateChild("SLOTS"), glyph, mParts);
  first->TITLE_SCENE_MANAGER = &m;
  first->JOB_SELECT_BOARD = &mJobSelectBoard;
  m.LIST_BTN_DATA_SELECT.push_back(std::move(first));

  // The selected slot's board: its floor and play time, a new game over it, or continuing.
  bf::Node* board = list->CreateChild("CONTINUE_BOARD");
  MenuParts::Frame(board, "IMG_BOARD", UiKit::FRAME_INSET, {0, kBoardCentreY},
                   {DataSelectButton::SIZE.x, TitleSceneManager::CONTINUE_BOARD_HEIGHT - 1}, true);
  MenuParts::Frame(board, "IMG_SELECT", UiKit::FRAME_SELECT, {0, 0},
                   {DataSelectButton::SIZE.x + 2, TitleSceneManager::BUTTON_DIFF_Y + 1}, false)
      ->SetActive(true);
  // The floor over the play time at the left, so that the two buttons have the room their
  // Japanese labels (six wide kana each) need.
  m.BF_PLAY_FLOOR = mParts.Label(board, "BF_PLAY_FLOOR", {-78, kBoardCentreY + 5}, "", BitmapFont::FONT_8X9,
                                 BitmapFont::LEFT, kPaleText);
  m.BF_PLAY_TIME = mParts.Label(board, "BF_PLAY_TIME", {-78, kBoardCentreY - 5}, "", BitmapFont::FONT_8X9,
                                BitmapFont::LEFT, kPaleText);
  BTN_NEWGAME = mParts.TextButton(board, "BTN_NEWGAME", {-2, kBoardCentreY}, {56, 22}, "", MenuParts::Look::STONE,
                                  [this] { mManager.BtnNewGame(); }, &m.BF_NEWGAME_LABEL);
  BTN_CONTINUE = mParts.TextButton(board, "BTN_CONTINUE", {56, kBoardCentreY}, {56, 22}, "",
                                   MenuParts::Look::GOLD, [this] { mManager.BtnContinue(); }, &m.BF_CONTINUE_LABEL);
  board->SetActive(false);
  m.CONTINUE_BOARD = board;

  // The footer: settings and links, fixed under the list.
  bf::Node* footer = root.CreateChild("FOOTER");
  MenuParts::Frame(footer, "IMG_FOOTER", UiKit::FRAME_HUD, kFooterCentre, kFooterSize, true);
  const float r0 = kFooterRowY[0], r1 = kFooterRowY[1];
  BTN_LANGUAGE = mParts.TextButton(footer, "BTN_LANGUAGE", {-56, r0}, {58, 20}, "", MenuParts::Look::STONE,
                                   [this] { mManager.BtnLanguage(); }, &m.BF_LANGUAGE_LABEL);
  BTN_HELP = mParts.TextButton(footer, "BTN_HELP", {0, r0}, {50, 20}, "", MenuParts::Look::STONE,
                               [this] { mManager.BtnHelp(); }, &m.BF_HELP_LABEL);
  BTN_CREDIT = mParts.TextButton(footer, "BTN_CREDIT", {56, r0}, {58, 20}, "", MenuParts::Look::STONE,
                                 [this] { mManager.BtnCredit(); }, &m.BF_CREDIT_LABEL);
  BTN_REVIEW = mParts.TextButton(footer, "BTN_REVIEW", {-45, r1}, {80, 20}, "", MenuParts::Look::STONE,
                                 [this] { mManager.BtnReview(); }, &m.BF_REVIEW_LABEL);
  BTN_PRIVACYPOLICY = mParts.TextButton(footer, "BTN_PRIVACYPOLICY", {41, r1}, {88, 20}, "",
                                        MenuParts::Look::STONE, [this] { mManager.BtnPrivacyPolicy(); },
                                        &m.BF_PRIVACYPOLICY_LABEL);
  // Without a store page there is nothing to review: the privacy button takes the row alone.
  if (GameSettings::Links().store.empty()) {
    BTN_REVIEW->SetActive(false);
    BTN_PRIVACYPOLICY->position.x = 0;
  }

  // Over everything the title holds: the job choice and the credits.
  mJobSelectBoard.Build(&root, glyph);
  mJobSelectBoard.TITLE_SCENE_MANAGER = &m;
  m.JOB_SELECT_BOARD = &mJobSelectBoard;
  mCreditBoard.Build(&root);
  mCreditBoard.TITLE_SCENE_MANAGER = [this] { mManager.DoCurtainFlash(); };
  m.CREDIT_BOARD = &mCreditBoard;

  // The flash layer: black, faded out over half a second after every change of screen.
  bf::Node* curtain = Image(&root, "IMG_CURTAIN", {kW, kH}, bf::Color::Black());
  curtain->image->color.a = 0;
  m.IMG_CURTAIN = curtain;
}

TitleScene::~TitleScene() = default;

// Stores a factory under the name, so a fresh scene is built each time the engine calls it.
void RegisterTitleScene(bf::Engine& engine) {
  engine.RegisterScene(TitleScene::NAME, [] { return std::make_unique<TitleScene>(); });
}
