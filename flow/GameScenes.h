#pragma once
// The game's scenes, registered with the engine by name.
#include <memory>
#include <string>
#include <vector>

#include "battle/field/AutoInputButton.h"
#include "battle/field/CampSite.h"
#include "battle/field/CoinManager.h"
#include "battle/field/DamageLabelManager.h"
#include "battle/field/EffectManager.h"
#include "battle/field/HeroManager.h"
#include "battle/field/InputPanel.h"
#include "battle/field/MonsterManager.h"
#include "battle/field/ObjHero.h"
#include "battle/field/ObjMonster.h"
#include "battle/field/ShelfManager.h"
#include "engine/Engine.h"
#include "flow/Background.h"
#include "flow/GameStateManager.h"
#include "flow/MainSceneManager.h"
#include "flow/PreTitleSceneManager.h"
#include "menus/ReviewBoard.h"
#include "presentation/CurrentEquipBoard.h"
#include "presentation/StatusBoard.h"
#include "presentation/TopInfo.h"

// The first scene of the app.
inline constexpr const char* kFirstSceneName = "PreTitleScene";

// Registers every scene the game has so far ("PreTitleScene", "TitleScene", "MainScene", …).
void RegisterGameScenes(bf::Engine& engine);
// The picture sheets of the first frame a player sees: the splash hands over to the title in
// its first frame, so that frame shows the title (its cave, its boards, its letters). The
// window decodes them while it opens.
std::vector<std::string> FirstFramePictures();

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

// The main scene: the field (background, monsters, hero and pet, effects, coins, labels), the
// heads-up boards, the input panel and the automatic-walk button, the curtain and the touch
// guard.
class MainScene : public bf::Scene {
 public:
  // Where the field's ground line lies on the canvas.
  static constexpr float FIELD_GROUND_Y = 2.0f;

  MainScene();
  ~MainScene() override;
  void Awake() override { mManager.Awake(); }
  void Start() override;
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override { mManager.OnApplicationPause(paused); }

  MainSceneManager mManager;
  GameStateManager mGameState;
  WorldManager mWorld;
  TopMenuManager mMenus;
  TopWarpMenu mWarpMenu;
  HelpWindow mHelpWindow;
  ReviewBoard mReviewBoard;
  WarningBoard mWarningBoard;
  WarpWaitWindow mWarpWaitWindow;
  EndingWindow mEndingWindow;
  Background mBackground;
  MonsterManager mMonsters;
  ShelfManager mShelves;
  CampSite mCampSite;
  ObjHero mHero;
  ObjMonster mPet;
  HeroManager mHeroManager;
  InputPanel mInputPanel;
  AutoInputButton mAutoButton;
  EffectManager mEffects;
  CoinManager mCoins;
  DamageLabelManager mLabels;
  std::unique_ptr<StatusBoard> mStatusBoard;
  std::unique_ptr<TopInfo> mTopInfo;
  std::unique_ptr<CurrentEquipBoard> mCurrentEquipBoard;

  bf::Node* mField = nullptr;
  bf::Node* mTopGroup = nullptr;
  bf::Node* mBottomGroup = nullptr;
  bf::Node* mCurtain = nullptr;
  bf::Node* mTouchGuard = nullptr;

 private:
  // The image every bitmap-font glyph of the scene is copied from (kept out of the tree).
  std::unique_ptr<bf::Node> mGlyph;
  bool mTabHeld = false;
};
