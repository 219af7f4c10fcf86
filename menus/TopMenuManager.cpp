/*
 * Switches the menus over the field one at a time and builds and wires them to the scene. Open and
 * button calls first hand the target menu its data, then go to ChangeMenu, which either opens the
 * menu at once or marks the current one as closing and parks the new one in mNextTopMenu.
 * UpdateTopMenuManager runs mMenuChangeCount down, and at zero UpdateMenuAction closes the old
 * menu and calls ChangeMenu again for the parked one. These two methods call each other, so the
 * order in which they set the shared fields matters.
 */
#include "menus/TopMenuManager.h"

#include <charconv>

#include "battle/MonsterStatusData.h"
#include "battle/field/ObjShelf.h"
#include "data/SoundId.h"
#include "engine/Log.h"
#include "menus/TopDataMenu.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopInputEditMenu.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopMonsterInfoMenu.h"
#include "menus/TopShopMenu.h"
#include "menus/TopSoundEditMenu.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/CurrentEquipBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"

// A slot stays empty when the scene wired its own object, so such an object is not deleted with
// the manager.
struct TopMenuManager::Owned {
  std::unique_ptr<TopMenuListBoard> listBoard;
  std::unique_ptr<TopStatusPointMenu> statusPoint;
  std::unique_ptr<TopShopMenu> shop;
  std::unique_ptr<TopSoundEditMenu> soundEdit;
  std::unique_ptr<TopInputEditMenu> inputEdit;
  std::unique_ptr<TopMonsterInfoMenu> monsterInfo;
  std::unique_ptr<TopGiveUpMenu> giveUp;
  std::unique_ptr<TopGoTitleMenu> goTitle;
  std::unique_ptr<TopKingMessageMenu> kingMsg;
  std::unique_ptr<TopDataMenu> data;
  std::unique_ptr<TopWarpMenu> warp;
  std::unique_ptr<HelpWindow> help;
  std::unique_ptr<OptionWindow> option;
};

namespace {
void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

// Makes the object when the scene has not wired one.
template <class T>
T* Ensure(T*& field, std::unique_ptr<T>& store) {
  // A field already set is left alone, so calling Build() again neither replaces a menu nor leaves
  // a dangling pointer.
  if (!field) {
    store = std::make_unique<T>();
    field = store.get();
  }
  return field;
}
}  // namespace

// The longest request is a monster's name after "OpenMonsterInfoMenu ".
constexpr size_t kRequestRoom = 96;

TopMenuManager::TopMenuManager() : mOwned(std::make_unique<Owned>()) {
  mLastRequest.reserve(kRequestRoom);
  // The 8 extra characters cover the 7 of "menus: ", so a request that fits its own room fits here
  // too.
  mNoteLine.reserve(kRequestRoom + 8);
}
// Defined here because destroying Owned needs the complete menu types, which the header only
// declares.
TopMenuManager::~TopMenuManager() = default;

void TopMenuManager::Build(bf::Node* parent, const bf::Node* glyph, bf::Node* bottomGroup) {
  Owned& o = *mOwned;
  Ensure(TM_STATUS_POINT, o.statusPoint);
  Ensure(TM_SHOP, o.shop);
  Ensure(TM_SOUND_EDIT, o.soundEdit);
  Ensure(TM_INPUT_EDIT, o.inputEdit);
  Ensure(TM_MONSTER_INFO, o.monsterInfo);
  Ensure(TM_GIVE_UP, o.giveUp);
  Ensure(TM_GO_TITLE, o.goTitle);
  Ensure(TM_KING_MSG_MENU, o.kingMsg);
  Ensure(TM_DATA_MENU, o.data);
  Ensure(TM_WARP_MENU, o.warp);
  Ensure(HELP_WINDOW, o.help);
  Ensure(OPTION_WINDOW, o.option);
  Ensure(TOP_MENU_LIST_BOARD, o.listBoard);

  // These copy the manager's pointers as they are now, so the scene must set them before Build();
  // a later change reaches the menus only through another Build().
  TM_STATUS_POINT->OBJ_HERO = OBJ_HERO;
  TM_STATUS_POINT->STATUS_BOARD = STATUS_BOARD;
  TM_KING_MSG_MENU->STATUS_BOARD = STATUS_BOARD;
  TM_INPUT_EDIT->INPUT_PANEL = INPUT_PANEL;
  TM_SHOP->OBJ_HERO = OBJ_HERO;
  TM_SHOP->STATUS_BOARD = STATUS_BOARD;
  TM_GIVE_UP->GAME_STATE_MANAGER = GAME_STATE_MANAGER;
  TM_GO_TITLE->MAIN_SCENE_MANAGER = MAIN_SCENE_MANAGER;
  TM_DATA_MENU->MAIN_SCENE_MANAGER = MAIN_SCENE_MANAGER;
  for (TopMenuBase* m : AllMenus()) {
    m->TOP_MENU_MANAGER = this;
    // Without a parent the menus are made and wired but get no nodes; a later call with one builds
    // them, and the ROOT test keeps nodes from being built twice.
    if (parent && !m->ROOT) m->BuildTopMenu(parent, glyph);
  }
  if (parent && !OPTION_WINDOW->ROOT) OPTION_WINDOW->Build(parent, glyph);
  // The help window lies over every menu and the option window.
  if (parent && !HELP_WINDOW->ROOT) HELP_WINDOW->Build(parent, glyph);
  TOP_MENU_LIST_BOARD->TOP_MENU_MANAGER = this;
  if (bottomGroup && !TOP_MENU_LIST_BOARD->ROOT) TOP_MENU_LIST_BOARD->Build(bottomGroup, glyph);
}

