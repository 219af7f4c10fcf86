#pragma once
// The top-level state machine of the main scene: normal play and the timed transitions between
// floors (curtain fades on the stairs, taxi rides, the return to the camp, the ending).
#include <cstdint>

#include "engine/Node.h"
#include "flow/WorldManager.h"
#include "menus/EndingWindow.h"
#include "menus/WarpWaitWindow.h"

class GameStateManager {
 public:
  enum STATE : int32_t {
    ZERO = 0,
    START_GAME = 1,
    MAIN_GAME = 2,
    MOVE_FLOOR_LEFT = 3,
    MOVE_FLOOR_RIGHT = 4,
    MOVE_FLOOR_TAXI = 5,
    TAXI_WAIT = 6,
    WARP_START_POINT = 7,
    WARP_WAIT = 8,
    ENDING_WAIT = 9,
    ENDING_START = 10,
    ENDING_MAIN = 11,
  };
  static const char* StateName(STATE s);

  static constexpr float CURTAIN_ACTIOIN_TIME = 0.4f;

  // Wired up by the scene.
  EndingWindow* ENDING_WINDOW = nullptr;
  WorldManager* WORLD_MANAGER = nullptr;
  bf::Node* IMG_CURTAIN = nullptr;             // full-screen curtain; only its opacity changes
  bf::Node* IMG_TOUCH_GUARD_SCREEN = nullptr;  // full-screen touch blocker; shown = blocked
  WarpWaitWindow* WARP_WAIT_WINDOW = nullptr;

  STATE mState = ZERO;
  float mStateCount = 0;
  float mStateTime = 0;
  int32_t mStateOption = 0;

  void InitGameStateManager();
  void UpdateGameStateManager(float deltaTime);
  void UpdateGameStateManagerBySec();
  // The hero walked off the field: at the left edge (up) or the right edge (down).
  void MoveFloor(bool leftDir);
  // Back to the camp after death or giving up.
  void MoveStartPoint();
  // The last boss fell.
  void PlayEnding();

  STATE GetState() const { return mState; }
  float CurtainOpacity() const;

 private:
  void ChangeState(STATE state);
  void UpdateByState(float ratio, float deltaTime);
  void SetCurtain(float opacity);
  void UpdateWorld(float deltaTime);
  bool HelpWindowOpen() const;
};
