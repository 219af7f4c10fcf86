/*
 * Checks the system save record in memory, without a file: the order its members are walked in,
 * the defaults its init writes, the king's coin total kept in two halves, and the three count
 * tables. The tests set members directly, call the method under test, then read back members and
 * getters. Init takes the time from the current device, so tests that call it hold a
 * FakeDeviceScope with a fixed clock. The tables share one set of rules, so their tests loop over
 * kTables and name the failing table in the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.h"
#include "save/SystemSaveData.h"

namespace {

// Collects the member names in the order the save format walks them.
struct NameCollector {
  std::vector<std::string> names;
  // One template takes numbers, flags, text and arrays alike, because the value itself is not
  // read.
  template <class T>
  void operator()(const char* name, T&) {
    names.emplace_back(name);
  }
};

// Puts a device with a fixed clock in place for the length of a scope. It registers the address of
// its own member, so it must outlive each call that reads the device. The destructor sets null and
// does not bring back an earlier device, so two scopes must not overlap.
class FakeDeviceScope {
 public:
  explicit FakeDeviceScope(bf::DateTime utc) {
    mDevice.utc = utc;
    bf::Device::Set(&mDevice);
  }
  ~FakeDeviceScope() { bf::Device::Set(nullptr); }

 private:
  bf::FakeDevice mDevice;
};

}  // namespace

// The order is part of the save format, so the list is written out instead of derived from the
// class. A member that is added, dropped, renamed or moved fails the comparison, and this list has
// to change with it.
TEST(SystemSaveData, MembersInFileOrder) {
  SystemSaveData data;
  NameCollector c;
  data.VisitFields(c);
  const std::vector<std::string> expected = {
      "mNcmbUuid1",        "mNcmbUuid2",         "mPenaltyLevel",      "mReviewRequestFlg",
      "mLanguage",         "mPlayerName",        "mTotalPlayTime",     "mTotalRevivalNum",
      "mTotalDeathNum",    "mTotalClearNum",     "mKingsCoinHigh",     "mKingsCoinLow",
      "mCurrentSaveIndex", "mMaxSaveNum",        "mBgmVolume",         "mSeVolume",
      "mInputCenter",      "mTaxiAdFlg",         "mMonsterInfoMiniFlg", "mKillNumArray",
      "mWeaponBuyNumArray", "mShieldBuyNumArray", "mOptMonsterInfo",    "mOptAutoMove",
      "mOptShopUi",        "mOptDisplayEffect"};
  EXPECT_EQ(c.names, expected);
  EXPECT_EQ(SystemSaveData::kClassName, "SystemSaveData");
}

TEST(SystemSaveData, InitSetsEveryDefault) {
  FakeDeviceScope device({2026, 12, 22, 19, 5, 7});
  SystemSaveData data;
  // Dirty every member first so the init has to write each one.
  data.mNcmbUuid1 = 5;
  data.mPenaltyLevel = 3;
  data.mReviewRequestFlg = true;
  data.mLanguage = 2;
  // Null differs from the default "Player", so a name that init skips would show.
  data.mPlayerName = std::nullopt;
  data.mTotalPlayTime = data.mTotalRevivalNum = data.mTotalDeathNum = data.mTotalClearNum = 9;
  data.mKingsCoinHigh = data.mKingsCoinLow = 9;
  data.mCurrentSaveIndex = 4;
  data.mMaxSaveNum = 7;
  data.mBgmVolume = data.mSeVolume = data.mInputCenter = 3;
  data.mTaxiAdFlg = data.mMonsterInfoMiniFlg = true;
  // Init must leave the three arrays without a value, which is not the same as an array of zeros.
  data.mKillNumArray = std::vector<int32_t>{1};
  data.mWeaponBuyNumArray = std::vector<int32_t>{1};
  data.mShieldBuyNumArray = std::vector<int32_t>{1};
  data.mOptMonsterInfo = data.mOptAutoMove = data.mOptShopUi = data.mOptDisplayEffect = 1;

  data.InitSystemSaveData();

  EXPECT_EQ(data.mNcmbUuid1, 0);
  // The number is a 1, the last three digits of the year, then month, day and hour in two digits
  // each: 1 026 12 22 19. Minutes and seconds do not enter it.
  EXPECT_EQ(data.mNcmbUuid2, 1026122219);
  EXPECT_EQ(data.mPenaltyLevel, 0);
  EXPECT_FALSE(data.mReviewRequestFlg);
  EXPECT_EQ(data.mLanguage, 0);
  EXPECT_EQ(data.mPlayerName, std::optional<std::string>("Player"));
  EXPECT_EQ(data.mTotalPlayTime, 0);
  EXPECT_EQ(data.mTotalRevivalNum, 0);
  EXPECT_EQ(data.mTotalDeathNum, 0);
  EXPECT_EQ(data.mTotalClearNum, 0);
  EXPECT_EQ(data.GetKingsCoin(), 0);
  EXPECT_EQ(data.mCurrentSaveIndex, 0);
  EXPECT_EQ(data.mMaxSaveNum, 1);
  EXPECT_EQ(data.mBgmVolume, 50);
  EXPECT_EQ(data.mSeVolume, 50);
  EXPECT_EQ(data.mInputCenter, 50);
  EXPECT_FALSE(data.mTaxiAdFlg);
  EXPECT_FALSE(data.mMonsterInfoMiniFlg);
  EXPECT_FALSE(data.mKillNumArray.has_value());
  EXPECT_FALSE(data.mWeaponBuyNumArray.has_value());
  EXPECT_FALSE(data.mShieldBuyNumArray.has_value());
  // The options are read through their getters: a stored 0 means yes for the first and the last,
  // and no for the two in between.
  EXPECT_TRUE(data.IsDisplayBattleMonsterInfo());
  EXPECT_FALSE(data.IsAutoMoveStopAtShop());
  EXPECT_FALSE(data.IsEnableShopCompareUi());
  EXPECT_TRUE(data.IsDisplayShake());
}

// The leading 1 keeps ten digits even when the year part is 000. It also keeps the largest value
// here, 1999123123, below the int32_t limit of 2147483647.
TEST(SystemSaveData, InstallationIdAlwaysHasTenDigits) {
  struct Case {
    bf::DateTime utc;
    int32_t expected;
  };
  const Case cases[] = {
      {{2000, 1, 1, 0, 0, 0}, 1000010100},   // year 2000 -> 000
      {{2999, 12, 31, 23, 59, 59}, 1999123123},
      {{1970, 7, 4, 9, 0, 0}, 1970070409},
  };
  for (const Case& c : cases) {
    FakeDeviceScope device(c.utc);
    SystemSaveData data;
    data.InitSystemSaveData();
    EXPECT_EQ(data.mNcmbUuid2, c.expected) << c.utc.year;
  }
}

// The total is high * 1,000,000,000 + low, with low kept in 0..999,999,999. Spending 5 from 1 and
// 3 borrows one unit: 1,000,000,003 - 5 leaves 0 and 999,999,998. In "gain above the unit" the sum
// is 3,147,483,646, which passes the int32_t range before it is split into 3 and 147,483,646, so
// it needs a wider type.
TEST(SystemSaveData, KingsCoinCarryAndBorrow) {
  struct Case {
    const char* what;
    int32_t high, low;
    bool add;
    int32_t num;
    int32_t wantHigh, wantLow;
  };
  const Case cases[] = {
      {"carry at the thousand millions", 0, 999999999, true, 1, 1, 0},
      {"largest single gain", 0, 999999999, true, 999999999, 1, 999999998},
      {"no carry below the unit", 2, 5, true, 100, 2, 105},
      {"borrow from the high part", 1, 3, false, 5, 0, 999999998},
      {"spend to exactly zero", 1, 0, false, 1000000000, 0, 0},
      {"overspend stops at zero", 0, 3, false, 5, 0, 0},
      {"spend within the low part", 4, 10, false, 10, 4, 0},
      // Beyond what callers pass: the low part still stays inside 0..999,999,999.
      {"gain above the unit", 0, 999999999, true, 2147483647, 3, 147483646},
      {"spend above one borrow", 3, 0, false, 2100000000, 0, 900000000},
      {"overspend with a high part", 1, 0, false, 2000000000, 0, 0},
  };
  for (const Case& c : cases) {
    SystemSaveData data;
    data.mKingsCoinHigh = c.high;
    data.mKingsCoinLow = c.low;
    if (c.add) {
      data.AddKingsCoin(c.num);
    } else {
      data.UseKingsCoin(c.num);
    }
    EXPECT_EQ(data.mKingsCoinHigh, c.wantHigh) << c.what;
    EXPECT_EQ(data.mKingsCoinLow, c.wantLow) << c.what;
    // The high part is widened before the product, since 3 * 1000000000 would already overflow 32
    // bits.
    EXPECT_EQ(data.GetKingsCoin(), int64_t{c.wantHigh} * 1000000000 + c.wantLow) << c.what;
  }
}

TEST(SystemSaveData, KingsCoinTotalIsSixtyFourBit) {
  SystemSaveData data;
  data.mKingsCoinHigh = 5000;
  data.mKingsCoinLow = 123;
  EXPECT_EQ(data.GetKingsCoin(), 5000000000123LL);
}

// The three count tables share their rules; each case runs against one of them.
struct CountTable {
  const char* name;
  int32_t size;
  // A pointer to member: data.*t.array reaches this table's array in whichever record the test
  // made.
  IntArray SystemSaveData::*array;
  void (*add)(SystemSaveData&, int32_t);
  int32_t (*get)(const SystemSaveData&, int32_t);
};

// The lambdas take a plain integer and cast it to the id type, which lets the tests pass ids
// outside the table, such as -1.
const CountTable kTables[] = {
    {"kills", MonsterId::NUM, &SystemSaveData::mKillNumArray,
     [](SystemSaveData& d, int32_t id) { d.AddKillNum(static_cast<MonsterId::ID>(id)); },
     [](const SystemSaveData& d, int32_t id) { return d.GetKillNum(static_cast<MonsterId::ID>(id)); }},
    {"weapons", WeaponId::NUM, &SystemSaveData::mWeaponBuyNumArray,
     [](SystemSaveData& d, int32_t id) { d.AddWeaponBuyNum(static_cast<WeaponId::ID>(id)); },
     [](const SystemSaveData& d, int32_t id) {
       return d.GetWeaponBuyNum(static_cast<WeaponId::ID>(id));
     }},
    {"shields", ShieldId::NUM, &SystemSaveData::mShieldBuyNumArray,
     [](SystemSaveData& d, int32_t id) { d.AddShieldBuyNum(static_cast<ShieldId::ID>(id)); },
     [](const SystemSaveData& d, int32_t id) {
       return d.GetShieldBuyNum(static_cast<ShieldId::ID>(id));
     }},
};

// The other tests take t.size from the enums and would silently follow a changed NUM; these
// literals make the change show up.
TEST(SystemSaveData, CountTableSizes) {
  EXPECT_EQ(kTables[0].size, 182);
  EXPECT_EQ(kTables[1].size, 104);
  EXPECT_EQ(kTables[2].size, 57);
}

TEST(SystemSaveData, CountsCreateTheArrayOnFirstAdd) {
  for (const CountTable& t : kTables) {
    SystemSaveData data;
    EXPECT_EQ(t.get(data, 1), 0) << t.name;
    EXPECT_FALSE((data.*t.array).has_value()) << t.name << ": reading must not create it";
    // Both ends of the table must be valid ids, and the different counts, 2 and 1, tell the two
    // entries apart.
    t.add(data, t.size - 1);
    t.add(data, t.size - 1);
    t.add(data, 0);
    ASSERT_TRUE((data.*t.array).has_value()) << t.name;
    EXPECT_EQ((data.*t.array)->size(), static_cast<size_t>(t.size)) << t.name;
    EXPECT_EQ(t.get(data, t.size - 1), 2) << t.name;
    EXPECT_EQ(t.get(data, 0), 1) << t.name;
    EXPECT_EQ(t.get(data, 1), 0) << t.name;
  }
}

TEST(SystemSaveData, CountsIgnoreIdsOutsideTheTable) {
  for (const CountTable& t : kTables) {
    for (int32_t id : {t.size, -1, 100000}) {
      SystemSaveData data;
      t.add(data, id);
      EXPECT_FALSE((data.*t.array).has_value()) << t.name << " id " << id;
      EXPECT_EQ(t.get(data, id), 0) << t.name << " id " << id;
    }
    // An existing array is left as it was.
    SystemSaveData data;
    // Three entries are fewer than the table has, so growing the array before checking the id
    // would change its size.
    data.*t.array = std::vector<int32_t>(3, 7);
    t.add(data, t.size);
    EXPECT_EQ((data.*t.array)->size(), 3u) << t.name;
  }
}

TEST(SystemSaveData, ShortArrayFromOlderFileGrowsKeepingCounts) {
  for (const CountTable& t : kTables) {
    SystemSaveData data;
    // Gives 150, 72 and 25 entries for the tables of 182, 104 and 57.
    const int32_t oldSize = t.size - 32 > 0 ? t.size - 32 : 1;
    std::vector<int32_t> old(static_cast<size_t>(oldSize));
    for (int32_t i = 0; i < oldSize; ++i) {
      // The values 1, 4, 7 and so on are nonzero and all different, so a lost or shifted count is
      // noticed.
      old[static_cast<size_t>(i)] = i * 3 + 1;
    }
    data.*t.array = old;
    // Reading beyond the short array gives 0 and does not grow it.
    EXPECT_EQ(t.get(data, t.size - 1), 0) << t.name;
    EXPECT_EQ((data.*t.array)->size(), static_cast<size_t>(oldSize)) << t.name;

    t.add(data, t.size - 1);
    ASSERT_EQ((data.*t.array)->size(), static_cast<size_t>(t.size)) << t.name;
    for (int32_t i = 0; i < oldSize; ++i) {
      EXPECT_EQ(t.get(data, i), i * 3 + 1) << t.name << " entry " << i;
    }
    EXPECT_EQ(t.get(data, t.size - 1), 1) << t.name;
  }
}

TEST(SystemSaveData, LongerArrayIsUsedUnchanged) {
  for (const CountTable& t : kTables) {
    SystemSaveData data;
    data.*t.array = std::vector<int32_t>(static_cast<size_t>(t.size + 10), 2);
    t.add(data, 0);
    EXPECT_EQ((data.*t.array)->size(), static_cast<size_t>(t.size + 10)) << t.name;
    EXPECT_EQ(t.get(data, 0), 3) << t.name;
    // Reading goes by the array's real length, not the table size: for kills, id 187 is past 182
    // but inside the 192 entries.
    EXPECT_EQ(t.get(data, t.size + 5), 2) << t.name;
  }
}

TEST(SystemSaveData, CountsStopAtTheCap) {
  for (const CountTable& t : kTables) {
    SystemSaveData data;
    data.*t.array = std::vector<int32_t>(static_cast<size_t>(t.size), 0);
    (*(data.*t.array))[1] = 999999998;
    // The first add reaches the cap; the second has to leave the count there.
    t.add(data, 1);
    EXPECT_EQ(t.get(data, 1), 999999999) << t.name;
    t.add(data, 1);
    EXPECT_EQ(t.get(data, 1), 999999999) << t.name;
  }
}

TEST(SystemSaveData, TotalKillsAddUpInSixtyFourBits) {
  SystemSaveData data;
  EXPECT_EQ(data.CountTotalKillNum(), 0);
  // The sum is 3,000,000,002, above the int32_t maximum, although each count fits.
  data.mKillNumArray = std::vector<int32_t>{999999999, 999999999, 999999999, 5};
  EXPECT_EQ(data.CountTotalKillNum(), 2999999997LL + 5);
}

TEST(SystemSaveData, OptionGetters) {
  struct Case {
    int32_t value;
    bool monsterInfo, autoMoveStop, shopUi, shake;
  };
  const Case cases[] = {{0, true, false, false, true}, {1, false, true, true, false}};
  for (const Case& c : cases) {
    SystemSaveData data;
    data.mOptMonsterInfo = data.mOptAutoMove = data.mOptShopUi = data.mOptDisplayEffect = c.value;
    EXPECT_EQ(data.IsDisplayBattleMonsterInfo(), c.monsterInfo) << c.value;
    EXPECT_EQ(data.IsAutoMoveStopAtShop(), c.autoMoveStop) << c.value;
    EXPECT_EQ(data.IsEnableShopCompareUi(), c.shopUi) << c.value;
    EXPECT_EQ(data.IsDisplayShake(), c.shake) << c.value;
  }
}
