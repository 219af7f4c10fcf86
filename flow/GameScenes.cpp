#include "flow/GameScenes.h"

#include "data/GameConst.h"
#include "engine/Log.h"
#include "engine/Resources.h"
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
  mField = root.CreateChild("FIELD");
  mTopGroup = root.CreateChild("TOP_GROUP");
  mBottomGroup = root.CreateChild("BOTTOM_GROUP");
  mCurtain = FullScreenImage(root, "IMG_CURTAIN", bf::Color::Black());
  mTouchGuard = FullScreenImage(root, "IMG_TOUCH_GUARD_SCREEN", bf::Color::Clear());
  mTouchGuard->AddTouch();  // wins every hit test while shown
  mTouchGuard->SetActive(false);

  mMenus.TM_WARP_MENU = &mWarpMenu;
  mMenus.HELP_WINDOW = &mHelpWindow;
  mWorld.TOP_MENU_MANAGER = &mMenus;
  mWorld.WARNING_BOARD = &mWarningBoard;
  mWorld.COIN_MANAGER = &mCoins;

  mGameState.WORLD_MANAGER = &mWorld;
  mGameState.ENDING_WINDOW = &mEndingWindow;
  mGameState.WARP_WAIT_WINDOW = &mWarpWaitWindow;
  mGameState.IMG_CURTAIN = mCurtain;
  mGameState.IMG_TOUCH_GUARD_SCREEN = mTouchGuard;

  mManager.TOP_GROUP = mTopGroup;
  mManager.BOTTOM_GROUP = mBottomGroup;
  mManager.GAME_STATE_MANAGER = &mGameState;
}

void RegisterGameScenes(bf::Engine& engine) {
  engine.RegisterScene("PreTitleScene", [] { return std::make_unique<PreTitleScene>(); });
  engine.RegisterScene("MainScene", [] { return std::make_unique<MainScene>(); });
}

std::string DescribeGameState(bf::Engine& engine) {
  if (auto* main = dynamic_cast<MainScene*>(engine.CurrentScene()))
    return std::string("\"state\":\"") + GameStateManager::StateName(main->mGameState.GetState()) + "\"";
  return "";
}
