#pragma once
// The game's scenes, registered with the engine by name.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "flow/GameStateManager.h"
#include "flow/MainSceneManager.h"
#include "flow/PreTitleSceneManager.h"

// The first scene of the app.
inline constexpr const char* kFirstSceneName = "PreTitleScene";

// Registers every scene the game has so far ("PreTitleScene", "MainScene", …).
void RegisterGameScenes(bf::Engine& engine);

// Extra fields for the headless summary line, as JSON members (`"state":"MAIN_GAME"`), or an
// empty string when the scene has none.
std::string DescribeGameState(bf::Engine& engine);

// The pre-title scene: a short splash while the process settings are made.
class PreTitleScene : public bf::Scene {
 public:
  PreTitleScene();
  void Start() override { mManager.Start(); }
  PreTitleSceneManager mManager;
};

// The main scene: the field, the heads-up groups, the curtain and the touch guard.
class MainScene : public bf::Scene {
 public:
  MainScene();
  void Awake() override { mManager.Awake(); }
  void Start() override { mManager.Start(); }
  void Update(float deltaTime) override { mManager.Update(deltaTime); }
  void OnApplicationPause(bool paused) override { mManager.OnApplicationPause(paused); }

  MainSceneManager mManager;
  GameStateManager mGameState;
  // The world and the objects it reaches; later parts of the game fill these in.
  WorldManager mWorld;
  TopMenuManager mMenus;
  TopWarpMenu mWarpMenu;
  HelpWindow mHelpWindow;
  WarningBoard mWarningBoard;
  CoinManager mCoins;
  WarpWaitWindow mWarpWaitWindow;
  EndingWindow mEndingWindow;

  bf::Node* mField = nullptr;
  bf::Node* mTopGroup = nullptr;
  bf::Node* mBottomGroup = nullptr;
  bf::Node* mCurtain = nullptr;
  bf::Node* mTouchGuard = nullptr;
};
