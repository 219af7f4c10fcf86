#pragma once
// The main scene's manager: drives the game state machine, saves when the app goes to the
// background, handles the back key, the go-to-title button and sharing a screenshot. The tip
// strip of the house ads sits between the main scene's menu and AUTO buttons: it shows while
// the main scene runs and is hidden when the scene goes (the title's boards reach down there).
#include "engine/Node.h"
#include "flow/BaseSceneManager.h"
#include "flow/GameStateManager.h"

class MainSceneManager : public BaseSceneManager {
 public:
  static constexpr float TWEET_WAIT_TIME = 1.0f;
  static constexpr const char* SCREENSHOT_FILE = "brambleflit_ss.png";

  // Wired up by the scene.
  bf::Node* TOP_GROUP = nullptr;
  bf::Node* BOTTOM_GROUP = nullptr;
  GameStateManager* GAME_STATE_MANAGER = nullptr;

  float mTweetWaitCount = 0;

  MainSceneManager() = default;
  ~MainSceneManager() override;
  MainSceneManager(const MainSceneManager&) = delete;
  MainSceneManager& operator=(const MainSceneManager&) = delete;

  void CheckAspect();
  void BtnGoTitle();
  void BtnTweet();

  // The text and fall-back post address of a share (exposed for tests).
  static std::string BuildShareText(int totalPlayTime, bool english);
  static std::string BuildPostIntentUrl(int totalPlayTime, bool english);

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;
  void SubUpdateBySec() override;
  void SubOnPauseAction() override;
  void SubBackKeyAction() override;

 private:
  void Tweet();
};
