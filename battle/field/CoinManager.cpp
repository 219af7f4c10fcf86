#include "battle/field/CoinManager.h"

#include "services/AudioManager.h"

namespace {
// Seconds a coin bounces before it flies to the hero; every further coin of a drop a little
// longer, so a drop reaches the hero as a stream rather than a lump.
constexpr float kJumpTime = 2.0f;
constexpr float kJumpTimeStep = 0.05f;
}  // namespace

CoinManager::CoinManager() = default;
CoinManager::~CoinManager() = default;

void CoinManager::Build(bf::Node* parent) {
  COIN_ROOT = parent;
  if (LIST_COIN.empty()) AddCoin();
}

void CoinManager::FillPool() {
  if (!COIN_ROOT) return;
  LIST_COIN.reserve(MAX_COIN_NUM);
  mOwned.reserve(MAX_COIN_NUM);
  while (static_cast<int32_t>(LIST_COIN.size()) < MAX_COIN_NUM)
    if (!AddCoin()) return;
}

ObjCoin* CoinManager::AddCoin() {
  if (!COIN_ROOT) return nullptr;
  auto coin = std::make_unique<ObjCoin>();
  coin->Build(COIN_ROOT);
  coin->STATUS_BOARD = STATUS_BOARD;
  coin->TARGET_HERO = TARGET_HERO;
  LIST_COIN.push_back(coin.get());
  mOwned.push_back(std::move(coin));
  return LIST_COIN.back();
}

void CoinManager::InitCoinManager() {
  for (ObjCoin* coin : LIST_COIN)
    if (coin->IMG_BODY) coin->IMG_BODY->SetActive(false);
}

void CoinManager::ResetCoins() {
  bool any = false;
  for (ObjCoin* coin : LIST_COIN) {
    if (!coin->IsShown()) continue;
    coin->GetCoin(false);
    any = true;
  }
  if (any) AudioManager::Instance().PlayOneShotSe(SoundId::SE_GET_COIN);
}

void CoinManager::CreateCoins(float posX, float posY, int32_t num) {
  // A drop still waiting comes out now, so the new one can wait its own 0.2 s.
  if (mReserveCoinNum > 0) SpawnReserved();
  mReservePosX = posX;
  mReservePosY = posY;
  mReserveCoinNum = num;
  mDelayCount = DELAY_TIME;
}

void CoinManager::UpdateCoinManager(float deltaTime) {
  if (mDelayCount > 0.0f) {
    mDelayCount -= deltaTime;
    if (mDelayCount <= 0.0f && mReserveCoinNum > 0) SpawnReserved();
  }
  for (ObjCoin* coin : LIST_COIN)
    if (coin->IsShown()) coin->UpdateCoin(deltaTime);
}

void CoinManager::SpawnReserved() {
  const int32_t num = mReserveCoinNum;
  mReserveCoinNum = 0;
  for (int32_t i = 0; i < num; ++i) {
    ObjCoin* coin = GetFreeCoin();
    if (!coin) return;
    // The manager's wiring is the one that counts, also when it was set after Build.
    coin->STATUS_BOARD = STATUS_BOARD;
    coin->TARGET_HERO = TARGET_HERO;
    coin->InitCoin(mReservePosX, mReservePosY, kJumpTime + kJumpTimeStep * static_cast<float>(i));
  }
}

ObjCoin* CoinManager::GetFreeCoin() {
  for (ObjCoin* coin : LIST_COIN)
    if (!coin->IsShown()) return coin;
  if (static_cast<int32_t>(LIST_COIN.size()) < MAX_COIN_NUM) {
    if (ObjCoin* coin = AddCoin()) return coin;
  }
  if (LIST_COIN.empty()) return nullptr;
  // All 30 are out: the first coin is taken over. It is credited first (without a sound), so
  // a big burst never loses the player a coin.
  ObjCoin* first = LIST_COIN.front();
  if (first->IsShown()) first->GetCoin(false);
  return first;
}

int32_t CoinManager::CountShownCoins() const {
  int32_t n = 0;
  for (const ObjCoin* coin : LIST_COIN)
    if (coin->IsShown()) ++n;
  return n;
}