// Build() and HideAllMenus() reach the menus only through this list: a menu left out of it would
// get no manager, no nodes and no hiding. Entries may be null before Build().
std::array<TopMenuBase*, 10> TopMenuManager::AllMenus() const {
  return {TM_STATUS_POINT, TM_SHOP,   TM_SOUND_EDIT,    TM_INPUT_EDIT, TM_MONSTER_INFO,
          TM_GIVE_UP,      TM_GO_TITLE, TM_KING_MSG_MENU, TM_DATA_MENU,  TM_WARP_MENU};
}

// Joins the non-empty words with single spaces, as in "OpenKingRespawnSerifMessageMenu true 120".
// Assigning and appending reuse the string's reserved room.
void TopMenuManager::Remember(std::string_view what, std::string_view arg1, std::string_view arg2) {
  mLastRequest.assign(what);
  for (std::string_view arg : {arg1, arg2}) {
    if (arg.empty()) continue;
    mLastRequest += ' ';
    mLastRequest += arg;
  }
}

void TopMenuManager::Note(std::string_view what, std::string_view arg1, std::string_view arg2) {
  Remember(what, arg1, arg2);
  mNoteLine.assign("menus: ");
  mNoteLine += mLastRequest;
  bf::Log::Line(mNoteLine);
}

// ---- The fold --------------------------------------------------------------------------------

void TopMenuManager::UpdateTopMenuManager(float deltaTime) {
  if (mMenuChangeCount > 0) {
    mMenuChangeCount -= deltaTime;
    UpdateMenuAction();
  }
  // Comes after the fold step, so a menu that has just become current gets its first update in the
  // same frame. A menu folding away is updated too.
  if (mCurrentTopMenu && mCurrentTopMenu->IsShownTopMenu()) mCurrentTopMenu->UpdateTopMenu(deltaTime);
}

void TopMenuManager::HideAllMenus() {
  for (TopMenuBase* m : AllMenus())
    if (m) m->ShowTopMenu(false);
}

// Passing nullptr only closes. If A is folding towards B when C is asked for, A's close process
// and B's open process both run at once, then B folds away and C follows.
void TopMenuManager::ChangeMenu(TopMenuBase* nextMenu) {
  // A running fold ends at once: a pending close-and-open completes here.
  if (mMenuChangeCount > 0) {
    // Zeroed before the call so that the nested ChangeMenu does not enter this block again.
    mMenuChangeCount = 0;
    UpdateMenuAction();
  }
  if (!mCurrentTopMenu) {
    HideAllMenus();
    // The second half of a change to the shop keeps the board the shop has just opened.
    if (mNextTopMenu != TM_SHOP || !TM_SHOP) {
      // Opening the shop with no menu current still comes here, as mNextTopMenu is null then; the
      // shop's opener therefore opens the board after ChangeMenu.
      if (CURRENT_EQUIP_BOARD) CURRENT_EQUIP_BOARD->CloseCurrentEquipBoard();
    }
    mCurrentTopMenu = nextMenu;
    if (nextMenu) {
      nextMenu->TopMenuOpenProcess();
      nextMenu->ShowTopMenu(true);
    }
    mClosingFlg = false;
    // Cleared only now, because the test for the shop above needs the parked value.
    mNextTopMenu = nullptr;
  } else {
    mClosingFlg = true;
    mNextTopMenu = nextMenu;
  }
  mMenuChangeCount = MENU_CHAGE_TIME;
  // Applies the scale at once, so a menu just shown starts flat and does not flash at full size
  // for a frame.
  UpdateMenuAction();
}

