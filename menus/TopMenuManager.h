#pragma once
// Every menu over the field goes through the menu manager: at most one is current.
#include "menus/HelpWindow.h"
#include "menus/TopWarpMenu.h"

class TopMenuManager {
 public:
  virtual ~TopMenuManager() = default;
  TopWarpMenu* TM_WARP_MENU = nullptr;
  HelpWindow* HELP_WINDOW = nullptr;
  // Whether the current menu is the taxi menu.
  virtual bool IsOpenWarpMenu() { return false; }
};
