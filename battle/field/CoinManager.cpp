#include "battle/field/CoinManager.h"

CoinManager::CoinManager() = default;
CoinManager::~CoinManager() = default;
void CoinManager::Build(bf::Node* parent) { COIN_ROOT = parent; }
void CoinManager::InitCoinManager() {}
void CoinManager::ResetCoins() {}
void CoinManager::CreateCoins(float, float, int32_t) {}
void CoinManager::UpdateCoinManager(float) {}
ObjCoin* CoinManager::GetFreeCoin() { return nullptr; }
int32_t CoinManager::CountShownCoins() const { return 0; }
void CoinManager::SpawnReserved() {}
