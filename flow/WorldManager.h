#pragma once
// The world of the main scene: owns the field (hero and his manager, monsters, shop shelves,
// effects, coins, damage labels, background, camp scenery), enters floors and advances the
// field in its fixed order every frame and every second.
#include <cstdint>

#include "battle/field/CoinManager.h"
#include "data/FieldId.h"
#include "menus/TopMenuManager.h"
#include "presentation/WarningBoard.h"

class ReviewBoard;
class AutoInputButton;
class TopInfo;
class DamageLabelManager;
class HeroManager;
class MonsterManager;
class ShelfManager;
class CampSite;
class EffectManager;
class Background;
class InputPanel;
class StatusBoard;

class WorldManager {
 public:
  virtual ~WorldManager() = default;

  // Wired when the scene is built. The state machine's tests leave all but the first three
  // empty; every step skips what is missing.
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  WarningBoard* WARNING_BOARD = nullptr;
  CoinManager* COIN_MANAGER = nullptr;
  ReviewBoard* REVIEW_BOARD = nullptr;
  AutoInputButton* AUTO_INPUT_BUTTON = nullptr;
  TopInfo* TOP_INFO = nullptr;
  DamageLabelManager* DMG_LBL_MANAGER = nullptr;
  HeroManager* HERO_MANAGER = nullptr;
  MonsterManager* MNS_MANAGER = nullptr;
  ShelfManager* SHELF_MANAGER = nullptr;
  EffectManager* EFFECT_MANAGER = nullptr;
  Background* BACKGROUND = nullptr;
  CampSite* CAMP_SITE = nullptr;
  // The node the shake moves.
  bf::Node* FIELD_ROOT = nullptr;

  FieldId::ID mCurrentFieldId = FieldId::ZERO;
  float mStopCount = 0;
  float mShakeCount = 0;
  // Where the field root rests when it is not shaking.
  bf::Vec2 mFieldRootPos{0, 0};

  virtual void InitWorldManager();
  virtual void UpdateWorldManager(float deltaTime);
  virtual void UpdateWorldManagerBySec();
  // Enters `floor`, coming from direction `enterDir` (+1 from above, -1 from below, 0 camp).
  virtual void EnterFloor(int floor, int enterDir);
  virtual void DoBackKeyAction();
  FieldId::ID GetCurrentFieldId() const { return mCurrentFieldId; }
  void StopWorld(float time) { mStopCount = time; }
  void ShakeWorld(float time) { mShakeCount = time; }

 private:
  void RequestReview();
};
