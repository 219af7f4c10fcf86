#pragma once
// A small scene that holds only the job choice of a new game, for `--new-game choose` while
// the title scene is not built: the board opens at once for the slot the command line named
// (its record already loaded), OK or the rewarded video starts the game as the title would,
// and CANCEL or the back key leaves the game, there being no slot list to go back to. The
// curtain flashes as on the title.
#include <memory>

#include "engine/Engine.h"
#include "flow/BaseSceneManager.h"
#include "menus/JobSelectBoard.h"

class JobSelectSceneManager : public BaseSceneManager, public JobSelectHost {
 public:
  static constexpr float CURTAIN_FLASH_TIME = 0.5f;

  JobSelectBoard* JOB_SELECT_BOARD = nullptr;
  bf::Node* IMG_CURTAIN = nullptr;
  float mCurtainFlashCount = 0.0f;

  void DoCurtainFlash() override { mCurtainFlashCount = CURTAIN_FLASH_TIME; }

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;
  void SubBackKeyAction() override;

 private:
  bool mWasOpen = false;
};

class JobSelectScene : public bf::Scene {
 public:
  static constexpr const char* NAME = "JobSelectScene";

  JobSelectScene();
  void Start() override { mManager.Start(); }
  void Update(float deltaTime) override { mManager.Update(deltaTime); }

  JobSelectSceneManager mManager;
  JobSelectBoard mBoard;

 private:
  std::unique_ptr<bf::Node> mGlyph;
};

// Registers "JobSelectScene" with the engine.
void RegisterJobSelectScene(bf::Engine& engine);
