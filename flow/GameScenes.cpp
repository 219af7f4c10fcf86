#include "flow/GameScenes.h"
#include "presentation/UiSpriteMaster.h"
#include "flow/Background.h"

#include "data/GameConst.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "flow/JobSelectScene.h"
#include "flow/TitleSceneManager.h"
#include "flow/TutorialSceneManager.h"
#include "presentation/UiKit.h"

namespace {
constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);

bf::Node* FullScreenImage(bf::Node& parent, const std::string& name, bf::Color color) {
  bf::Node* n = parent.CreateChild(name);
  bf::ImageComponent& img = n->AddImage();
  img.size = {kW, kH};
  img.color = color;
  return n;
}
}  // namespace

std::vector<std::string> FirstFramePictures() {
  return {UiKit::LOGO_PATH,          Background::WALL_PATH,         Background::DECO_PATH,
          Background::LAND_PATH,     UiKit::FRAME_PATH,             UiKit::BUTTON_PATH,
          UiKit::ICON_PATH,          UiSpriteMaster::FONT_8X9_PATH, UiSpriteMaster::FONT_6X8_PATH,
          UiSpriteMaster::KANA_8X9_PATH, UiSpriteMaster::KANA_6X8_PATH};
}

PreTitleScene::PreTitleScene() : bf::Scene("PreTitleScene") {
  // The logo, or its name in letters when the picture is missing.
  bf::Node* title = Root().CreateChild("IMG_LOGO");
  const bf::Picture logo = bf::Resources::GetPicture(UiKit::LOGO_PATH, UiKit::LOGO_TITLE);
  if (logo.Valid())
    title->AddImage(logo);
  else
    title->AddText("BRAMBLEFLIT").color = bf::Color::Rgb255(247, 216, 74);
  title->position = {0, 12};
  bf::Node* ver = Root().CreateChild("TXT_VERSION");
  ver->AddText(GameConst::VERSION_NAME).color = bf::Color::Rgb255(164, 164, 196);
  ver->position = {0, -20};
}

MainScene::MainScene() : bf::Scene("MainScene") {
  bf::Node& root = Root();
  mGlyph = std::make_unique<bf::Node>("IMG_GLYPH");
  mGlyph->AddImage();
  const bf::Node* glyph = mGlyph.get();

  // Behind everything, the night of the cave's depths fills what the boards leave free.
  FullScreenImage(root, "IMG_BACKDROP", bf::Color::Rgb255(18, 16, 30));
  // The field: ground line at FIELD_GROUND_Y; drawn back to front.
  mField = root.CreateChild("FIELD");
  mField->position = {0, FIELD_GROUND_Y};
  mBackground.Build(mField->CreateChild("BACKGROUND"));
  mCampSite.Build(mField, glyph);
  mShelves.Build(mField->CreateChild("SHELVES"));
  mMonsters.Build(mField->CreateChild("MONSTERS"));
  mPet.Build(mField->CreateChild("PET"), "OBJ_PET");
  mHero.Build(mField->CreateChild("HERO"));
  mEffects.Build(mField->CreateChild("EFFECTS"));
  mCoins.Build(mField->CreateChild("COINS"));
  mLabels.Build(mField->CreateChild("LABELS"));
  mWarningBoard.Build(root.CreateChild("WARNING"));

  mTopGroup = root.CreateChild("TOP_GROUP");
  mTopInfo = std::make_unique<TopInfo>(mTopGroup, glyph);
  mBottomGroup = root.CreateChild("BOTTOM_GROUP");
  // The panel lies under the boards and the buttons: a touch on a board reaches it.
  mInputPanel.Build(mBottomGroup, {0, -102}, {180, 116});
  mStatusBoard = std::make_unique<StatusBoard>(mBottomGroup, glyph);
  mAutoButton.Build(mBottomGroup, {70, -147}, glyph);
  mCurrentEquipBoard = std::make_unique<CurrentEquipBoard>(mBottomGroup, glyph);

  // The menus over the field, the menu button and the menu list: touch targets above the panel.
  mMenus.TM_WARP_MENU = &mWarpMenu;
  mMenus.HELP_WINDOW = &mHelpWindow;
  mMenus.CURRENT_EQUIP_BOARD = mCurrentEquipBoard.get();
  mMenus.OBJ_HERO = &mHero;
  mMenus.STATUS_BOARD = mStatusBoard.get();
  mMenus.GAME_STATE_MANAGER = &mGameState;
  mMenus.MAIN_SCENE_MANAGER = &mManager;
  mMenus.INPUT_PANEL = &mInputPanel;
  mMenus.Build(root.CreateChild("TOP_MENUS"), glyph, mBottomGroup);
  // The store-review question over the record page.
  mReviewBoard.Build(&root, glyph);

  mCurtain = FullScreenImage(root, "IMG_CURTAIN", bf::Color::Black());
  // The ride and return window shows over the closed curtain.
  mWarpWaitWindow.Build(&root, glyph);
  mTouchGuard = FullScreenImage(root, "IMG_TOUCH_GUARD_SCREEN", bf::Color::Clear());
  mTouchGuard->AddTouch();  // wins every hit test while shown
  mTouchGuard->SetActive(false);
  // The ending covers everything, the curtain included (it opens behind a closed curtain).
  mEndingWindow.Build(&root, glyph);

  // Wiring.
  mMonsters.TOP_MENU_MANAGER = &mMenus;
  mShelves.TOP_MENU_MANAGER = &mMenus;
  mMonsters.EFFECT_MANAGER = &mEffects;
  mMonsters.COIN_MANAGER = &mCoins;
  mMonsters.DMG_LBL_MANAGER = &mLabels;
  mPet.EFFECT_MANAGER = &mEffects;
  mPet.COIN_MANAGER = &mCoins;
  mPet.DMG_LBL_MANAGER = &mLabels;

  mHero.GAME_STATE_MANAGER = &mGameState;
  mHero.WORLD_MANAGER = &mWorld;
  mHero.MNS_MANAGER = &mMonsters;
  mHero.EFFECT_MANAGER = &mEffects;
  mHero.TOP_MENU_MANAGER = &mMenus;
  mHero.STATUS_BOARD = mStatusBoard.get();
  mHero.TOP_INFO = mTopInfo.get();
  mHero.OBJ_PET = &mPet;
  mHero.DMG_LBL_MANAGER = &mLabels;

  mHeroManager.INPUT_PANEL = &mInputPanel;
  mHeroManager.OBJ_HERO = &mHero;
  mHeroManager.OBJ_PET = &mPet;
  mHeroManager.MNS_MANAGER = &mMonsters;
  mHeroManager.TOP_MENU_MANAGER = &mMenus;
  mAutoButton.HERO_MANAGER = &mHeroManager;

  mCoins.STATUS_BOARD = mStatusBoard.get();
  mCoins.TARGET_HERO = &mHero;

  mWorld.TOP_MENU_MANAGER = &mMenus;
  mWorld.WARNING_BOARD = &mWarningBoard;
  mWorld.COIN_MANAGER = &mCoins;
  mWorld.REVIEW_BOARD = &mReviewBoard;
  mWorld.AUTO_INPUT_BUTTON = &mAutoButton;
  mWorld.TOP_INFO = mTopInfo.get();
  mWorld.DMG_LBL_MANAGER = &mLabels;
  mWorld.HERO_MANAGER = &mHeroManager;
  mWorld.MNS_MANAGER = &mMonsters;
  mWorld.SHELF_MANAGER = &mShelves;
  mWorld.EFFECT_MANAGER = &mEffects;
  mWorld.BACKGROUND = &mBackground;
  mWorld.CAMP_SITE = &mCampSite;
  // The taxi menu shows its choice on the camp: the cab pulls up and the treasury counts down.
  mWarpMenu.CAMP_SET_USE_TAXI = [this](bool useFlg) { mCampSite.SetUseTaxi(useFlg); };
  mWarpMenu.CAMP_SET_TMP_KINGS_COIN = [this](int32_t useCoin) { mCampSite.SetTmpKingsCoin(useCoin); };
  mWorld.FIELD_ROOT = mField;
  mWorld.mFieldRootPos = mField->position;

  mHelpWindow.WORLD_MANAGER = &mWorld;

  mGameState.WORLD_MANAGER = &mWorld;
  mGameState.ENDING_WINDOW = &mEndingWindow;
  mGameState.WARP_WAIT_WINDOW = &mWarpWaitWindow;
  mGameState.IMG_CURTAIN = mCurtain;
  mGameState.IMG_TOUCH_GUARD_SCREEN = mTouchGuard;

  mManager.TOP_GROUP = mTopGroup;
  mManager.BOTTOM_GROUP = mBottomGroup;
  mManager.GAME_STATE_MANAGER = &mGameState;
}

