#pragma once
// The walking lesson of the very first game (slot 0, nothing cleared yet): the hero of the
// chosen job stands on a cave floor and the player steers him with the same thumb panel as in
// the main game. Three prompts lead the way — touch and hold a side to walk, lift the thumb to
// stop, walk off an edge — and as soon as the hero has walked far enough to either side the
// curtain closes and the main game starts from the saved run. The back key skips the lesson.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/field/InputPanel.h"
#include "engine/Engine.h"
#include "flow/Background.h"
#include "flow/BaseSceneManager.h"
#include "menus/MenuParts.h"
#include "presentation/BitmapFont.h"
#include "presentation/HeroDoll.h"

class TutorialSceneManager : public BaseSceneManager {
 public:
  // The lesson's prompts, in the order they are learnt. CURTAIN: the hero has reached an edge.
  enum class STEP : int32_t { ZERO = 0, TOUCH = 1, LIFT = 2, EDGE = 3, CURTAIN = 4 };

  static constexpr float HERO_SPEED = 20.0f;
  static constexpr float CURTAIN_SPEED = 1.0f;
  // How far the hero walks to either side before the lesson ends.
  static constexpr float GOAL_POS_X = 55.0f;
  static constexpr int32_t STEP_NUM = 3;
  // The hand's round: one press on each side in the touch step.
  static constexpr float HAND_CYCLE_TIME = 1.6f;
  // The prompt's height in its window when the small line shows under it.
  static constexpr float PROMPT_WITH_HINT_Y = 7.0f;

  // Wired in the scene.
  InputPanel* INPUT_PANEL = nullptr;
  bf::Node* IMG_CURTAIN = nullptr;
  HeroDoll* HERO_DOLL = nullptr;
  // The guide: the prompt window, the hand, the two halves of the panel, the edge arrows.
  BitmapFont* BF_TITLE = nullptr;
  BitmapFont* BF_STEP = nullptr;
  bf::Node* TXT_PROMPT = nullptr;
  bf::Node* TXT_HINT = nullptr;
  bf::Node* IMG_HAND = nullptr;
  bf::Node* IMG_SIDE_LEFT = nullptr;
  bf::Node* IMG_SIDE_RIGHT = nullptr;
  bf::Node* IMG_EDGE_LEFT = nullptr;
  bf::Node* IMG_EDGE_RIGHT = nullptr;

  float mHeroPosX = 0.0f;
  float mCurtainOpacity = 0.0f;
  STEP mStep = STEP::ZERO;
  // Seconds in the current step, for the guide's animations.
  float mStepTime = 0.0f;

  STEP GetStep() const { return mStep; }
  // The prompt of a step (two lines at most) and the small line under it.
  static std::string CreatePromptText(STEP step, bool eng);
  static std::string CreateHintText(STEP step, bool eng);
  static std::string CreateTitleText(bool eng) { return eng ? "TUTORIAL" : "ﾁｭｰﾄﾘｱﾙ"; }
  static const char* StepName(STEP step);

 protected:
  void SubStart() override;
  void SubUpdate(float deltaTime) override;
  void SubUpdateBySec() override {}
  void SubBackKeyAction() override { GameStart(); }

 private:
  void GameStart();
  void ChangeStep(STEP step);
  void UpdateGuide(float deltaTime, int32_t dir);
  // Where the middle of a panel half is on the canvas (-1 left, +1 right).
  bf::Vec2 SideCentre(int32_t side) const;
  bool mStarted = false;
};

// The tutorial scene: the cave backdrop and ground, the hero doll on the ground line, the
// prompt window over the wall, the thumb panel with its two halves and the hand, the curtain.
class TutorialScene : public bf::Scene {
 public:
  static constexpr const char* NAME = "TutorialScene";
  // Where the ground line lies on the canvas: as in the main scene.
  static constexpr float FIELD_GROUND_Y = 2.0f;
  // The cave of the first floors: earth wall, dirt ground, no props.
  static constexpr int32_t WALL_PIC = 2;
  static constexpr int32_t LAND_PIC = 2;
  static constexpr int32_t DECO_PIC = 0;
  // The prompt window over the wall.
  static constexpr bf::Vec2 PROMPT_WINDOW_POS{0, 92};
  static constexpr bf::Vec2 PROMPT_WINDOW_SIZE{170, 50};
  static constexpr bf::Vec2 PROMPT_WINDOW_SIZE_JPN{176, 50};

  TutorialScene();
  ~TutorialScene() override;
  void Awake() override { mManager.Awake(); }
  void Start() override;
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override { mManager.OnApplicationPause(paused); }

  TutorialSceneManager mManager;
  Background mBackground;
  InputPanel mInputPanel;
  std::unique_ptr<HeroDoll> mHeroDoll;
  bf::Node* mField = nullptr;
  bf::Node* mPromptWindow = nullptr;
  bf::Node* mCurtain = nullptr;

 private:
  std::unique_ptr<bf::Node> mGlyph;
  MenuParts mParts;
};

// Registers "TutorialScene" with the engine.
void RegisterTutorialScene(bf::Engine& engine);
