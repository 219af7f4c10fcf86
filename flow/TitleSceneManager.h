#pragma once
// The title scene: the logo over the cave, the list of save slots (every saved slot, then one
// empty slot — a new game while the allowance of slots permits, else the offer to unlock one
// more slot by a rewarded video), the selected slot's floor and play time with NEW GAME and
// CONTINUE, and the row of language, help, credits, review and privacy-policy buttons.
//
// The allowance of slots grows with the jobs the king's coins have unlocked (one fewer than
// their number) and with every rewarded video watched here, up to the twenty slots.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "flow/Background.h"
#include "flow/BaseSceneManager.h"
#include "flow/DataSelectButton.h"
#include "menus/EndingWindow.h"
#include "menus/JobSelectBoard.h"
#include "menus/MenuParts.h"
#include "presentation/BitmapFont.h"

class TitleSceneManager : public BaseSceneManager, public JobSelectHost {
 public:
  static constexpr float BUTTON_DIFF_Y = 21.0f;
  static constexpr float HEADER_BOARD_HEIGHT = 80.0f;
  static constexpr float CONTINUE_BOARD_HEIGHT = 33.0f;
  static constexpr float CURTAIN_FLASH_TIME = 0.5f;
  static constexpr const char* MAIN_SCENE = "MainScene";

  // Wired in the scene.
  // The version label (the build defines BF_VERSION as a macro, hence the longer name).
  BitmapFont* BF_VERSION_LABEL = nullptr;
  bf::Node* SCROLL_VIEW = nullptr;
  bf::Node* CONTENT_RECT = nullptr;
  std::vector<std::unique_ptr<DataSelectButton>> LIST_BTN_DATA_SELECT;
  bf::Node* CONTINUE_BOARD = nullptr;
  CreditBoard* CREDIT_BOARD = nullptr;
  bf::Node* IMG_TITLE_LOGO_ENG = nullptr;
  bf::Node* IMG_TITLE_LOGO_JPN = nullptr;
  BitmapFont* BF_PLAY_FLOOR = nullptr;
  BitmapFont* BF_PLAY_TIME = nullptr;
  JobSelectBoard* JOB_SELECT_BOARD = nullptr;
  BitmapFont* BF_NEWGAME_LABEL = nullptr;
  BitmapFont* BF_CONTINUE_LABEL = nullptr;
  BitmapFont* BF_PRIVACYPOLICY_LABEL = nullptr;
  BitmapFont* BF_CREDIT_LABEL = nullptr;
  BitmapFont* BF_REVIEW_LABEL = nullptr;
  BitmapFont* BF_LANGUAGE_LABEL = nullptr;
  BitmapFont* BF_HELP_LABEL = nullptr;
  bf::Node* IMG_CURTAIN = nullptr;
  // The scene's button kit: the slot buttons copied from the first are wired through it.
  MenuParts* PARTS = nullptr;
  const bf::Node* IMG_GLYPH = nullptr;

  int32_t mSelectDataIndex = -1;
  float mCurtainFlashCount = 0.0f;

  void SelectData(int32_t index);
  void DoCurtainFlash() override { mCurtainFlashCount = CURTAIN_FLASH_TIME; }

  void BtnNewGame();
  void BtnContinue();
  void BtnPrivacyPolicy();
  void BtnCredit();
  void BtnHelp();
  void BtnReview();
  void BtnLanguage();
  void TouchTitleLogo();

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;
  void SubUpdateBySec() override {}
  void SubBackKeyAction() override;

 private:
  void SetLanguage(bool eng);
  // The slot list: every saved slot, then one empty slot (a new game within the allowance,
  // else the unlock offer while a rewarded video is loaded).
  void BuildSlotList();
  // Whether a rewarded video was loaded when the list was built: the video arrives a moment
  // after the title opens, and the list is built again then for its unlock offer.
  bool mListRewardLoaded = false;
};

class TitleScene : public bf::Scene {
 public:
  static constexpr const char* NAME = "TitleScene";

  TitleScene();
  ~TitleScene() override;
  void Start() override { mManager.Start(); }
  void Update(float deltaTime) override { mManager.Update(deltaTime); }
  void OnApplicationPause(bool paused) override { mManager.OnApplicationPause(paused); }

  TitleSceneManager mManager;
  JobSelectBoard mJobSelectBoard;
  CreditBoard mCreditBoard;
  Background mBackground;
  // The footer's buttons, by the handler they call.
  bf::Node* BTN_NEWGAME = nullptr;
  bf::Node* BTN_CONTINUE = nullptr;
  bf::Node* BTN_LANGUAGE = nullptr;
  bf::Node* BTN_HELP = nullptr;
  bf::Node* BTN_CREDIT = nullptr;
  bf::Node* BTN_REVIEW = nullptr;
  bf::Node* BTN_PRIVACYPOLICY = nullptr;

 private:
  std::unique_ptr<bf::Node> mGlyph;
  MenuParts mParts;
};

// Registers "TitleScene" with the engine.
void RegisterTitleScene(bf::Engine& engine);
