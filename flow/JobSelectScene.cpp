/*
 * Shows the job board alone on a dark backdrop and quits the app once that board has closed. The
 * scene's constructor builds the nodes and gives its manager plain pointers to the board and the
 * curtain; the manager then opens the board on start, updates it each frame and watches for it to
 * close.
 */
#include "flow/JobSelectScene.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/UiKit.h"

namespace {
constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);
}  // namespace

// Children are drawn in the order they are created, so the curtain comes last to cover the board.
// The glyph image stays outside the tree and is passed to the board when it is built.
JobSelectScene::JobSelectScene() : bf::Scene(NAME) {
  bf::Node& root = Root();
  mGlyph = std::make_unique<bf::Node>("IMG_GLYPH");
  mGlyph->AddImage();
  bf::Node* back = root.CreateChild("IMG_BACKDROP");
  bf::ImageComponent& b = back->AddImage();
  b.size = {kW, kH};
  b.color = bf::Color::Rgb255(18, 16, 30);
  mBoard.Build(&root, mGlyph.get());
  mBoard.TITLE_SCENE_MANAGER = &mManager;
  bf::Node* curtain = root.CreateChild("IMG_CURTAIN");
  bf::ImageComponent& c = curtain->AddImage();
  c.size = {kW, kH};
  c.color = bf::Color::Black();
  mManager.JOB_SELECT_BOARD = &mBoard;
  mManager.IMG_CURTAIN = curtain;
}

void JobSelectSceneManager::SubStart() {
  if (JOB_SELECT_BOARD) JOB_SELECT_BOARD->OpenJobSelectBoard();
  mWasOpen = true;
  DoCurtainFlash();
}

void JobSelectSceneManager::SubUpdate(float deltaTime) {
  if (mCurtainFlashCount > 0) mCurtainFlashCount = std::max(mCurtainFlashCount - deltaTime, 0.0f);
  // The count runs from 0.5 s to 0, so doubling it gives an opacity from 1 to 0; 0.25 s left means
  // 0.5.
  if (IMG_CURTAIN && IMG_CURTAIN->image) IMG_CURTAIN->image->color.a = 2.0f * mCurtainFlashCount;
  if (!JOB_SELECT_BOARD) return;
  JOB_SELECT_BOARD->UpdateJobSelectBoard(deltaTime);
  // Cancelled: nothing else to show here.
  if (mWasOpen && !JOB_SELECT_BOARD->IsOpenJobSelectBoard()) {
    // Cleared first, so Quit is requested once even if more frames follow.
    mWasOpen = false;
    bf::Log::Line("flow: job choice cancelled; leaving");
    bf::Device::Get().Quit();
  }
}

// Does not quit by itself: it takes the board's own cancel route, and SubUpdate leaves when it
// finds the board closed.
void JobSelectSceneManager::SubBackKeyAction() {
  if (JOB_SELECT_BOARD && JOB_SELECT_BOARD->IsOpenJobSelectBoard()) JOB_SELECT_BOARD->BtnCancel();
}

void RegisterJobSelectScene(bf::Engine& engine) {
  engine.RegisterScene(JobSelectScene::NAME, [] { return std::make_unique<JobSelectScene>(); });
}
