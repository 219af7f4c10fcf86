#pragma once
// Every menu over the field goes through the menu manager: at most one is current. The menus
// themselves (shop, taxi, status points, king, monster info and the menu list) are built with
// the camp; until then each operation the field calls is logged and changes nothing else, so
// the field runs as it will with them.
#include <cstdint>
#include <string>

#include "menus/HelpWindow.h"
#include "menus/TopWarpMenu.h"

class MonsterStatusData;

class TopMenuManager {
 public:
  virtual ~TopMenuManager() = default;
  TopWarpMenu* TM_WARP_MENU = nullptr;
  HelpWindow* HELP_WINDOW = nullptr;

  // Whether the current menu is the taxi menu.
  virtual bool IsOpenWarpMenu() { return false; }
  // Whether any menu is current.
  virtual bool IsOpenMenu() { return false; }
  virtual bool IsOpenMonsterInfoMenu() { return false; }
  // Closes the current menu.
  virtual void BtnClose();
  // Closes the floor-bound menus (monster info, king, taxi, shop) on every floor entry.
  virtual void CloseMenuByMoveFloor();
  // Opens the monster-info menu for a monster (nothing while another menu is open).
  virtual void OpenMonsterInfoMenu(const MonsterStatusData& status);
  virtual void UpdateMonsterNowHp(const MonsterStatusData& status);
  virtual void CloseMonsterInfoMenu();
  // Opens the status-point menu after a level-up without an allocation plan.
  virtual void OpenStatusPointMenu(bool levelUp);
  // The king's greeting at the camp.
  virtual void OpenKingRespawnSerifMessageMenu(bool deathFlg, int32_t donateCoin);
  // Opens or closes the menu list.
  virtual void BtnOpenCloseTopMenuListBoard();
  // The option window (built with the menus); whether it is open.
  virtual bool IsOpenOptionWindow() { return false; }
  virtual void CloseOptionWindow() {}

  // What was asked of the menus so far (the last operation), for the log and the tests.
  std::string mLastRequest;

 protected:
  void Note(const std::string& what);
};
