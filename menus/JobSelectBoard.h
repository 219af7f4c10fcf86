#pragma once
// The job choice of a new game: a grid of the twenty jobs, each a hero doll in a frame (a
// locked job as a black silhouette with a lock and its cost in king's coins, a mastered one
// with a star), and under it the selected job's name, skill, starting HP and equipment ratios,
// status options and starting status points. OK starts the game with an unlocked job; a locked
// one can be played for this one game by watching a rewarded video ("せ ADS AND USE"), which
// leaves it locked. The title scene hosts the board; until then the job-select scene does.
//
// Starting the game initialises the current slot's player record with the job's start values
// (the first game in slot 0 before any clear gets the tutorial's seed 0), derives the hero's
// status, saves the player and system records and loads the next scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "menus/MenuParts.h"
#include "presentation/BitmapFont.h"
#include "presentation/HeroDoll.h"

class JobParamData;
class JobSelectBoard;

// What the board asks of the scene that hosts it: the title's curtain flash.
class JobSelectHost {
 public:
  virtual ~JobSelectHost() = default;
  virtual void DoCurtainFlash() = 0;
};

// One job of the grid.
class JobSelectButton {
 public:
  // Cell size of a button; the grid's pitch is JobSelectBoard::BTN_POS_DIFF_X / _Y.
  static constexpr float SIZE = 26.0f;
  // The frame's rim (its outline and the light line inside it), which no picture inside may
  // cover.
  static constexpr float RIM = 2.0f;

  // Binds to a button's nodes under `root` (made by Build, or a copy of them).
  JobSelectButton(bf::Node* root, JobSelectBoard* board, const bf::Node* glyph);
  // Makes a button's nodes as a new child of `parent` and binds a button to them.
  static std::unique_ptr<JobSelectButton> Build(bf::Node* parent, JobSelectBoard* board, const bf::Node* glyph);

  bf::Node* ROOT = nullptr;
  JobSelectBoard* JOB_SELECT_BOARD = nullptr;
  bf::Node* IMG_FRAME = nullptr;
  std::unique_ptr<HeroDoll> HERO_DOLL;
  bf::Node* IMG_STAR = nullptr;
  bf::Node* IMG_LOCK = nullptr;
  // The cost of a locked job, over the silhouette's feet.
  std::unique_ptr<BitmapFont> BF_COST;
  const JobParamData* mJobParam = nullptr;
  bool mLockFlg = false;

  void InitJobSelectButton(int32_t id, bool lockFlg);
  void BtnAction();
  const JobParamData* GetJobParam() const { return mJobParam; }
  // Red frame and a walking doll when selected; white frame and a standing doll otherwise.
  void SetSelectFlg(bool flg);
  bool IsSelected() const { return mSelectFlg; }

 private:
  void WireTouch();
  bool mSelectFlg = false;
};

class JobSelectBoard {
 public:
  static constexpr float BTN_POS_DIFF_X = 28.0f;
  static constexpr float BTN_POS_DIFF_Y = 28.0f;
  static constexpr int32_t JOB_NUM = 20;
  // Length of one starting status point on the bars.
  static constexpr float STBAR_UNIT = 6.0f;
  // Width of the skill text's box right of the large doll (it wraps at the spaces).
  static constexpr int32_t SKILL_TEXT_WIDTH = 84;
  // Scene the first game of slot 0 goes to, and every other new game.
  static constexpr const char* TUTORIAL_SCENE = "TutorialScene";
  static constexpr const char* MAIN_SCENE = "MainScene";

  JobSelectBoard();
  ~JobSelectBoard();
  JobSelectBoard(const JobSelectBoard&) = delete;
  JobSelectBoard& operator=(const JobSelectBoard&) = delete;

  // Makes the board's nodes under `parent`, hidden; glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);

  JobSelectHost* TITLE_SCENE_MANAGER = nullptr;
  bf::Node* ROOT = nullptr;
  BitmapFont* BF_TITLE = nullptr;
  // The king's coins, which decide what is unlocked.
  BitmapFont* BF_KINGS_COIN = nullptr;
  BitmapFont* BF_NAME = nullptr;
  BitmapFont* BF_EQUIP = nullptr;
  BitmapFont* BF_OPTION = nullptr;
  bf::Node* TXT_SKILL = nullptr;
  bf::Node* IMG_STBAR_STR = nullptr;
  bf::Node* IMG_STBAR_VIT = nullptr;
  bf::Node* IMG_STBAR_INT = nullptr;
  bf::Node* IMG_STBAR_SPD = nullptr;
  bf::Node* IMG_STBAR_LUK = nullptr;
  // The starting points beside each bar.
  BitmapFont* BF_STBAR_VALUE[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  std::vector<std::unique_ptr<JobSelectButton>> LIST_BTN_JOB_SELECT;
  bf::Node* BTN_OK = nullptr;
  bf::Node* BTN_AD = nullptr;
  bf::Node* BTN_CANCEL = nullptr;
  BitmapFont* BF_BTN_OK_LABEL = nullptr;
  BitmapFont* BF_BTN_AD_LABEL = nullptr;
  BitmapFont* BF_BTN_CANCEL_LABEL = nullptr;
  // The selected job large, its star and its lock.
  std::unique_ptr<HeroDoll> SELECT_DOLL;
  bf::Node* IMG_SELECT_STAR = nullptr;
  bf::Node* IMG_SELECT_LOCK = nullptr;

  const JobParamData* mSelectJobParam = nullptr;
  bool mLockFlg = false;

  void OpenJobSelectBoard();
  void CloseJobSelectBoard();
  bool IsOpenJobSelectBoard() const;
  void SelectJob(const JobParamData* param, bool lockFlg);
  // Every frame while shown: the dolls' poses.
  void UpdateJobSelectBoard(float deltaTime);

  // Starts the game with the selected job; refused (SE_NG) for a locked job, which only the
  // rewarded video can start.
  void BtnOk();
  void BtnAd();
  void BtnCancel();
  // The rewarded video's outcome: watched to the end starts the game with the locked job.
  void AdCallback(bool showComplete);

  // The scene the last started game loads ("" before any).
  std::string mStartedSceneName;

  // The skill text cut into lines no wider than `width` pixels of the label font, at the
  // ideographic and ordinary spaces where it can, else anywhere.
  static std::string WrapText(const std::string& text, int32_t width);

 private:
  void StartGame();
  void SetLanguageLabels();

  MenuParts mParts;
  const bf::Node* mGlyph = nullptr;
  // Lives as long as the board: a rewarded video that ends later finds it gone.
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
