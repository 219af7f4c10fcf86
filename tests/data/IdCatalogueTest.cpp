/*
 * Checks the id catalogues of the game: the numeric value of selected ids, the names, texts,
 * pictures and sounds looked up from them, and the random draws that produce them. Most tests feed
 * a table of ids through lookup functions that take a plain int32_t, so values outside the
 * catalogue can be passed too and their fallback results are pinned. The shop lottery is tested
 * twice, first as a fixed mapping from a number to an item and then through the random draw. Only
 * the random draw test touches the shared RandomManager directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/RandomManager.h"
#include "data/AttackEffectId.h"
#include "data/AttackTypeId.h"
#include "data/EffectId.h"
#include "data/ElementalId.h"
#include "data/FieldId.h"
#include "data/ItemId.h"
#include "data/MonsterSizeId.h"
#include "data/SoundId.h"
#include "data/StageBgmId.h"
#include "data/StatusOptionId.h"
#include "data/StatusTypeId.h"

namespace {

// Saves and packed table columns store ids by value: the values must never move.
TEST(IdValuesTest, StoredValuesAreFixed) {
  // Ids are compared as int32_t; PLAY_FLOW needs a cast because it does not convert by itself. The
  // NUM rows hold one past the last id, so adding an id means raising the expected NUM on purpose.
  // Adding it anywhere but at the end also shifts the ids behind it: a new sound before SE_NG
  // would turn 23 into 24.
  const struct {
    const char* name;
    int32_t actual, expected;
  } cases[] = {
      {"ElementalId::EARTH", ElementalId::EARTH, 3},
      {"ElementalId::NUM", ElementalId::NUM, 4},
      {"StatusTypeId::LUK", StatusTypeId::LUK, 5},
      {"StatusTypeId::NUM", StatusTypeId::NUM, 6},
      {"StatusOptionId::SLOW", StatusOptionId::SLOW, 7},
      {"StatusOptionId::SUCK", StatusOptionId::SUCK, 8},
      {"StatusOptionId::NUM", StatusOptionId::NUM, 9},
      {"FieldId::CAMP", FieldId::CAMP, 4},
      {"FieldId::NUM", FieldId::NUM, 5},
      {"MonsterSizeId::SIZE_40", MonsterSizeId::SIZE_40, 4},
      {"AttackTypeId::SWING", AttackTypeId::SWING, 0},
      {"AttackTypeId::THROW", AttackTypeId::THROW, 5},
      {"AttackTypeId::NUM", AttackTypeId::NUM, 6},
      {"AttackEffectId::STUMP", AttackEffectId::STUMP, 5},
      {"EffectId::MAGIC_ALL", EffectId::MAGIC_ALL, 11},
      {"EffectId::SLASH_LINE", EffectId::SLASH_LINE, 17},
      {"EffectId::NUM", EffectId::NUM, 18},
      {"EffectId::PLAY_FLOW::F0121", static_cast<int32_t>(EffectId::PLAY_FLOW::F0121), 2},
      {"ItemId::HERB", ItemId::HERB, 8},
      {"ItemId::MAGIC_STONE", ItemId::MAGIC_STONE, 11},
      {"ItemId::NUM", ItemId::NUM, 12},
      {"StageBgmId::ANXIETY", StageBgmId::ANXIETY, 4},
      {"SoundId::JINGLE_VICTORY", SoundId::JINGLE_VICTORY, 8},
      {"SoundId::BGM_BRAVE", SoundId::BGM_BRAVE, 9},
      {"SoundId::SE_NG", SoundId::SE_NG, 23},
      {"SoundId::BGM_CAMP", SoundId::BGM_CAMP, 30},
      {"SoundId::SE_TEST", SoundId::SE_TEST, 37},
      {"SoundId::SE_PICO", SoundId::SE_PICO, 39},
      {"SoundId::NUM", SoundId::NUM, 40},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.actual, c.expected) << c.name;
  }
}

// NUM and -1 stand for the two sides outside the range; both give the same placeholder in either
// language.
TEST(ElementalIdTest, NamesInBothLanguages) {
  const struct {
    int32_t id;
    const char* eng;
    const char* jpn;
  } cases[] = {
      {ElementalId::NORMAL, "Normal", "無"}, {ElementalId::FIRE, "Fire", "火"},
      {ElementalId::WATER, "Water", "水"},   {ElementalId::EARTH, "Earth", "地"},
      {ElementalId::NUM, "???", "???"},      {-1, "???", "???"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ElementalId::GetName(c.id, true), c.eng);
    EXPECT_EQ(ElementalId::GetName(c.id, false), c.jpn);
  }
}

// Raw numbers are used as input, so this also ties each name to its stored value. Id 0 has a real
// name here, while 6 and -1 get the placeholder.
TEST(StatusTypeIdTest, SimpleNames) {
  const struct {
    int32_t id;
    const char* name;
  } cases[] = {{0, "MAX HP"}, {1, "STR"}, {2, "VIT"}, {3, "INT"},
               {4, "SPD"},    {5, "LUK"}, {6, "???"}, {-1, "???"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatusTypeId::GetSimpleName(c.id), c.name) << c.id;
  }
}

// The placeholder is written in full-width question marks, unlike the ASCII one of ElementalId,
// and the strings must match character for character. Here ZERO counts as unknown, just like NUM.
// The text for SLOW speaks of stunning, so the id name and the wording shown to players differ.
TEST(StatusOptionIdTest, InfoTextsInBothLanguages) {
  const struct {
    int32_t id;
    const char* eng;
    const char* jpn;
  } cases[] = {
      {StatusOptionId::FIRE, "ＦＩＲＥ　ＭＡＧＩＣ", "ひぞくせいまほうりょく"},
      {StatusOptionId::WATER, "ＷＡＴＥＲ　ＭＡＧＩＣ", "みずぞくせいまほうりょく"},
      {StatusOptionId::ELEC, "ＥＬＥＣ　ＭＡＧＩＣ", "かみなりぞくせいまほうりょく"},
      {StatusOptionId::EARTH, "ＥＡＲＴＨ　ＭＡＧＩＣ", "ちぞくせいまほうりょく"},
      {StatusOptionId::MOVE, "ＭＯＶＥ　ＳＰＥＥＤ", "いどうそくど"},
      {StatusOptionId::POISON, "ＰＯＩＳＯＮ　ＡＴＴＡＣＫ", "どくのついかダメージをあたえる"},
      {StatusOptionId::SLOW, "ＳＴＵＮ　ＡＴＴＡＣＫ", "スタンさせてうごきをとめる"},
      {StatusOptionId::SUCK, "ＢＬＯＯＤＳＵＣＫＩＮＧ　ＡＴＴＡＣＫ", "こうげきヒットじにＨＰをかいふくする"},
      {StatusOptionId::ZERO, "？？？", "？？？"},
      {StatusOptionId::NUM, "？？？", "？？？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(StatusOptionId::GetInfo(c.id, true), c.eng);
    EXPECT_EQ(StatusOptionId::GetInfo(c.id, false), c.jpn);
  }
  EXPECT_EQ(StatusOptionId::GetColor(StatusOptionId::SLOW), GameConst::OPT_COLOR_SLOW);
  EXPECT_EQ(StatusOptionId::GetColor(StatusOptionId::SUCK), GameConst::OPT_COLOR_SUCK);
}

// Base pictures advance by three per id: MAGIC_ALL is 11 and starts at 33, SLASH_LINE is 17 and
// starts at 51. Inserting an effect therefore moves the pictures of those behind it. Unknown ids
// fall back to picture 0, 0.15 and F012, which differs from ZERO only in the flow, since ZERO uses
// F0.
TEST(EffectIdTest, PicturesTimesAndFlows) {
  using F = EffectId::PLAY_FLOW;
  const struct {
    int32_t id;
    int32_t basePic;
    float time;
    F flow;
  } cases[] = {
      {EffectId::ZERO, 0, 0.15f, F::F0},
      {EffectId::STRAIGHT_SLASH, 3, 0.15f, F::F012},
      {EffectId::SMALL_BLOW, 18, 0.15f, F::F012},
      {EffectId::BIG_BLOW, 21, 0.2f, F::F012},
      {EffectId::PRESS_BLOW, 24, 0.2f, F::F012},
      {EffectId::MAGIC_LIGHT, 27, 0.15f, F::F012},
      {EffectId::MAGIC_DARK, 30, 0.2f, F::F0121},
      {EffectId::MAGIC_ALL, 33, 0.4f, F::F012},
      {EffectId::POISON, 36, 0.6f, F::F0121},
      {EffectId::STUN, 39, 0.6f, F::F0121},
      {EffectId::NEEDLE, 42, 0.15f, F::F012},
      {EffectId::BITE, 45, 0.15f, F::F012},
      {EffectId::IMPACT, 48, 0.2f, F::F012},
      {EffectId::SLASH_LINE, 51, 0.15f, F::F0},
      {EffectId::NUM, 0, 0.15f, F::F012},
      {-3, 0, 0.15f, F::F012},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(EffectId::GetBasePicNo(c.id), c.basePic);
    // The times are compared exactly, so both sides have to come from the same float literal, such
    // as 0.15f.
    EXPECT_EQ(EffectId::GetPlayTime(c.id), c.time);
    EXPECT_EQ(EffectId::GetPlayFlow(c.id), c.flow);
  }
}

TEST(MonsterSizeIdTest, ImageSizes) {
  // One slot per id from 0 up to and including NUM. The six slots fit only while NUM is 5; a new
  // size needs its own slot before the final 0, or the loop reads past the array.
  const int32_t expected[] = {0, 16, 20, 32, 40, 0};
  for (int32_t id = 0; id <= MonsterSizeId::NUM; ++id) {
    EXPECT_EQ(MonsterSizeId::GetImageSize(id), expected[id]) << id;
  }
  EXPECT_EQ(MonsterSizeId::GetImageSize(-1), 0);
}

// Rows sit on the edges of the bands that split the draws 0 to 99. For example 35 and 54 both give
// WEAPON_PARTS, while 34 is still POTION_RANDOM and 55 is already SHIELD_PARTS.
TEST(ItemIdTest, ShopLotteryBoundaries) {
  const struct {
    int32_t r;
    ItemId::ID item;
  } cases[] = {
      {0, ItemId::POTION_HP},       {4, ItemId::POTION_HP},       {5, ItemId::POTION_STR},
      {10, ItemId::POTION_VIT},     {15, ItemId::POTION_INT},     {20, ItemId::POTION_SPD},
      {29, ItemId::POTION_LUK},     {30, ItemId::POTION_RANDOM},  {34, ItemId::POTION_RANDOM},
      {35, ItemId::WEAPON_PARTS},   {54, ItemId::WEAPON_PARTS},   {55, ItemId::SHIELD_PARTS},
      {69, ItemId::SHIELD_PARTS},   {70, ItemId::MAGIC_STONE},    {74, ItemId::MAGIC_STONE},
      {75, ItemId::HERB},           {99, ItemId::HERB},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemId::MapShopLottery(c.r), c.item) << c.r;
  }
  // Shares per item over all 100 draws: 5 % per potion, 20, 15, 5, 25.
  int counts[ItemId::NUM] = {};
  for (int32_t r = 0; r < 100; ++r) {
    ++counts[ItemId::MapShopLottery(r)];
  }
  // Indexed by item id. The entries add up to 100: seven potions at 5 make 35, then herb 25,
  // weapon parts 20, shield parts 15 and magic stone 5. The 0 in the first slot demands that no
  // draw yields ItemId::ZERO.
  const int expected[ItemId::NUM] = {0, 5, 5, 5, 5, 5, 5, 5, 25, 20, 15, 5};
  for (int32_t id = 0; id < ItemId::NUM; ++id) {
    EXPECT_EQ(counts[id], expected[id]) << id;
  }
}

TEST(ItemIdTest, RandomDrawsStayInRange) {
  RandomManager& random = RandomManager::Instance();
  // The returned number is dropped, so only the effect of the seed 12345 on the shared instance
  // can matter to the draws below.
  random.GetIntRandBySeed(0, 1, 12345);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t item = ItemId::GetRandomId();
    // ASSERT ends the test at the first bad draw, where EXPECT could repeat the same failure up to
    // 2000 times.
    ASSERT_GE(item, ItemId::POTION_HP);
    ASSERT_LE(item, ItemId::MAGIC_STONE);
    seen.insert(item);
    const int32_t shelf = ItemId::LotteryShopItem();
    ASSERT_GE(shelf, ItemId::POTION_HP);
    ASSERT_LE(shelf, ItemId::MAGIC_STONE);
    // The lower bound is STR, so a random status must not be id 0, the one named MAX HP.
    const int32_t st = StatusTypeId::GetRandomId();
    ASSERT_GE(st, StatusTypeId::STR);
    ASSERT_LE(st, StatusTypeId::LUK);
    const int32_t opt = StatusOptionId::GetRandomId();
    ASSERT_GE(opt, StatusOptionId::FIRE);
    ASSERT_LE(opt, StatusOptionId::SUCK);
  }
  // Only GetRandomId feeds the set. POTION_HP to MAGIC_STONE are the ids 1 to 11, so a size of 11
  // means each of them turned up at least once in 2000 draws.
  EXPECT_EQ(seen.size(), 11u);
}

// Names use half-width katakana and most helps full-width characters, and the comparison is exact.
// The English herb help has an ASCII space between its words, while the other English helps use
// full-width spaces.
TEST(ItemIdTest, NamesAndHelpInBothLanguages) {
  const struct {
    int32_t id;
    const char* nameEng;
    const char* nameJpn;
    const char* helpEng;
    const char* helpJpn;
  } cases[] = {
      {ItemId::POTION_HP, "HP POTION", "HPﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＭＡＸ　ＨＰ", "さいだいＨＰを２０アップする"},
      {ItemId::POTION_STR, "STR POTION", "STRﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＳＴＲ　ＰＯＩＮＴ", "ＳＴＲを１ポイントアップする"},
      {ItemId::POTION_VIT, "VIT POTION", "VITﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＶＩＴ　ＰＯＩＮＴ", "ＶＩＴを１ポイントアップする"},
      {ItemId::POTION_INT, "INT POTION", "INTﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＩＮＴ　ＰＯＩＮＴ", "ＩＮＴを１ポイントアップする"},
      {ItemId::POTION_SPD, "SPD POTION", "SPDﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＳＰＤ　ＰＯＩＮＴ", "ＳＰＤを１ポイントアップする"},
      {ItemId::POTION_LUK, "LUK POTION", "LUKﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＬＵＫ　ＰＯＩＮＴ", "ＬＵＫを１ポイントアップする"},
      {ItemId::POTION_RANDOM, "RANDOM POTION", "ﾗﾝﾀﾞﾑﾎﾟｰｼｮﾝ", "ＩＮＣＲＥＡＳＥ　ＲＡＮＤＯＭ　ＳＴ　ＰＯＩＮＴ",
       "ランダムな１つのステータスを１ポイントアップする"},
      {ItemId::HERB, "HERB", "ﾊｰﾌﾞ", "ＲＥＣＯＶＥＲ ＨＰ", "ＨＰを２０パーセントかいふくする"},
      {ItemId::WEAPON_PARTS, "WEAPON PARTS", "ｳｪﾎﾟﾝﾊﾟｰﾂ", "ＡＤＤ　ＷＥＡＰＯＮ　ＤＵＲＡＢＩＬＩＴＹ",
       "ぶきのたいきゅうりょくをかいふくする"},
      {ItemId::SHIELD_PARTS, "SHIELD PARTS", "ｼｰﾙﾄﾞﾊﾟｰﾂ", "ＡＤＤ　ＳＨＩＥＬＤ　ＤＵＲＡＢＩＬＩＴＹ",
       "たてのたいきゅうりょくをかいふくする"},
      {ItemId::MAGIC_STONE, "MAGIC STONE", "ﾏｼﾞｯｸｽﾄｰﾝ", "ＡＤＤ　ＭＡＧＩＣ　ＥＮＥＲＧＹ", "ぶきにまほうエネルギーをチャージする"},
      {ItemId::ZERO, "", "", "？？？", "？？？"},
      {ItemId::NUM, "", "", "？？？", "？？？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ItemId::GetName(c.id, true), c.nameEng);
    EXPECT_EQ(ItemId::GetName(c.id, false), c.nameJpn);
    EXPECT_EQ(ItemId::GetHelp(c.id, true), c.helpEng);
    EXPECT_EQ(ItemId::GetHelp(c.id, false), c.helpJpn);
  }
}

TEST(SoundIdTest, EveryIdHasItsOwnClip) {
  std::set<std::string> paths;
  for (int32_t id = 1; id < SoundId::NUM; ++id) {
    const std::string path = SoundId::GetResourcePath(id);
    // rfind with position 0 can match only at the very start, which makes it a prefix test. The
    // prefix is 7 characters long, so the size check below requires an asset name after it.
    ASSERT_EQ(path.rfind("Sounds/", 0), 0u) << id;
    ASSERT_GT(path.size(), 7u) << id;
    EXPECT_EQ(path, "Sounds/" + SoundId::GetAssetName(id));
    paths.insert(path);
  }
  // Duplicates collapse in the set, so 39 paths for the ids 1 to 39 prove that no two sounds share
  // a clip.
  EXPECT_EQ(paths.size(), 39u);
  EXPECT_EQ(SoundId::GetResourcePath(SoundId::SE_TEST), "Sounds/test");
  EXPECT_EQ(SoundId::GetResourcePath(SoundId::SE_ZERO), "");
  EXPECT_EQ(SoundId::GetResourcePath(SoundId::NUM), "");
  EXPECT_EQ(SoundId::GetResourcePath(-1), "");
}

// The five tunes form a ring, with ANXIETY leading back to BRAVE. An unknown id gets BRAVE as its
// sound and also as its next tune; it is not treated as BRAVE, whose next tune would be TRIAL.
TEST(StageBgmIdTest, TunesAndCycle) {
  const struct {
    int32_t id;
    SoundId::ID sound;
    StageBgmId::ID next;
  } cases[] = {
      {StageBgmId::BRAVE, SoundId::BGM_BRAVE, StageBgmId::TRIAL},
      {StageBgmId::TRIAL, SoundId::BGM_TRIAL, StageBgmId::MYSTERY},
      {StageBgmId::MYSTERY, SoundId::BGM_MYSTERY, StageBgmId::CHALLENGE},
      {StageBgmId::CHALLENGE, SoundId::BGM_CHALLENGE, StageBgmId::ANXIETY},
      {StageBgmId::ANXIETY, SoundId::BGM_ANXIETY, StageBgmId::BRAVE},
      {StageBgmId::NUM, SoundId::BGM_BRAVE, StageBgmId::BRAVE},
      {-1, SoundId::BGM_BRAVE, StageBgmId::BRAVE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(StageBgmId::GetSoundId(c.id), c.sound);
    EXPECT_EQ(StageBgmId::GetNextId(c.id), c.next);
  }
  // The stage tunes are not contiguous in SoundId: BGM_BRAVE is 9 but BGM_TRIAL is 24. A stage id
  // therefore cannot be turned into its sound by adding it to BGM_BRAVE.
  EXPECT_EQ(SoundId::BGM_TRIAL, 24);
  EXPECT_EQ(SoundId::BGM_ANXIETY, 27);
}

}  // namespace
