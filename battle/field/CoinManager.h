#pragma once
// The coins on the field: a pool of up to 30 that burst out of a beaten monster 0.2 s after
// the kill, bounce, fly to the hero and are added to the carried coins when collected.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/ObjCoin.h"

class StatusBoard;
class ObjBase;

class CoinManager {
 public:
  static constexpr int32_t MAX_COIN_NUM = 30;
  static constexpr float DELAY_TIME = 0.2f;

  CoinManager();
  virtual ~CoinManager();

  // Wired when the field is built; copied into every coin.
  StatusBoard* STATUS_BOARD = nullptr;
  ObjBase* TARGET_HERO = nullptr;
  bf::Node* COIN_ROOT = nullptr;
  std::vector<ObjCoin*> LIST_COIN;

  float mDelayCount = 0;
  float mReservePosX = 0;
  float mReservePosY = 0;
  int32_t mReserveCoinNum = 0;

  // Makes the first coin under `parent` (the field).
  void Build(bf::Node* parent);
  // Makes the coins still missing, up to MAX_COIN_NUM, so that no drop makes one later. They
  // are the same as those made on demand (hidden, in the same order).
  void FillPool();

  void InitCoinManager();
  // Every coin still shown is collected at once; one coin sound if any was.
  virtual void ResetCoins();
  void CreateCoins(float posX, float posY, int32_t num);
  void UpdateCoinManager(float deltaTime);
  ObjCoin* GetFreeCoin();
  // Coins shown on the field now.
  int32_t CountShownCoins() const;

 private:
  void SpawnReserved();
  // One more coin under COIN_ROOT, made like the first.
  ObjCoin* AddCoin();
  std::vector<std::unique_ptr<ObjCoin>> mOwned;
};
