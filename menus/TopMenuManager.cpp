#include "menus/TopMenuManager.h"

#include "battle/MonsterStatusData.h"
#include "engine/Log.h"
#include "menus/ReviewBoard.h"

void TopMenuManager::Note(const std::string& what) {
  mLastRequest = what;
  bf::Log::Line("menus: " + what);
}

void TopMenuManager::BtnClose() { Note("BtnClose"); }
void TopMenuManager::CloseMenuByMoveFloor() { mLastRequest = "CloseMenuByMoveFloor"; }
void TopMenuManager::OpenMonsterInfoMenu(const MonsterStatusData& status) {
  mLastRequest = "OpenMonsterInfoMenu " + status.mMonsterParam.GetName(true);
}
void TopMenuManager::UpdateMonsterNowHp(const MonsterStatusData& status) { (void)status; }
void TopMenuManager::CloseMonsterInfoMenu() { mLastRequest = "CloseMonsterInfoMenu"; }
void TopMenuManager::OpenStatusPointMenu(bool levelUp) {
  Note(std::string("OpenStatusPointMenu ") + (levelUp ? "true" : "false"));
}
void TopMenuManager::OpenKingRespawnSerifMessageMenu(bool deathFlg, int32_t donateCoin) {
  Note(std::string("OpenKingRespawnSerifMessageMenu ") + (deathFlg ? "true " : "false ") +
       std::to_string(donateCoin));
}
void TopMenuManager::BtnOpenCloseTopMenuListBoard() { Note("BtnOpenCloseTopMenuListBoard"); }

void HelpWindow::OpenRecordDataHelp() { bf::Log::Line("menus: OpenRecordDataHelp"); }
void ReviewBoard::OpenReviewBoard() { bf::Log::Line("menus: OpenReviewBoard"); }