MainScene::~MainScene() = default;

void MainScene::Start() {
  mInputPanel.StartInputPanel();
  mAutoButton.StartAutoInputButton();
  mManager.Start();
}

void MainScene::Update(float deltaTime) {
  // Keys (and a game pad) act as the thumb on the panel; Tab presses the automatic-walk
  // button, except while the touch guard holds the screen.
  mInputPanel.UpdateKeys();
  bf::Engine& engine = bf::Engine::Get();
  const bool tab = engine.IsKeyHeld(bf::Key::Tab);
  if (tab && !mTabHeld && !mTouchGuard->active) mAutoButton.BtnAction();
  mTabHeld = tab;
  mManager.Update(deltaTime);
  // The menus fold on the frame clock, whatever the game state.
  mMenus.UpdateTopMenuManager(deltaTime);
  // The help window scrolls by keys while the world stands still.
  if (mMenus.HELP_WINDOW) mMenus.HELP_WINDOW->UpdateHelpWindow(deltaTime);
  // The boards animate on their own, whatever the world and the state machine do.
  if (mStatusBoard) mStatusBoard->Tick(deltaTime);
  if (mWarningBoard.IsShown()) mWarningBoard.UpdateWarningBoard(deltaTime);
  // The camp's taxi and fire run on the frame clock too (also during a hit-stop).
  mCampSite.UpdateCampSite(deltaTime);
  mAutoButton.UpdateAutoInputButton(deltaTime);
  mWarpWaitWindow.TickWarpWaitWindow(deltaTime);
}

void RegisterGameScenes(bf::Engine& engine) {
  engine.RegisterScene("PreTitleScene", [] { return std::make_unique<PreTitleScene>(); });
  engine.RegisterScene("MainScene", [] { return std::make_unique<MainScene>(); });
  RegisterTitleScene(engine);
  RegisterJobSelectScene(engine);
  RegisterTutorialScene(engine);
}

std::string DescribeGameState(bf::Engine& engine) {
  if (auto* main = dynamic_cast<MainScene*>(engine.CurrentScene()))
    return std::string("\"state\":\"") + GameStateManager::StateName(main->mGameState.GetState()) + "\"";
  if (auto* tutorial = dynamic_cast<TutorialScene*>(engine.CurrentScene()))
    return std::string("\"step\":\"") + TutorialSceneManager::StepName(tutorial->mManager.GetStep()) + "\"";
  return "";
}