void TopMenuManager::UpdateMenuAction() {
  if (mMenuChangeCount <= 0) {
    // A frame usually overshoots, such as 0.004 - 0.016 = -0.012; clamping makes the last scale
    // exactly 0 or 1.
    mMenuChangeCount = 0;
    if (mClosingFlg) {
      if (mCurrentTopMenu) mCurrentTopMenu->TopMenuCloseProcess();
      TopMenuBase* next = mNextTopMenu;
      // With no current menu, ChangeMenu takes its opening branch instead of starting another
      // fold.
      mCurrentTopMenu = nullptr;
      ChangeMenu(next);
    }
  }
  if (mCurrentTopMenu) {
    const float r = mMenuChangeCount / MENU_CHAGE_TIME;
    // With 0.075 s of the 0.1 s left, r is 0.75: a closing menu stands at 0.75 and an opening one
    // at 0.25.
    mCurrentTopMenu->SetFoldScale(mClosingFlg ? r : 1.0f - r);
  }
}

// ---- Queries ---------------------------------------------------------------------------------

bool TopMenuManager::IsOpenShopMenu() const { return mCurrentTopMenu && mCurrentTopMenu == TM_SHOP; }

// The null test matters before Build(), when both pointers are null and would compare equal.
bool TopMenuManager::IsOpenWarpMenu() { return mCurrentTopMenu && mCurrentTopMenu == TM_WARP_MENU; }

bool TopMenuManager::IsOpenMonsterInfoMenu() {
  // Stays true while the menu folds away to nothing, so a second close in that time ends the fold
  // at once.
  return mCurrentTopMenu && mCurrentTopMenu == TM_MONSTER_INFO && !mNextTopMenu;
}

bool TopMenuManager::IsOpenOptionWindow() { return OPTION_WINDOW && OPTION_WINDOW->IsOpenOptionWindow(); }

void TopMenuManager::CloseOptionWindow() {
  if (OPTION_WINDOW) OPTION_WINDOW->BtnClose();
}

// ---- Opening and closing -------------------------------------------------------------------

void TopMenuManager::CloseMenu() { ChangeMenu(nullptr); }

void TopMenuManager::CloseMenuAndList() {
  ChangeMenu(nullptr);
  // The list vanishes immediately and silently, while the menu still takes its fold.
  if (TOP_MENU_LIST_BOARD) TOP_MENU_LIST_BOARD->CloseTopMenuListBoard();
}

void TopMenuManager::CloseMenuByMoveFloor() {
  Remember("CloseMenuByMoveFloor");
  TopMenuBase* m = mCurrentTopMenu;
  if (!m) return;
  if (m == TM_MONSTER_INFO || m == TM_KING_MSG_MENU || m == TM_WARP_MENU || m == TM_SHOP) ChangeMenu(nullptr);
}

void TopMenuManager::OpenStatusPointMenu(bool levelUp) {
  Note("OpenStatusPointMenu", levelUp ? "true" : "false");
  if (!TM_STATUS_POINT) return;
  // Set before ChangeMenu, which may run the menu's open process before it returns.
  TM_STATUS_POINT->SetLevelUpScreen(levelUp);
  ChangeMenu(TM_STATUS_POINT);
}

void TopMenuManager::OpenShopMenuByGoodsType(ObjShelf* shelf, int32_t goodsType) {
  if (!TM_SHOP) return;
  TM_SHOP->InitShopMenu(shelf);
  ChangeMenu(TM_SHOP);
  // Must follow ChangeMenu, which closes the board when no menu was current. Goods other than
  // weapons and shields open no board.
  if (!CURRENT_EQUIP_BOARD || !Global::Instance().GetSystemSD().IsEnableShopCompareUi()) return;
  const HeroStatusData& st = MenuHeroStatus();
  if (goodsType == GOODS_WEAPON)
    CURRENT_EQUIP_BOARD->OpenCurrentWeaponBoard(st);
  else if (goodsType == GOODS_SHIELD)
    CURRENT_EQUIP_BOARD->OpenCurrentShieldBoard(st);
}

void TopMenuManager::OpenShopMenuByShelf(ObjShelf* shelf) {
  Note("OpenShopMenuByShelf");
  OpenShopMenuByGoodsType(shelf, shelf ? static_cast<int32_t>(shelf->GetGoodsType()) : GOODS_ZERO);
}

