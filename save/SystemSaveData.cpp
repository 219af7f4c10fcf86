#include "save/SystemSaveData.h"

#include <algorithm>

#include "data/GameConst.h"
#include "engine/Device.h"

namespace {

// Reads one count; 0 for a missing array or an id outside it.
int32_t ReadCount(const IntArray& array, int32_t id) {
  if (!array || id < 0 || id >= static_cast<int32_t>(array->size())) {
    return 0;
  }
  return (*array)[static_cast<size_t>(id)];
}

// Makes sure the array has at least n entries: a missing one is created with zeros, a short
// one (a file written when the table was smaller) grows with zeros and keeps its counts.
void GrowArray(IntArray& array, int32_t n) {
  if (!array) {
    array.emplace(static_cast<size_t>(n), 0);
  } else if (static_cast<int32_t>(array->size()) < n) {
    array->resize(static_cast<size_t>(n), 0);
  }
}

void CountUp(IntArray& array, int32_t id) {
  int32_t& entry = (*array)[static_cast<size_t>(id)];
  if (entry < GameConst::MAX_INT_VALUE) {
    entry += 1;
  }
}

// Splits a 64-bit coin amount into the two members.
void StoreKingsCoin(SystemSaveData& data, int64_t amount) {
  amount = std::clamp<int64_t>(amount, 0, GameConst::MAX_LONG_VALUE);
  data.mKingsCoinHigh = static_cast<int32_t>(amount / SystemSaveData::KINGS_COIN_UNIT);
  data.mKingsCoinLow = static_cast<int32_t>(amount % SystemSaveData::KINGS_COIN_UNIT);
}

}  // namespace

void SystemSaveData::InitSystemSaveData() {
  const bf::DateTime utc = bf::Device::Get().UtcNow();
  mNcmbUuid1 = 0;
  mNcmbUuid2 = 1000000000 + (utc.year % 1000) * 1000000 + (utc.month % 100) * 10000 +
               (utc.day % 100) * 100 + (utc.hour % 100);
  mPenaltyLevel = 0;
  mReviewRequestFlg = false;
  mLanguage = 0;
  mPlayerName = std::string(GameConst::DEFAULT_PLAYER_NAME_ENG);
  mTotalPlayTime = 0;
  mTotalRevivalNum = 0;
  mTotalDeathNum = 0;
  mTotalClearNum = 0;
  mKingsCoinHigh = 0;
  mKingsCoinLow = 0;
  mCurrentSaveIndex = 0;
  mMaxSaveNum = 1;
  mBgmVolume = GameConst::DEFAULT_BGM_VOLUME;
  mSeVolume = GameConst::DEFAULT_SE_VOLUME;
  mInputCenter = 50;
  mTaxiAdFlg = false;
  mMonsterInfoMiniFlg = false;
  mKillNumArray.reset();
  mWeaponBuyNumArray.reset();
  mShieldBuyNumArray.reset();
  mOptMonsterInfo = 0;
  mOptAutoMove = 0;
  mOptShopUi = 0;
  mOptDisplayEffect = 0;
}

// The amount is carried in 64 bits, so even an amount beyond the callers' contract (more
// than 999,999,999 at once, or a negative one) keeps the low part inside 0..999,999,999.
void SystemSaveData::AddKingsCoin(int32_t num) { StoreKingsCoin(*this, GetKingsCoin() + num); }

// Spending more than the treasury holds leaves it at 0.
void SystemSaveData::UseKingsCoin(int32_t num) { StoreKingsCoin(*this, GetKingsCoin() - num); }

int64_t SystemSaveData::GetKingsCoin() const {
  return static_cast<int64_t>(mKingsCoinHigh) * KINGS_COIN_UNIT + mKingsCoinLow;
}

int32_t SystemSaveData::GetKillNum(MonsterId::ID id) const { return ReadCount(mKillNumArray, id); }

void SystemSaveData::AddKillNum(MonsterId::ID id) {
  if (id < 0 || id >= MonsterId::NUM) {
    return;
  }
  CheckKillNumArray();
  CountUp(mKillNumArray, id);
}

int64_t SystemSaveData::CountTotalKillNum() const {
  int64_t total = 0;
  if (mKillNumArray) {
    for (int32_t n : *mKillNumArray) {
      total += n;
    }
  }
  return total;
}

int32_t SystemSaveData::GetWeaponBuyNum(WeaponId::ID id) const {
  return ReadCount(mWeaponBuyNumArray, id);
}

void SystemSaveData::AddWeaponBuyNum(WeaponId::ID id) {
  if (id < 0 || id >= WeaponId::NUM) {
    return;
  }
  CheckWeaponBuyNumArray();
  CountUp(mWeaponBuyNumArray, id);
}

int32_t SystemSaveData::GetShieldBuyNum(ShieldId::ID id) const {
  return ReadCount(mShieldBuyNumArray, id);
}

void SystemSaveData::AddShieldBuyNum(ShieldId::ID id) {
  if (id < 0 || id >= ShieldId::NUM) {
    return;
  }
  CheckShieldBuyNumArray();
  CountUp(mShieldBuyNumArray, id);
}

void SystemSaveData::CheckKillNumArray() { GrowArray(mKillNumArray, MonsterId::NUM); }
void SystemSaveData::CheckWeaponBuyNumArray() { GrowArray(mWeaponBuyNumArray, WeaponId::NUM); }
void SystemSaveData::CheckShieldBuyNumArray() { GrowArray(mShieldBuyNumArray, ShieldId::NUM); }
