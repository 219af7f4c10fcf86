#include "flow/WorldManager.h"

void WorldManager::InitWorldManager() {}
void WorldManager::UpdateWorldManager(float) {}
void WorldManager::UpdateWorldManagerBySec() {}
void WorldManager::EnterFloor(int, int) {}
void WorldManager::DoBackKeyAction() {}
void WorldManager::RequestReview() {}
