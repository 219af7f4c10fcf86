#pragma once
// The world of the main scene: enters floors and advances the field in its fixed order.
#include "battle/CoinManager.h"
#include "menus/TopMenuManager.h"
#include "presentation/WarningBoard.h"

class WorldManager {
 public:
  virtual ~WorldManager() = default;
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  WarningBoard* WARNING_BOARD = nullptr;
  CoinManager* COIN_MANAGER = nullptr;

  virtual void InitWorldManager() {}
  virtual void UpdateWorldManager(float deltaTime) { (void)deltaTime; }
  virtual void UpdateWorldManagerBySec() {}
  // Enters `floor`, coming from direction `enterDir` (-1 from below, +1 from above, 0 camp).
  virtual void EnterFloor(int floor, int enterDir) { (void)floor; (void)enterDir; }
  virtual void DoBackKeyAction() {}
};
