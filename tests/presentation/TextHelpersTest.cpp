// The glyph numbering, the full-width conversion and the game's short texts.
#include <gtest/gtest.h>

#include <set>

#include "data/JobId.h"
#include "presentation/AsciiMaster.h"
#include "presentation/MyStringUtil.h"
#include "presentation/StringConvertUtil.h"

namespace {

TEST(AsciiMaster, GlyphNumbers) {
  // For ASCII the glyph is the character code less 32: "A" is 65, so 33. For half-width forms it
  // is the low byte of the code point: "ｱ" is U+FF71, so 113. The hiragana follow from 160.
  const std::pair<const char*, int32_t> cases[] = {
      {" ", 0},    {"!", 1},    {"0", 16},   {"9", 25},   {"?", 31},   {"A", 33},   {"Z", 58},   {"a", 65},
      {"c", 67},   {"e", 69},   {"g", 71},   {"h", 72},   {"j", 74},   {"l", 76},   {"~", 94},   {"｢", 98},
      {"｣", 99},   {"･", 101},  {"ｦ", 102},  {"ｰ", 112},  {"ｱ", 113},  {"ﾝ", 157},  {"ﾞ", 158},  {"ﾟ", 159},
      {"あ", 160}, {"く", 167}, {"け", 168}, {"こ", 169}, {"し", 171}, {"せ", 173}, {"た", 175}, {"つ", 177},
      {"ま", 190},
      // No glyph: the lower-case letters that are no marks, "\", "`", the half-width comma,
      // other kana, full-width forms, empty and longer texts.
      {"b", -1},   {"d", -1},   {"f", -1},   {"i", -1},   {"k", -1},   {"q", -1},   {"u", -1},   {"w", -1},
      {"z", -1},   {"\\", -1},  {"`", -1},   {"､", -1},   {"さ", -1},  {"ア", -1},  {"Ａ", -1},  {"", -1},
      {"AB", -1},  {"\x7F", -1}, {"\xEF", -1}};
  // The whole text must be one known character. A lone "\xEF", the first byte of a longer UTF-8
  // sequence, has no glyph, and neither has "AB".
  for (const auto& [ch, glyph] : cases) EXPECT_EQ(AsciiMaster::GetCodeIndex(std::string_view(ch)), glyph) << ch;
}

TEST(AsciiMaster, HasExactly161DistinctEntries) {
  const auto& map = AsciiMaster::CHAR_MAP();
  EXPECT_EQ(map.size(), 161u);
  std::set<int32_t> glyphs;
  int ascii = 0, halfWidth = 0, hiragana = 0;
  for (const auto& [ch, g] : map) {
    glyphs.insert(g);
    // The glyph number alone tells the group: below 95 ASCII, below 160 half-width forms, the rest
    // hiragana.
    if (g < 95) ++ascii;
    else if (g < 160) ++halfWidth;
    else ++hiragana;
  }
  EXPECT_EQ(glyphs.size(), 161u) << "two characters share a glyph";
  // Of the 95 printable ASCII characters 11 have no entry: nine lower-case letters, the backslash
  // and the backquote.
  EXPECT_EQ(ascii, 84);
  // From 98 to 159 there are 62 numbers, and the half-width comma at 100 is left out.
  EXPECT_EQ(halfWidth, 61);
  EXPECT_EQ(hiragana, 16);
}

// A voicing mark joins the kana before it, so two characters can become one: "ﾎﾟｰｼｮﾝ" has six and
// its result five. Characters without a full-width partner in the conversion vanish without an
// error.
TEST(StringConvertUtil, ConvHalf2Full) {
  const std::pair<const char*, const char*> cases[] = {
      {"ﾎﾟｰｼｮﾝ", "ポーション"},
      {"B12F", "Ｂ１２Ｆ"},
      {"Lv 3", "Ｌ　３"},  // the lower-case v is dropped, the space becomes U+3000
      {"ｶﾞ", "ガ"},
      {"ｱﾞ", "ア"},        // no voiced form: the mark is lost
      {"ﾞ", ""},
      {"ﾟ", ""},
      {"", ""},
      {"ﾊﾟﾋﾞﾌﾍﾟ", "パビフペ"},
      {"ｳﾞｧﾝﾊﾟｲｱ", "ヴァンパイア"},
      {"ｻﾑﾗｲ", "サムライ"},
      {"ﾞｱ", "ア"},        // a mark before its kana belongs to nothing
      {"ｶxﾞ", "ガ"},       // a dropped character between kana and mark keeps the mark pending
      {"ｶ1ﾞ", "カ１"},     // a converted character clears it
      {"ﾀｰﾞ", "ター"},     // and so does the prolonged sound mark
      {"12:05", "１２：０５"},
      {"abc!?", ""},
      {"アイ", ""},        // already full-width: dropped
      {"ﾜｦﾝｧｨｩｪｫｬｭｮｯ", "ワヲンァィゥェォャュョッ"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StringConvertUtil::ConvHalf2Full(in), out) << in;
}

TEST(MyStringUtil, CreateTimeStr) {
  struct Case {
    int32_t sec;
    bool eng;
    const char* text;
  };
  // English always shows minutes and adds unpadded hours from 3600 s. Japanese leaves out the
  // minutes below 60 s. 3723 is 1 x 3600 + 2 x 60 + 3. The largest case is 277777 hours with 2799
  // s left, which is 46:39.
  const Case cases[] = {
      {0, true, "00:00"},          {307, true, "05:07"},          {3599, true, "59:59"},
      {3600, true, "1:00:00"},     {3723, true, "1:02:03"},       {36000 * 10, true, "100:00:00"},
      {0, false, "00秒"},          {59, false, "59秒"},           {60, false, "01分00秒"},
      {61, false, "01分01秒"},     {3600, false, "1時間00分00秒"}, {3723, false, "1時間02分03秒"},
      {999999999, true, "277777:46:39"},
  };
  for (const auto& c : cases) EXPECT_EQ(MyStringUtil::CreateTimeStr(c.sec, c.eng), c.text) << c.sec << " " << c.eng;
}

TEST(MyStringUtil, CreateFloorStr) {
  // Floor 0 and negative floors read as the ground floor "1F". Positive floors get a "B" and are
  // not padded or cut.
  const std::pair<int32_t, const char*> cases[] = {{0, "1F"}, {-3, "1F"}, {1, "B1F"}, {12, "B12F"}, {100, "B100F"},
                                                   {99999, "B99999F"}};
  for (const auto& [floor, text] : cases) EXPECT_EQ(MyStringUtil::CreateFloorStr(floor), text) << floor;
}

TEST(MyStringUtil, CreateKingsCoinUnlockStr) {
  EXPECT_EQ(MyStringUtil::CreateKingsCoinUnlockStr(JobId::SUCCUBUS, true), "ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ　５０Ｇ");
  EXPECT_EQ(MyStringUtil::CreateKingsCoinUnlockStr(JobId::MINSTREL, false), "おうさまのコイン　９９５０Ｇ でアンロック");
  EXPECT_EQ(MyStringUtil::CreateKingsCoinUnlockStr(JobId::KNIGHT, true), "ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ　０Ｇ");
  // Job ids end at 20, so 21 is no job. It gets the price 999999999 instead of an error.
  EXPECT_EQ(MyStringUtil::CreateKingsCoinUnlockStr(21, true), "ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ　９９９９９９９９９Ｇ");
}

TEST(MyStringUtil, ResistanceMarks) {
  // The Japanese marks are letters on purpose: "h", "l" and "j" are among the lower-case letters
  // that have a glyph. Values outside 0 to 2 give "?" in both languages.
  const std::tuple<int32_t, const char*, const char*> cases[] = {
      {0, "+", "h"}, {1, "-", "l"}, {2, "*", "j"}, {3, "?", "?"}, {-1, "?", "?"}};
  for (const auto& [v, eng, jpn] : cases) {
    EXPECT_EQ(MyStringUtil::CreateElementalWeaknessesStr(v, true), eng) << v;
    EXPECT_EQ(MyStringUtil::CreateElementalWeaknessesStr(v, false), jpn) << v;
  }
}

TEST(MyStringUtil, RatioTexts) {
  struct Case {
    std::string (*make)(int32_t, bool);
    int32_t ratio;
    bool space;
    const char* text;
  };
  // With the space flag the number is padded on the left to three characters, and a minus sign
  // counts as one: -5 becomes " -5". Longer numbers such as 1234 are not cut. The leading letter
  // tells attack, guard and magic apart.
  const Case cases[] = {
      {MyStringUtil::CreateAttackRatio, 150, false, "c150%"}, {MyStringUtil::CreateAttackRatio, 80, true, "c 80%"},
      {MyStringUtil::CreateAttackRatio, 80, false, "c80%"},   {MyStringUtil::CreateAttackRatio, 5, true, "c  5%"},
      {MyStringUtil::CreateGuardRatio, 1234, true, "e1234%"}, {MyStringUtil::CreateGuardRatio, 0, false, "e0%"},
      {MyStringUtil::CreateMagicRatio, -5, true, "g -5%"},    {MyStringUtil::CreateMagicRatio, 100, true, "g100%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make(c.ratio, c.space), c.text) << c.text;
}

}  // namespace
