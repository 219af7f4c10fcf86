/*
 * Checks the job master table and the job id helpers against values written out by hand. One test
 * compares each row with kJobRows through the decoding getters; another looks at the raw packed
 * columns and at rules that hold across rows. The remaining tests cover the fallback for unknown
 * ids, the texts, the unlock costs and counts, and the random job. A change to a job's data has to
 * be made in the master table and in the expected rows here together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/GameCalcUtil.h"
#include "data/JobParamMaster.h"

namespace {

// Expected values of one job after decoding. The options are kept as text so that a mismatch
// prints readably, and unlockCoins is compared with JobId rather than with the table row.
struct JobRowCase {
  JobId::ID id;
  int32_t pic;
  WeaponId::ID weapon;
  ShieldId::ID shield;
  StageBgmId::ID bgm;
  int32_t hpRatio;
  int32_t points[5];  // STR VIT INT SPD LUK
  const char* options;
  int32_t unlockCoins;
};

// The job table decoded by hand.
const JobRowCase kJobRows[] = {
      {JobId::ZERO, 0, WeaponId::ZERO, ShieldId::ZERO, StageBgmId::BRAVE, 14, {3, 3, 3, 3, 3}, "–", 0},
      {JobId::KNIGHT, 2, WeaponId::LONGSWORD, ShieldId::BRONZESHIELD, StageBgmId::BRAVE, 16, {4, 4, 2, 2, 3}, "MOVE 1", 0},
      {JobId::MONK, 4, WeaponId::GLOVE, ShieldId::MITT, StageBgmId::TRIAL, 20, {4, 5, 1, 4, 1}, "MOVE 1", 0},
      {JobId::SUCCUBUS, 26, WeaponId::FIREROD, ShieldId::SKULLGUARD, StageBgmId::MYSTERY, 10, {1, 1, 5, 4, 4}, "MOVE 1, SUCK 1", 50},
      {JobId::THIEF, 8, WeaponId::DAGGER, ShieldId::LEATHERSHIELD, StageBgmId::CHALLENGE, 13, {2, 2, 2, 5, 4}, "MOVE 2", 150},
      {JobId::GAMBLER, 10, WeaponId::DICE, ShieldId::BEERMUG, StageBgmId::ANXIETY, 12, {2, 2, 2, 3, 6}, "MOVE 1", 300},
      {JobId::GLADIATOR, 12, WeaponId::AXE, ShieldId::BRONZESHIELD, StageBgmId::TRIAL, 18, {5, 5, 1, 2, 2}, "SLOW 1", 500},
      {JobId::GUARDIAN, 18, WeaponId::SPEAR, ShieldId::HEAVYSHIELD, StageBgmId::ANXIETY, 17, {4, 6, 2, 1, 2}, "SLOW 1", 800},
      {JobId::WIZARD, 6, WeaponId::WAND, ShieldId::CRYSTALGUARD, StageBgmId::MYSTERY, 10, {1, 2, 6, 2, 4}, "FIRE 1, EARTH 1", 1150},
      {JobId::NINJA, 32, WeaponId::KUNAI, ShieldId::NETGUARD, StageBgmId::TRIAL, 13, {4, 2, 2, 5, 2}, "MOVE 3", 1550},
      {JobId::BUNNYGIRL, 36, WeaponId::CARD, ShieldId::RUBBERBALL, StageBgmId::BRAVE, 10, {1, 1, 2, 5, 6}, "MOVE 2, SUCK 1", 2000},
      {JobId::SAMURAI, 14, WeaponId::KATANA, ShieldId::SHEATH, StageBgmId::CHALLENGE, 15, {5, 3, 2, 3, 2}, "MOVE 2", 2500},
      {JobId::WEREWOLF, 22, WeaponId::IRONCLAW, ShieldId::MEATGUARD, StageBgmId::TRIAL, 19, {4, 5, 1, 4, 1}, "MOVE 1", 3100},
      {JobId::SHAMAN, 28, WeaponId::STONEROD, ShieldId::STRAWDOLL, StageBgmId::ANXIETY, 9, {2, 1, 6, 2, 4}, "FIRE 1, POISON 1", 3750},
      {JobId::VAMPIRE, 34, WeaponId::BLOODDAGGER, ShieldId::BLACKWING, StageBgmId::MYSTERY, 10, {3, 2, 4, 4, 2}, "MOVE 1, SUCK 2", 4450},
      {JobId::SCIENTIST, 38, WeaponId::SYRINGE, ShieldId::WATERSERVER, StageBgmId::ANXIETY, 14, {2, 4, 4, 1, 4}, "POISON 2", 5200},
      {JobId::PIRATE, 16, WeaponId::PISTOL, ShieldId::BUCKLER, StageBgmId::BRAVE, 16, {4, 3, 2, 2, 4}, "WATER 1, MOVE 1", 6050},
      {JobId::DARKKNIGHT, 20, WeaponId::BLACKSWORD, ShieldId::BLACKSHIELD, StageBgmId::MYSTERY, 15, {4, 5, 3, 2, 1}, "SLOW 2", 6950},
      {JobId::PRIEST, 24, WeaponId::FRAIL, ShieldId::POTLID, StageBgmId::BRAVE, 15, {3, 3, 5, 1, 3}, "WATER 1, ELEC 1", 7900},
      {JobId::PALADIN, 30, WeaponId::SABER, ShieldId::LIGHTSHIELD, StageBgmId::CHALLENGE, 14, {3, 3, 3, 3, 3}, "ELEC 1, MOVE 1", 8900},
      {JobId::MINSTREL, 40, WeaponId::MARACAS, ShieldId::POTLID, StageBgmId::CHALLENGE, 11, {2, 1, 4, 4, 4}, "EARTH 1, MOVE 1, SLOW 1", 9950},
};

// Non-zero option levels as "NAME level, ..." in id order, "–" when there are none.
std::string DescribeOptions(const JobParamData& row) {
  // Indexed by StatusOptionId, where FIRE is 1 and SUCK is 8; slot 0 is not read because the loop
  // starts at FIRE. A new option needs a name here and a higher loop bound, or its level would go
  // unnoticed.
  static const char* kNames[] = {"", "FIRE", "WATER", "ELEC", "EARTH", "MOVE", "POISON", "SLOW", "SUCK"};
  std::string text;
  // Ascending ids fix the order of the text, so expected strings must follow it: levels of 1 for
  // MOVE and 2 for SUCK give "MOVE 1, SUCK 2".
  for (int32_t id = StatusOptionId::FIRE; id <= StatusOptionId::SUCK; ++id) {
    const int32_t level = row.GetStatusOptionLevel(id);
    if (level != 0) {
      if (!text.empty()) text += ", ";
      text += std::string(kNames[id]) + " " + std::to_string(level);
    }
  }
  // The dash is the same non-ASCII character as in kJobRows; a plain hyphen would not match.
  return text.empty() ? "–" : text;
}

TEST(JobParamMasterTest, EveryRowDecodesAsTabled) {
  // Stops when a job was added without an expected row, since the loop below visits only the jobs
  // listed in kJobRows.
  ASSERT_EQ(std::size(kJobRows), static_cast<size_t>(JobId::NUM));
  for (const JobRowCase& c : kJobRows) {
    SCOPED_TRACE(c.id);
    const JobParamData& row = JobParamMaster::GetParam(c.id);
    // GetParam answers an unknown id with the ZERO row, so this comparison is what tells a missing
    // row from one with wrong data.
    EXPECT_EQ(row.mJobId, c.id);
    EXPECT_EQ(row.GetPicNo(), c.pic);
    EXPECT_EQ(row.GetStartEquipWeaponId(), c.weapon);
    EXPECT_EQ(row.GetStartEquipShieldId(), c.shield);
    EXPECT_EQ(row.GetStageBgmId(), c.bgm);
    EXPECT_EQ(row.GetStartHpRatio(), c.hpRatio);
    for (int32_t st = StatusTypeId::STR; st <= StatusTypeId::LUK; ++st) {
      // Status ids start at STR = 1 and the array at 0: STR reads points[0] and LUK, which is 5,
      // reads points[4].
      EXPECT_EQ(row.GetStartStatusPoint(st), c.points[st - 1]) << "status " << st;
    }
    EXPECT_EQ(DescribeOptions(row), c.options);
    EXPECT_EQ(JobId::GetUnlockCoinNum(c.id), c.unlockCoins);
  }
}

// Works from the table alone, without kJobRows, so these rules also bind rows added later.
TEST(JobParamMasterTest, TableInvariants) {
  const JobParamMaster::ParamMap& map = JobParamMaster::GetParamMap();
  ASSERT_EQ(map.Size(), static_cast<size_t>(JobId::NUM));
  int32_t expectedId = JobId::ZERO;
  std::set<int32_t> pictures;
  for (const auto& [id, row] : map) {
    SCOPED_TRACE(id);
    // The counter makes this check both order and gaps: iteration must yield 0, 1, 2 and so on, up
    // to 20.
    EXPECT_EQ(id, expectedId++);  // inserted in id order
    EXPECT_EQ(row.mJobId, id);
    // Each column is a ten-digit decimal number led by a 1. The 1 keeps zeros in the digits after
    // it from vanishing, so digit positions stay fixed, and the upper bound still fits int32_t,
    // which ends at 2147483647.
    for (int32_t packed : {row.mPicWeaponShield, row.mBgmStartStatusPoints, row.mOptionLevels}) {
      EXPECT_GE(packed, 1000000000);
      EXPECT_LE(packed, 1999999999);
    }
    // These two columns leave their last digit at 0. mPicWeaponShield is left out, as it is not
    // held to that rule.
    EXPECT_EQ(row.mBgmStartStatusPoints % 10, 0);
    EXPECT_EQ(row.mOptionLevels % 10, 0);
    int32_t sum = 0;
    for (int32_t st = StatusTypeId::STR; st <= StatusTypeId::LUK; ++st) {
      sum += row.GetStartStatusPoint(st);
    }
    // Each job spends the same 15 points, only spread differently: KNIGHT has 4 + 4 + 2 + 2 + 3.
    // Raising one status means lowering another.
    EXPECT_EQ(sum, 15);
    // ZERO and NUM lie just outside STR to LUK and must give 0, not digits belonging to a
    // neighbouring field.
    EXPECT_EQ(row.GetStartStatusPoint(StatusTypeId::ZERO), 0);
    EXPECT_EQ(row.GetStartStatusPoint(StatusTypeId::NUM), 0);
    EXPECT_LT(row.GetStageBgmId(), StageBgmId::NUM);
    EXPECT_GT(row.GetStartHpRatio(), 0);
    EXPECT_FALSE(row.GetName(true).empty());
    EXPECT_FALSE(row.GetName(false).empty());
    EXPECT_FALSE(row.GetSkillInfo(true).empty());
    EXPECT_FALSE(row.GetSkillInfo(false).empty());
    // The ZERO row has no weapon or shield of its own, so the equipment ranges and the picture
    // check apply to the other jobs only.
    if (id != JobId::ZERO) {
      EXPECT_GT(row.GetStartEquipWeaponId(), WeaponId::ZERO);
      EXPECT_LT(row.GetStartEquipWeaponId(), WeaponId::NUM);
      EXPECT_GT(row.GetStartEquipShieldId(), ShieldId::ZERO);
      EXPECT_LT(row.GetStartEquipShieldId(), ShieldId::NUM);
      // insert reports false in second when the picture number is already in the set, which
      // exposes the later of two jobs sharing a picture.
      EXPECT_TRUE(pictures.insert(row.GetPicNo()).second) << "picture shared";
    }
  }
}

// 21 is the first id past the table, and -1 and 1000 lie further out. The caller gets a usable row
// instead of an error, so comparing mJobId with the requested id is the way to notice the
// fallback.
TEST(JobParamMasterTest, UnknownIdsFallBackToTheMixRow) {
  for (int32_t id : {21, -1, 1000}) {
    SCOPED_TRACE(id);
    const JobParamData& row = JobParamMaster::GetParam(id);
    EXPECT_EQ(row.mJobId, JobId::ZERO);
    EXPECT_EQ(row.GetName(true), "MIX");
    EXPECT_EQ(row.GetName(false), "ﾐｯｸｽ");
    EXPECT_EQ(row.GetStartHpRatio(), 14);
    EXPECT_EQ(row.GetStartEquipWeaponId(), WeaponId::ZERO);
    EXPECT_EQ(row.GetStartEquipShieldId(), ShieldId::ZERO);
    EXPECT_EQ(row.mOptionLevels, StatusOptionId::NO_OPTION_LEVELS);
  }
}

TEST(JobParamMasterTest, NamesAndSkillTexts) {
  const struct {
    JobId::ID id;
    const char* nameEng;
    const char* nameJpn;
    const char* skillEng;
    const char* skillJpn;
  } cases[] = {
      {JobId::ZERO, "MIX", "ﾐｯｸｽ", "0", "0"},
      {JobId::KNIGHT, "KNIGHT", "ﾅｲﾄ", "ＥＸＰ　ＵＰ", "かくとくＥＸＰアップ"},
      {JobId::MONK, "MONK", "ﾓﾝｸ", "ＨＰ　ＲＥＣＯＶＥＲＹ　ＯＮ　ＬＥＶＥＬ　ＵＰ", "レベルアップでＨＰをすこしかいふく"},
      {JobId::SUCCUBUS, "SUCCUBUS", "ｻｷｭﾊﾞｽ", "ＭＯＮＳＴＥＲＳ　ＬＯＶＥ　ＹＯＵ", "ペットかくとくりつアップ"},
      {JobId::THIEF, "THIEF", "ｼｰﾌ", "ＩＮＣＲＥＡＳＥＤ　ＤＲＯＰ　ＣＯＩＮ", "ドロップコインアップ"},
      {JobId::GAMBLER, "GAMBLER", "ｷﾞｬﾝﾌﾞﾗｰ", "ＲＡＮＤＯＭＬＹ　ＥＮＨＡＮＣＥ　ＣＲＩＴＩＣＡＬ", "クリティカルダメージにランダムボーナス"},
      {JobId::GLADIATOR, "GLADIATOR", "ｸﾞﾗﾃﾞｨｴｰﾀｰ", "ＤＥＣ　ＷＥＡＰＯＮ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "ぶきのたいきゅうりょくアップ"},
      {JobId::GUARDIAN, "GUARDIAN", "ｶﾞｰﾃﾞｨｱﾝ", "ＤＥＣ　ＳＨＩＥＬＤ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "たてのたいきゅうりょくアップ"},
      {JobId::WIZARD, "WIZARD", "ｳｨｻﾞｰﾄﾞ", "ＤＥＣ　ＭＡＧＩＣ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "まほうエネルギーせつやく"},
      {JobId::NINJA, "NINJA", "ﾆﾝｼﾞｬ", "ＡＴＫ　ＷＩＴＨ　ＳＰＤ　ＷＨＥＮ　ＥＶＡＤＥＤ", "はんげきしながらかいひ(ＳＰＤ)"},
      {JobId::BUNNYGIRL, "BUNNYGIRL", "ﾊﾞﾆｰｶﾞｰﾙ", "ＡＴＫ　ＷＩＴＨ　ＬＵＫ　ＷＨＥＮ　ＥＶＡＤＥＤ", "はんげきしながらかいひ(ＬＵＫ)"},
      {JobId::SAMURAI, "SAMURAI", "ｻﾑﾗｲ", "ＥＮＨＡＮＣＥ　ＴＨＥ　ＦＩＲＳＴ　ＡＴＴＡＣＫ", "１げきめのこうげきりょくアップ"},
      {JobId::WEREWOLF, "WEREWOLF", "ﾜｰｳﾙﾌ", "ＣＯＵＮＴＥＲ　ＡＴＴＡＣＫ　(ＶＩＴ)", "ダメージをうけるとはんげき(ＶＩＴ)"},
      {JobId::SHAMAN, "SHAMAN", "ｼｬｰﾏﾝ", "ＥＮＨＡＮＣＥ　ＳＴＵＮ　ＡＴＴＡＣＫ", "マヒこうげきのこうかアップ"},
      {JobId::VAMPIRE, "VAMPIRE", "ｳﾞｧﾝﾊﾟｲｱ", "ＥＮＨＡＮＣＥ　ＳＵＣＫ　ＡＴＴＡＣＫ", "きゅうしゅうこうげきのこうかアップ"},
      {JobId::SCIENTIST, "SCIENTIST", "ｻｲｴﾝﾃｨｽﾄ", "ＥＮＨＡＮＣＥ　ＰＯＩＳＯＮ　ＡＴＴＡＣＫ", "どくこうげきのこうかアップ"},
      {JobId::PIRATE, "PIRATE", "ﾊﾟｲﾚｰﾂ", "ＤＩＳＣＯＵＮＴ　ＷＥＡＰＯＮ　ＳＨＩＥＬＤ", "ショップのそうびかかくをわりびき"},
      {JobId::DARKKNIGHT, "DARKKNIGHT", "ﾀﾞｰｸﾅｲﾄ", "ＥＮＨＡＮＣＥ　ＴＨＥ　ＳＨＯＰ", "ショップのしなかずアップ"},
      {JobId::PRIEST, "PRIEST", "ﾌﾟﾘｰｽﾄ", "ＤＩＳＣＯＵＮＴ　ＰＯＴＩＯＮ", "ショップのポーションかかくをわりびき"},
      {JobId::PALADIN, "PALADIN", "ﾊﾟﾗﾃﾞｨﾝ", "ＥＮＨＡＮＣＥ　ＴＨＥ　ＳＨＯＰ", "ショップのしなかずアップ"},
      {JobId::MINSTREL, "MINSTREL", "ﾐﾝｽﾄﾚﾙ", "ＩＮＣＲＥＡＳＥＤ　ＰＥＴ　ＡＴＴＡＣＫ", "ペットのこうげきりょくアップ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const JobParamData& row = JobParamMaster::GetParam(c.id);
    EXPECT_EQ(row.GetName(true), c.nameEng);
    EXPECT_EQ(row.GetName(false), c.nameJpn);
    EXPECT_EQ(row.GetSkillInfo(true), c.skillEng);
    EXPECT_EQ(row.GetSkillInfo(false), c.skillJpn);
  }
  // Two jobs share one skill text on purpose of this check, so a skill text cannot serve to
  // identify a job.
  EXPECT_EQ(JobParamMaster::GetParam(JobId::DARKKNIGHT).GetSkillInfo(true),
            JobParamMaster::GetParam(JobId::PALADIN).GetSkillInfo(true));
}

// Unknown ids cost 999999999, far above the dearest listed job at 9950. INT32_MIN is included
// because it has no positive counterpart in 32 bits.
TEST(JobIdTest, UnlockCostOutsideTheTable) {
  EXPECT_EQ(JobId::GetUnlockCoinNum(21), 999999999);
  EXPECT_EQ(JobId::GetUnlockCoinNum(-1), 999999999);
  EXPECT_EQ(JobId::GetUnlockCoinNum(INT32_MIN), 999999999);
}

// A job counts once the coins reach its cost: 49 gives 2 and 50 gives 3, as SUCCUBUS costs 50.
// Zero coins give 2, for KNIGHT and MONK; the ZERO job is free too but is not counted, so the
// maximum is 20. Negative amounts unlock nothing. The coin value must stay 64 bits wide: INT64_MAX
// cut to its low 32 bits would read as -1 and give 0.
TEST(JobIdTest, CountUnlockJobNum) {
  const struct {
    int64_t coin;
    int32_t count;
  } cases[] = {
      {-1, 0},    {INT64_MIN, 0}, {0, 2},     {49, 2},      {50, 3},
      {149, 3},   {150, 4},       {8899, 18}, {8900, 19},   {9949, 19},
      {9950, 20}, {INT64_MAX, 20}, {999999999999999999LL, 20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JobId::CountUnlockJobNum(c.coin), c.count) << c.coin;
  }
}

TEST(JobIdTest, MouthAndRandomJob) {
  // Runs from -1 through NUM, so ids outside the table are covered as well; they report a mouth,
  // as does ZERO.
  for (int32_t id = -1; id <= JobId::NUM; ++id) {
    const bool noMouth = id == JobId::GUARDIAN || id == JobId::SCIENTIST || id == JobId::DARKKNIGHT;
    EXPECT_EQ(JobId::HasMouth(id), !noMouth) << id;
  }
  std::set<int32_t> seen;
  for (int i = 0; i < 3000; ++i) {
    const int32_t id = JobId::GetRandomId();
    // The range starts at KNIGHT, so the ZERO job must not be drawn.
    ASSERT_GE(id, JobId::KNIGHT);
    ASSERT_LE(id, JobId::MINSTREL);
    seen.insert(id);
  }
  // KNIGHT to MINSTREL are 20 jobs, and each has to appear within the 3000 draws. The test sets no
  // seed itself and relies on that number of draws.
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
