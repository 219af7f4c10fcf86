#pragma once
// The monster-info menu: the monster the hero fights, on the land strip under the fight. The
// full board shows its picture with the level on it, its name, HP (kept up to date as the
// blows land), attack power, the share of physical damage its guard takes, its reaction to the
// four elements and how many of its kind the player has beaten; the mini board only the level, the name, HP and
// attack. The size button swaps the boards (fold, swap, unfold in 0.1 s each way) and the
// choice is kept in the system save; the help button opens the monster's help page.
#include <cstdint>
#include <memory>
#include <string>

#include "menus/TopMenuBase.h"

class MonsterStatusData;

class TopMonsterInfoMenu : public TopMenuBase {
 public:
  static constexpr float SIZE_CHANGE_TIME = 0.1f;
  // The two boards, centred on the menu's node.
  static constexpr bf::Vec2 NORMAL_SIZE{176, 44};
  // The mini board's first line holds the level and the longest name in wide kana.
  static constexpr bf::Vec2 MINI_SIZE{152, 30};
  // The largest picture the full board's well shows at its own size; bigger ones are shrunk.
  static constexpr float PICTURE_BOX = 32.0f;
  // The picture bobs between the monster's two poses at this interval.
  static constexpr float PICTURE_POSE_TIME = 0.4f;

  TopMonsterInfoMenu();
  ~TopMonsterInfoMenu() override;

  const char* MenuName() const override { return "TM_MONSTER_INFO"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // The board swap and the picture's two poses, every frame while shown.
  void UpdateTopMenu(float deltaTime) override;

  // Fills the menu for a monster (before the manager opens it). The status is the monster's
  // own, shared, not copied: it must outlive the menu's use of it (the field's monsters do).
  virtual void InitMonsterInfoMenu(const MonsterStatusData& mnsSt);
  // Refreshes the HP shown from the monster's status.
  void UpdateMonsterNowHp();
  // The manager's call after a blow on `mnsSt`: the menu's monster is refreshed.
  virtual void UpdateMonsterNowHp(const MonsterStatusData& mnsSt);
  // The mini board's HP and attack line.
  void UpdateNameMini(int32_t nowHp, int32_t atkPower);
  // "HP {0} / c{1}" with thousands (K) and millions (M) for large values.
  static std::string CreateNameMiniStr(int32_t nowHp, int32_t atkPower);

  void BtnHelp();
  void BtnSize();

  bf::Node* BOARD_NORMAL = nullptr;
  bf::Node* BOARD_MINI = nullptr;
  BitmapFont* BF_LEVEL = nullptr;
  BitmapFont* BF_NAME = nullptr;
  BitmapFont* BF_LEVEL_MINI = nullptr;
  BitmapFont* BF_NAME_MINI = nullptr;
  bf::Node* IMG_UNDERBAR = nullptr;
  // The dark plate the level stands on, across the bottom of the picture's well.
  bf::Node* IMG_LEVEL_PLATE = nullptr;
  BitmapFont* BF_HP = nullptr;
  BitmapFont* BF_ATK_LABEL = nullptr;  // the attack mark before the value
  BitmapFont* BF_ATK = nullptr;
  BitmapFont* BF_GUARD = nullptr;
  BitmapFont* BF_FIRE = nullptr;
  BitmapFont* BF_WATER = nullptr;
  BitmapFont* BF_ELEC = nullptr;
  BitmapFont* BF_EARTH = nullptr;
  // How many of the monster's kind have been beaten (the system save's count).
  BitmapFont* BF_KILL = nullptr;
  BitmapFont* BF_KILL_LABEL = nullptr;
  bf::Node* IMG_MONSTER = nullptr;
  bf::Node* BTN_HELP = nullptr;
  bf::Node* BTN_SIZE = nullptr;
  bf::Node* BTN_SIZE_MINI = nullptr;
  bf::Node* BTN_CLOSE_MINI = nullptr;

  const MonsterStatusData* mMonsterStatusData = nullptr;
  bool mMiniSizeFlg = false;
  float mSizeChangeCount = 0.0f;
  bool mSizeChangeReserveFlg = false;
  // The HP the menu shows now.
  int32_t mNowHp = 0;

 private:
  void ShowBoard(bool mini);
  float mPictureCount = 0.0f;
  int32_t mPicturePose = 0;
};
