#pragma once
// The record that spans every save slot: settings, totals over all runs, the king's coins, the
// number of usable slots, free-ride and display flags, and the per-monster, per-weapon and
// per-shield counts. Global loads it once at start and writes it to the system file.
#include <cstdint>
#include <string_view>

#include "data/GameConst.h"
#include "data/MonsterId.h"
#include "data/ShieldId.h"
#include "data/WeaponId.h"
#include "save/SaveTypes.h"

class SystemSaveData {
 public:
  static constexpr std::string_view kClassName = "SystemSaveData";

  // The king's coins are a 64-bit amount kept as two ints: high x 1,000,000,000 + low.
  static constexpr int32_t KINGS_COIN_UNIT = 1000000000;

  // Members in file order. A freshly constructed record holds the values of
  // InitSystemSaveData() except the date-stamped installation id, which stays 0.
  int32_t mNcmbUuid1 = 0;
  int32_t mNcmbUuid2 = 0;
  int32_t mPenaltyLevel = 0;
  bool mReviewRequestFlg = false;
  int32_t mLanguage = 0;
  SaveString mPlayerName = std::string(GameConst::DEFAULT_PLAYER_NAME_ENG);
  int32_t mTotalPlayTime = 0;
  int32_t mTotalRevivalNum = 0;
  int32_t mTotalDeathNum = 0;
  int32_t mTotalClearNum = 0;
  int32_t mKingsCoinHigh = 0;
  int32_t mKingsCoinLow = 0;
  int32_t mCurrentSaveIndex = 0;
  int32_t mMaxSaveNum = 1;
  int32_t mBgmVolume = GameConst::DEFAULT_BGM_VOLUME;
  int32_t mSeVolume = GameConst::DEFAULT_SE_VOLUME;
  int32_t mInputCenter = 50;
  bool mTaxiAdFlg = false;
  bool mMonsterInfoMiniFlg = false;
  IntArray mKillNumArray;
  IntArray mWeaponBuyNumArray;
  IntArray mShieldBuyNumArray;
  int32_t mOptMonsterInfo = 0;
  int32_t mOptAutoMove = 0;
  int32_t mOptShopUi = 0;
  int32_t mOptDisplayEffect = 0;

  template <class V>
  void VisitFields(V& v) {
    v("mNcmbUuid1", mNcmbUuid1);
    v("mNcmbUuid2", mNcmbUuid2);
    v("mPenaltyLevel", mPenaltyLevel);
    v("mReviewRequestFlg", mReviewRequestFlg);
    v("mLanguage", mLanguage);
    v("mPlayerName", mPlayerName);
    v("mTotalPlayTime", mTotalPlayTime);
    v("mTotalRevivalNum", mTotalRevivalNum);
    v("mTotalDeathNum", mTotalDeathNum);
    v("mTotalClearNum", mTotalClearNum);
    v("mKingsCoinHigh", mKingsCoinHigh);
    v("mKingsCoinLow", mKingsCoinLow);
    v("mCurrentSaveIndex", mCurrentSaveIndex);
    v("mMaxSaveNum", mMaxSaveNum);
    v("mBgmVolume", mBgmVolume);
    v("mSeVolume", mSeVolume);
    v("mInputCenter", mInputCenter);
    v("mTaxiAdFlg", mTaxiAdFlg);
    v("mMonsterInfoMiniFlg", mMonsterInfoMiniFlg);
    v("mKillNumArray", mKillNumArray);
    v("mWeaponBuyNumArray", mWeaponBuyNumArray);
    v("mShieldBuyNumArray", mShieldBuyNumArray);
    v("mOptMonsterInfo", mOptMonsterInfo);
    v("mOptAutoMove", mOptAutoMove);
    v("mOptShopUi", mOptShopUi);
    v("mOptDisplayEffect", mOptDisplayEffect);
  }

  // Every member to its first-start value; the installation id is stamped with the UTC date
  // and hour (a ten-digit number beginning with 1).
  void InitSystemSaveData();

  // King's coins. Callers add at most 999,999,999 at a time and never spend more than the
  // treasury shows, so one carry or one borrow is enough.
  void AddKingsCoin(int32_t num);
  void UseKingsCoin(int32_t num);
  int64_t GetKingsCoin() const;

  // Kills per monster, purchases per weapon and per shield. Ids outside the table are ignored
  // on add and read as 0; each count stops at 999,999,999.
  int32_t GetKillNum(MonsterId::ID id) const;
  void AddKillNum(MonsterId::ID id);
  int64_t CountTotalKillNum() const;
  int32_t GetWeaponBuyNum(WeaponId::ID id) const;
  void AddWeaponBuyNum(WeaponId::ID id);
  int32_t GetShieldBuyNum(ShieldId::ID id) const;
  void AddShieldBuyNum(ShieldId::ID id);
  // Gives the table of kills an entry for every monster (a missing or short table grows with
  // zeros). The game calls it when the record is made or loaded, so that no kill has to.
  void CheckKillNumArray();

  // Display options (each member toggles between 0 and 1).
  bool IsDisplayBattleMonsterInfo() const { return mOptMonsterInfo == 0; }
  bool IsAutoMoveStopAtShop() const { return mOptAutoMove == 1; }
  bool IsEnableShopCompareUi() const { return mOptShopUi == 1; }
  bool IsDisplayShake() const { return mOptDisplayEffect == 0; }

 private:
  void CheckWeaponBuyNumArray();
  void CheckShieldBuyNumArray();
};