// These openers make no sound, unlike the button handlers. While a menu's pointer is still null,
// the call acts as a plain close.
void TopMenuManager::OpenDataMenu() { ChangeMenu(TM_DATA_MENU); }
void TopMenuManager::OpenGiveUpMenu() { ChangeMenu(TM_GIVE_UP); }
void TopMenuManager::OpenSoundEditMenu() { ChangeMenu(TM_SOUND_EDIT); }
void TopMenuManager::OpenInputEditMenu() { ChangeMenu(TM_INPUT_EDIT); }
void TopMenuManager::OpenGoTitleMenu() { ChangeMenu(TM_GO_TITLE); }
void TopMenuManager::OpenWarpMenu() { ChangeMenu(TM_WARP_MENU); }

void TopMenuManager::OpenKingRespawnSerifMessageMenu(bool deathFlg, int32_t donateCoin) {
  char coins[16];
  const auto end = std::to_chars(coins, coins + sizeof coins, donateCoin).ptr;
  // to_chars writes no terminating zero, so the length is passed along; the longest int32_t takes
  // 11 characters and fits the 16.
  Note("OpenKingRespawnSerifMessageMenu", deathFlg ? "true" : "false", std::string_view(coins, end - coins));
  if (!TM_KING_MSG_MENU) return;
  TM_KING_MSG_MENU->InitKingRespawnMessage(deathFlg, donateCoin);
  ChangeMenu(TM_KING_MSG_MENU);
}

void TopMenuManager::OpenKingJobChangedSerifMessageMenu() {
  if (!TM_KING_MSG_MENU) return;
  TM_KING_MSG_MENU->InitKingJobChangedMessage();
  ChangeMenu(TM_KING_MSG_MENU);
}

void TopMenuManager::OpenMonsterInfoMenu(const MonsterStatusData& status) {
  // A menu folding away is still current, so the request is dropped until the fold ends, not
  // queued.
  if (mCurrentTopMenu) return;
  if (TOP_MENU_LIST_BOARD && TOP_MENU_LIST_BOARD->IsOpenTopMenuListBoard()) return;
  Remember("OpenMonsterInfoMenu", status.mMonsterParam.GetName(true));
  if (!TM_MONSTER_INFO) return;
  TM_MONSTER_INFO->InitMonsterInfoMenu(status);
  ChangeMenu(TM_MONSTER_INFO);
}

void TopMenuManager::UpdateMonsterNowHp(const MonsterStatusData& status) {
  // Tests the current menu directly, so the HP also reaches the menu while it folds towards
  // another one.
  if (TM_MONSTER_INFO && mCurrentTopMenu == TM_MONSTER_INFO) TM_MONSTER_INFO->UpdateMonsterNowHp(status);
}

void TopMenuManager::CloseMonsterInfoMenu() {
  Remember("CloseMonsterInfoMenu");
  if (IsOpenMonsterInfoMenu()) CloseMenu();
}

// ---- Buttons ---------------------------------------------------------------------------------

void TopMenuManager::BtnClose() {
  Note("BtnClose");
  Play(SoundId::SE_MENU_CLOSE);
  ChangeMenu(nullptr);
}

void TopMenuManager::BtnData() {
  Play(SoundId::SE_MENU_OPEN);
  ChangeMenu(TM_DATA_MENU);
}

void TopMenuManager::BtnStatusPoint() {
  Play(SoundId::SE_MENU_OPEN);
  // Goes through the opener to switch off a level-up banner left from an earlier opening.
  OpenStatusPointMenu(false);
}

void TopMenuManager::BtnGiveUp() {
  Play(SoundId::SE_MENU_OPEN);
  ChangeMenu(TM_GIVE_UP);
}

void TopMenuManager::BtnSound() {
  Play(SoundId::SE_MENU_OPEN);
  ChangeMenu(TM_SOUND_EDIT);
}

void TopMenuManager::BtnInput() {
  Play(SoundId::SE_MENU_OPEN);
  ChangeMenu(TM_INPUT_EDIT);
}

void TopMenuManager::BtnTitle() {
  Play(SoundId::SE_MENU_OPEN);
  ChangeMenu(TM_GO_TITLE);
}

void TopMenuManager::BtnOption() {
  Play(SoundId::SE_MENU_OPEN);
  // Bypasses ChangeMenu, so the current menu stays open.
  if (OPTION_WINDOW) OPTION_WINDOW->OpenOptionWindow();
}

void TopMenuManager::BtnOpenCloseTopMenuListBoard() {
  Note("BtnOpenCloseTopMenuListBoard");
  if (TOP_MENU_LIST_BOARD) TOP_MENU_LIST_BOARD->BtnOpenCloseTopMenuListBoard();
}

