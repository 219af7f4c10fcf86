#pragma once
// Every menu over the field goes through the menu manager: at most one menu is current. A
// change folds the current menu away (its vertical scale runs from 1 to 0 in MENU_CHAGE_TIME),
// runs its close process, hides every menu, runs the next menu's open process, shows it at
// scale 0 and unfolds it in MENU_CHAGE_TIME. During the fold the old menu is still current.
// Menus never stop the world; the manager's fold runs on the frame clock whatever the game
// state. The help and option windows and the current-equipment board hang off the manager but
// are shown and hidden by themselves, outside the one-menu rule.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "menus/HelpWindow.h"
#include "menus/OptionWindow.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopWarpMenu.h"

class MonsterStatusData;
class ObjHero;
class StatusBoard;
class CurrentEquipBoard;
class GameStateManager;
class MainSceneManager;
class InputPanel;
class ObjShelf;
class TopMenuBase;
class TopStatusPointMenu;
class TopShopMenu;
class TopSoundEditMenu;
class TopInputEditMenu;
class TopMonsterInfoMenu;
class TopGiveUpMenu;
class TopGoTitleMenu;
class TopKingMessageMenu;
class TopDataMenu;

class TopMenuManager {
 public:
  // Length of one fold and of one unfold, in seconds.
  static constexpr float MENU_CHAGE_TIME = 0.1f;
  // Goods kinds of a shop shelf (as the shelves number them).
  enum GOODS_TYPE : int32_t { GOODS_ZERO = 0, GOODS_WEAPON = 1, GOODS_SHIELD = 2, GOODS_ITEM = 3 };

  TopMenuManager();
  virtual ~TopMenuManager();
  TopMenuManager(const TopMenuManager&) = delete;
  TopMenuManager& operator=(const TopMenuManager&) = delete;

  // Wired when the scene is built. Build() makes whichever menus are still missing.
  TopMenuListBoard* TOP_MENU_LIST_BOARD = nullptr;
  TopStatusPointMenu* TM_STATUS_POINT = nullptr;
  TopShopMenu* TM_SHOP = nullptr;
  TopSoundEditMenu* TM_SOUND_EDIT = nullptr;
  TopInputEditMenu* TM_INPUT_EDIT = nullptr;
  TopMonsterInfoMenu* TM_MONSTER_INFO = nullptr;
  TopGiveUpMenu* TM_GIVE_UP = nullptr;
  TopGoTitleMenu* TM_GO_TITLE = nullptr;
  TopKingMessageMenu* TM_KING_MSG_MENU = nullptr;
  TopDataMenu* TM_DATA_MENU = nullptr;
  TopWarpMenu* TM_WARP_MENU = nullptr;
  HelpWindow* HELP_WINDOW = nullptr;
  OptionWindow* OPTION_WINDOW = nullptr;
  CurrentEquipBoard* CURRENT_EQUIP_BOARD = nullptr;
  // What the menus act on, handed to them by Build().
  ObjHero* OBJ_HERO = nullptr;
  StatusBoard* STATUS_BOARD = nullptr;
  GameStateManager* GAME_STATE_MANAGER = nullptr;
  MainSceneManager* MAIN_SCENE_MANAGER = nullptr;
  InputPanel* INPUT_PANEL = nullptr;

  TopMenuBase* mCurrentTopMenu = nullptr;
  TopMenuBase* mNextTopMenu = nullptr;
  float mMenuChangeCount = 0.0f;
  bool mClosingFlg = false;

  // Makes every menu and window still missing, with its nodes: the menus and the option window
  // under `parent` (drawn over the field and the boards), the menu button and the menu list
  // under `bottomGroup` (the bottom row). glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph, bf::Node* bottomGroup);

  // One step of the fold, then the current menu's own frame; every displayed frame.
  void UpdateTopMenuManager(float deltaTime);
  void InitTopMenuManager() {}

  // Whether any menu is current (also while it folds away).
  virtual bool IsOpenMenu() { return mCurrentTopMenu != nullptr; }
  bool IsOpenShopMenu() const;
  // Whether the current menu is the taxi menu.
  virtual bool IsOpenWarpMenu();
  // The monster-info menu is current and no other menu waits to open.
  virtual bool IsOpenMonsterInfoMenu();

  void CloseMenu();
  void CloseMenuAndList();
  // Closes the floor-bound menus (monster info, king, taxi, shop) on every floor entry; the
  // others stay open.
  virtual void CloseMenuByMoveFloor();
  // Sets the status-point menu's level-up banner, then opens it.
  virtual void OpenStatusPointMenu(bool levelUp);
  // The shop menu for goods of a kind: the current-equipment board beside it when the shop
  // compare setting is on (the weapon for weapons, the shield for shields).
  void OpenShopMenuByGoodsType(ObjShelf* shelf, int32_t goodsType);
  // The shop menu for the goods of a shelf, as the shelves open it when the hero comes by.
  virtual void OpenShopMenuByShelf(ObjShelf* shelf);
  void OpenDataMenu();
  void OpenGiveUpMenu();
  void OpenSoundEditMenu();
  void OpenInputEditMenu();
  void OpenGoTitleMenu();
  void OpenWarpMenu();
  // The king's greeting at the camp.
  virtual void OpenKingRespawnSerifMessageMenu(bool deathFlg, int32_t donateCoin);
  void OpenKingJobChangedSerifMessageMenu();
  // Opens the monster-info menu for a monster (nothing while a menu is current or the list
  // is open).
  virtual void OpenMonsterInfoMenu(const MonsterStatusData& status);
  virtual void UpdateMonsterNowHp(const MonsterStatusData& status);
  // Closes the monster-info menu when it is the one open.
  virtual void CloseMonsterInfoMenu();

  // Button handlers.
  // Closes the current menu.
  virtual void BtnClose();
  void BtnData();
  void BtnStatusPoint();
  void BtnGiveUp();
  void BtnSound();
  void BtnInput();
  void BtnTitle();
  void BtnOption();
  // Opens or closes the menu list.
  virtual void BtnOpenCloseTopMenuListBoard();
  // The option window; whether it is open.
  virtual bool IsOpenOptionWindow();
  virtual void CloseOptionWindow();

  // What was asked of the menus last, for the log and the tests.
  std::string mLastRequest;

 protected:
  // Remembers a request (its name and up to two words after it) and logs it. The text is built
  // in room kept for it, so a request in a steady frame allocates nothing.
  void Note(std::string_view what, std::string_view arg1 = {}, std::string_view arg2 = {});
  // The same without the log line.
  void Remember(std::string_view what, std::string_view arg1 = {}, std::string_view arg2 = {});

 private:
  // The log line of the last request ("menus: " and the request), in room kept for it.
  std::string mNoteLine;
  void ChangeMenu(TopMenuBase* nextMenu);
  void UpdateMenuAction();
  void HideAllMenus();
  std::array<TopMenuBase*, 10> AllMenus() const;

  // The menus and windows Build() made (those the scene did not wire).
  struct Owned;
  std::unique_ptr<Owned> mOwned;
};
