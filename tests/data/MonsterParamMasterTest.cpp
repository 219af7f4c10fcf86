/*
 * Checks the monster parameter table in two ways: row by row against literals written out here,
 * and as a whole against rules its rows must obey. One reference list pairs the packed decimal
 * words of selected monsters with their decoded fields; the other pins the number and both names
 * of each monster except ZERO. The remaining tests walk the full map for order, value ranges,
 * tallies and name alphabets, or ask for unknown ids, names and options to see the fallback.
 * Counters are local to each test, so the tests do not depend on run order. A change to a monster
 * row may therefore need matching changes in a reference row, a range end and a tally.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "data/MonsterParamMaster.h"
#include "data/StatusOptionId.h"

namespace {

// The rows below fill this struct by position. Most fields share the type int32_t, so swapping two
// of them would still compile and silently compare getters with the wrong columns.
struct MonsterRef {
  MonsterId::ID id;
  // A word is a ten-digit decimal number that starts with the marker digit 1, followed by nine
  // digits of fixed-width fields. The marker keeps leading zeros in place and the value within
  // int32_t, since even 1999999999 is below 2147483647.
  int32_t packed[5];  // size/pic/fly/width/coin, hp/atk/exp, guards, actions, pet options
  MonsterSizeId::ID size;
  // From here on the fields hold expected getter results as separate literals. They are not
  // computed from packed, so an error in the decoding cannot hide in the expectation.
  int32_t pic, fly, width, coin, hp, atk, exp;
  int32_t guard, fire, water, elec, earth;
  int32_t puni, idle, distance, height, speed, intervalMin, intervalMax;
  // Indexed by option id minus one, because the option ids start at 1 with FIRE.
  int32_t pet[8];  // FIRE .. SUCK
};

struct NameRef {
  MonsterId::ID id;
  // The plain number behind id. It is spelled out so that reordering the enum is caught even when
  // the table moves along with it.
  int32_t value;
  // Must match the table letter for letter, spaces included, since it also serves as the key for
  // the lookup by name.
  const char* eng;
  const char* jpn;
};

// Reference rows of the monster table: packed columns as stored, then decoded.
const MonsterRef kMonsterRefs[] = {
    {MonsterId::ZERO, {1100000000, 1000000000, 1000000000, 1444440404, 1000000000}, MonsterSizeId::SIZE_16, 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, {0, 0, 0, 0, 0, 0, 0, 0}},
    {MonsterId::RABBY, {1100200803, 1000800605, 1000010000, 1433450505, 1001010100}, MonsterSizeId::SIZE_16, 2, 0, 8, 3, 8, 6, 5,
     0, 0, 0, 1, 0, 4, 3, 3, 4, 5, 5, 5, {0, 0, 1, 0, 1, 0, 1, 0}},
    {MonsterId::SLIME, {1200201202, 1001300405, 1001200000, 1553360707, 1020000110}, MonsterSizeId::SIZE_20, 2, 0, 12, 2, 13, 4, 5,
     0, 1, 2, 0, 0, 5, 5, 3, 3, 6, 7, 7, {0, 2, 0, 0, 0, 0, 1, 1}},
    {MonsterId::BUG, {1104001001, 1000300504, 1000000000, 1343340303, 1000111000}, MonsterSizeId::SIZE_16, 40, 0, 10, 1, 3, 5, 4,
     0, 0, 0, 0, 0, 3, 4, 3, 3, 4, 3, 3, {0, 0, 0, 1, 1, 1, 0, 0}},
    {MonsterId::BUTTERFLY, {1105031004, 1000500605, 1000101000, 1324250606, 1000110020}, MonsterSizeId::SIZE_16, 50, 3, 10, 4, 5, 6, 5,
     0, 0, 1, 0, 1, 3, 2, 4, 2, 5, 6, 6, {0, 0, 0, 1, 1, 0, 0, 2}},
    {MonsterId::BABYCAT, {1109000801, 1000500504, 1000000000, 1433340505, 1001020000}, MonsterSizeId::SIZE_16, 90, 0, 8, 1, 5, 5, 4,
     0, 0, 0, 0, 0, 4, 3, 3, 3, 4, 5, 5, {0, 0, 1, 0, 2, 0, 0, 0}},
    {MonsterId::BABYDOG, {1109200802, 1000600704, 1000000000, 1344340505, 1100010100}, MonsterSizeId::SIZE_16, 92, 0, 8, 2, 6, 7, 4,
     0, 0, 0, 0, 0, 3, 4, 4, 3, 4, 5, 5, {1, 0, 0, 0, 1, 0, 1, 0}},
    {MonsterId::BAT, {1102430803, 1000500505, 1000012000, 1333240404, 1001010020}, MonsterSizeId::SIZE_16, 24, 3, 8, 3, 5, 5, 5,
     0, 0, 0, 1, 2, 3, 3, 3, 2, 4, 4, 4, {0, 0, 1, 0, 1, 0, 0, 2}},
    {MonsterId::GOBLINGUARD, {1102601003, 1000900605, 1501010000, 1252240505, 1000100110}, MonsterSizeId::SIZE_16, 26, 0, 10, 3, 9, 6, 5,
     50, 1, 0, 1, 0, 2, 5, 2, 2, 4, 5, 5, {0, 0, 0, 1, 0, 0, 1, 1}},
    {MonsterId::MISTWING, {1108230804, 1000800811, 1500212000, 1465160308, 1020020000}, MonsterSizeId::SIZE_16, 82, 3, 8, 4, 8, 8, 11,
     50, 0, 2, 1, 2, 4, 6, 5, 1, 6, 3, 8, {0, 2, 0, 0, 2, 0, 0, 0}},
    {MonsterId::DEATHCLAW, {1306801004, 1002201817, 1102020000, 1346550606, 1100010200}, MonsterSizeId::SIZE_32, 68, 0, 10, 4, 22, 18, 17,
     10, 2, 0, 2, 0, 3, 4, 6, 5, 5, 6, 6, {1, 0, 0, 0, 1, 0, 2, 0}},
    {MonsterId::GOLEM, {1301001410, 1004301820, 1100121000, 1154560606, 1000200110}, MonsterSizeId::SIZE_32, 10, 0, 14, 10, 43, 18, 20,
     10, 0, 1, 2, 1, 1, 5, 4, 5, 6, 6, 6, {0, 0, 0, 2, 0, 0, 1, 1}},
    {MonsterId::CATERPILLAR, {1203401009, 1003501025, 1000011000, 1434550406, 1000111100}, MonsterSizeId::SIZE_20, 34, 0, 10, 9, 35, 10, 25,
     0, 0, 0, 1, 1, 4, 3, 4, 5, 5, 4, 6, {0, 0, 0, 1, 1, 1, 1, 0}},
    {MonsterId::SLIMEKING, {1301201415, 1006401621, 1101200000, 1555470707, 1020000110}, MonsterSizeId::SIZE_32, 12, 0, 14, 15, 64, 16, 21,
     10, 1, 2, 0, 0, 5, 5, 5, 4, 7, 7, 7, {0, 2, 0, 0, 0, 0, 1, 1}},
    {MonsterId::DRAGON, {1302601820, 1014302670, 1002102000, 1255550708, 1200010200}, MonsterSizeId::SIZE_32, 26, 0, 18, 20, 143, 26, 70,
     0, 2, 1, 0, 2, 2, 5, 5, 5, 5, 7, 8, {2, 0, 0, 0, 1, 0, 2, 0}},
    {MonsterId::LUCIFER, {1401602024, 1016101888, 1001111000, 1156460305, 1111111110}, MonsterSizeId::SIZE_40, 16, 0, 20, 24, 161, 18, 88,
     0, 1, 1, 1, 1, 1, 5, 6, 4, 6, 3, 5, {1, 1, 1, 1, 1, 1, 1, 1}},
    {MonsterId::MECHAPRESS, {1401402228, 1014301277, 1201012000, 1137650507, 1001110200}, MonsterSizeId::SIZE_40, 14, 0, 22, 28, 143, 12, 77,
     20, 1, 0, 1, 2, 1, 3, 7, 6, 5, 5, 7, {0, 0, 1, 1, 1, 0, 2, 0}},
    {MonsterId::OGRE, {1400601822, 1016502083, 1000202000, 1345460505, 1010110200}, MonsterSizeId::SIZE_40, 6, 0, 18, 22, 165, 20, 83,
     0, 0, 2, 0, 2, 3, 4, 5, 4, 6, 5, 5, {0, 1, 0, 1, 1, 0, 2, 0}},
    {MonsterId::DEMON, {1400831825, 1013901580, 1002020000, 1246240305, 1102020000}, MonsterSizeId::SIZE_40, 8, 3, 18, 25, 139, 15, 80,
     0, 2, 0, 2, 0, 2, 4, 6, 2, 4, 3, 5, {1, 0, 2, 0, 2, 0, 0, 0}},
    {MonsterId::SKYDRAGON, {1400231824, 1015501781, 1002002000, 1346450404, 1200030000}, MonsterSizeId::SIZE_40, 2, 3, 18, 24, 155, 17, 81,
     0, 2, 0, 0, 2, 3, 4, 6, 4, 5, 4, 4, {2, 0, 0, 0, 3, 0, 0, 0}},
    {MonsterId::LICH, {1400402020, 1016302285, 1000112000, 1355560404, 1000102020}, MonsterSizeId::SIZE_40, 4, 0, 20, 20, 163, 22, 85,
     0, 0, 1, 1, 2, 3, 5, 5, 5, 6, 4, 4, {0, 0, 0, 1, 0, 2, 0, 2}},
    {MonsterId::CERBERUS, {1401802221, 1014801883, 1002011000, 1255460304, 1200120000}, MonsterSizeId::SIZE_40, 18, 0, 22, 21, 148, 18, 83,
     0, 2, 0, 1, 1, 2, 5, 5, 4, 6, 3, 4, {2, 0, 0, 1, 2, 0, 0, 0}},
    {MonsterId::BENKEI, {1402001822, 1015002283, 1101110000, 1345460405, 1101020100}, MonsterSizeId::SIZE_40, 20, 0, 18, 22, 150, 22, 83,
     10, 1, 1, 1, 0, 3, 4, 5, 4, 6, 4, 5, {1, 0, 1, 0, 2, 0, 1, 0}},
    {MonsterId::KINGMACHINE, {1402202225, 1017001580, 1201101000, 1235460708, 1101010200}, MonsterSizeId::SIZE_40, 22, 0, 22, 25, 170, 15, 80,
     20, 1, 1, 0, 1, 2, 3, 5, 4, 6, 7, 8, {1, 0, 1, 0, 1, 0, 2, 0}},
    {MonsterId::TWINKINGS, {1402602030, 1016802682, 1001111000, 1156460405, 1111111110}, MonsterSizeId::SIZE_40, 26, 0, 20, 30, 168, 26, 82,
     0, 1, 1, 1, 1, 1, 5, 6, 4, 6, 4, 5, {1, 1, 1, 1, 1, 1, 1, 1}},
};

// Every monster: id, English name, Japanese name.
const NameRef kMonsterNames[] = {
    {MonsterId::RABBY, 1, "RABBY", "ﾗｳﾞｨ"},
    {MonsterId::FLAME, 2, "FLAME", "ﾌﾚｲﾑ"},
    {MonsterId::GYOPPY, 3, "GYOPPY", "ｷﾞｮｯﾋﾟ"},
    {MonsterId::EARSLIME, 4, "EAR SLIME", "ﾐﾐｽﾗｲﾑ"},
    {MonsterId::FLUFFY, 5, "FLUFFY", "ﾜﾀﾎﾟﾝ"},
    {MonsterId::COPTER, 6, "COPTER", "ｺﾌﾟﾀｰ"},
    {MonsterId::GOBLIN, 7, "GOBLIN", "ｺﾞﾌﾞﾘﾝ"},
    {MonsterId::GOBLINKNIGHT, 8, "GOBLIN KNIGHT", "ｺﾞﾌﾞﾘﾝﾅｲﾄ"},
    {MonsterId::GOBLINMAGE, 9, "GOBLIN MAGE", "ｺﾞﾌﾞﾘﾝﾒｲｼﾞ"},
    {MonsterId::DAPHNIA, 10, "DAPHNIA", "ﾐｼﾞﾝｺ"},
    {MonsterId::BAT, 11, "BAT", "ﾊﾞｯﾄ"},
    {MonsterId::GOBLINGUARD, 12, "GOBLINGUARD", "ｺﾞﾌﾞﾘﾝｶﾞｰﾄﾞ"},
    {MonsterId::HEATSLIME, 13, "HEAT SLIME", "ﾋｰﾄｽﾗｲﾑ"},
    {MonsterId::GREENSLIME, 14, "GREEN SLIME", "ｸﾞﾘｰﾝｽﾗｲﾑ"},
    {MonsterId::SHELLSLIME, 15, "SHELL SLIME", "ｼｪﾙｽﾗｲﾑ"},
    {MonsterId::PUDDINGSLIME, 16, "PUDDING SLIME", "ﾌﾟﾘﾝｽﾗｲﾑ"},
    {MonsterId::ICESLIME, 17, "ICE SLIME", "ｱｲｽｽﾗｲﾑ"},
    {MonsterId::MUDSLIME, 18, "MUD SLIME", "ﾄﾞﾛｽﾗｲﾑ"},
    {MonsterId::BUG, 19, "BUG", "ﾊﾞｸﾞ"},
    {MonsterId::FEATHERBUG, 20, "FEATHER BUG", "ﾌｪｻﾞｰﾊﾞｸﾞ"},
    {MonsterId::SKULLBUG, 21, "SKULL BUG", "ｽｶﾙﾊﾞｸﾞ"},
    {MonsterId::SPIDER, 22, "SPIDER", "ｽﾊﾟｲﾀﾞｰ"},
    {MonsterId::MANTIS, 23, "MANTIS", "ﾏﾝﾃｨｽ"},
    {MonsterId::BUTTERFLY, 24, "BUTTERFLY", "ｱｹﾞﾊ"},
    {MonsterId::BIGSLUG, 25, "BIG SLUG", "ｵｵﾅﾒｸｼﾞ"},
    {MonsterId::DIRTY, 26, "DIRTY", "ｹﾞﾚｹﾞﾚ"},
    {MonsterId::SEEDBOY, 27, "SEED BOY", "ﾀﾈﾀﾝ"},
    {MonsterId::APPLEEYE, 28, "APPLE EYE", "ｱｯﾌﾟﾙｱｲ"},
    {MonsterId::PINKMUSH, 29, "PINK MUSH", "ｷﾉｯﾋﾟ"},
    {MonsterId::ACORN, 30, "ACORN", "ﾄﾞﾝｸﾞﾘﾝ"},
    {MonsterId::STUMPY, 31, "STUMPY", "ｶﾌﾞ"},
    {MonsterId::MANDRAGORA, 32, "MANDRAGORA", "ﾏﾝﾄﾞﾗｺﾞﾗ"},
    {MonsterId::LEAFY, 33, "LEAFY", "ﾘｰﾌｨ"},
    {MonsterId::SKELETON, 34, "SKELETON", "ｽｹﾙﾄﾝ"},
    {MonsterId::EYECATCHER, 35, "EYE CATCHER", "ｱｲｷｬｯﾁｬｰ"},
    {MonsterId::BALLEYE, 36, "BALL EYE", "ﾎﾞｰﾙｱｲ"},
    {MonsterId::WINGEYE, 37, "WING EYE", "ｳｨﾝｸﾞｱｲ"},
    {MonsterId::ROOTEYE, 38, "ROOT EYE", "ﾙｰﾄｱｲ"},
    {MonsterId::DEVILEYE, 39, "DEVIL EYE", "ﾃﾞﾋﾞﾙｱｲ"},
    {MonsterId::MISTWING, 40, "MIST WING", "ﾐｽﾄｳｨﾝｸﾞ"},
    {MonsterId::HEATWING, 41, "HEAT WING", "ﾋｰﾄｳｨﾝｸﾞ"},
    {MonsterId::MINIGHOST, 42, "MINI GHOST", "ﾐﾆｺﾞｰｽﾄ"},
    {MonsterId::SNOWGIRL, 43, "SNOWGIRL", "ﾕｷｵﾝﾅ"},
    {MonsterId::BABYCAT, 44, "BABY CAT", "ﾀﾏ"},
    {MonsterId::BABYDOG, 45, "BABY DOG", "ﾎﾟﾁ"},
    {MonsterId::CHICK, 46, "CHICK", "ﾋﾟｰﾁｸ"},
    {MonsterId::PHANTOM, 47, "PHANTOM", "ﾌｧﾝﾄﾑ"},
    {MonsterId::NECROMANCER, 48, "NECROMANCER", "ﾈｸﾛﾏﾝｻｰ"},
    {MonsterId::MONKEY, 49, "MONKEY", "ｴﾃﾓﾝｷｰ"},
    {MonsterId::SLIME, 50, "SLIME", "ｽﾗｲﾑ"},
    {MonsterId::BABYDRAGON, 51, "BABY DRAGON", "ﾍﾞﾋﾞｰﾄﾞﾗｺﾞﾝ"},
    {MonsterId::KILLERBEE, 52, "KILLER BEE", "ｷﾗｰﾋﾞｰ"},
    {MonsterId::TWIGGY, 53, "TWIGGY", "ﾂｲｯｷﾞｰ"},
    {MonsterId::CACTUS, 54, "CACTUS", "ｻﾎﾞﾃｨ"},
    {MonsterId::AMMON, 55, "AMMON", "ｱﾝﾓﾝ"},
    {MonsterId::SAHUAGIN, 56, "SAHUAGIN", "ｻﾊｷﾞﾝ"},
    {MonsterId::EVILPLATE, 57, "EVIL PLATE", "ｲﾋﾞﾙﾌﾟﾚｰﾄ"},
    {MonsterId::POISONSLIME, 58, "POISON SLIME", "ﾎﾟｲｽﾞﾝｽﾗｲﾑ"},
    {MonsterId::BUBBLESLIME, 59, "BUBBLE SLIME", "ﾊﾞﾌﾞﾙｽﾗｲﾑ"},
    {MonsterId::ANGELSLIME, 60, "ANGEL SLIME", "ｴﾝｼﾞｪﾙｽﾗｲﾑ"},
    {MonsterId::TWINSLIME, 61, "TWIN SLIME", "ﾂｲﾝｽﾗｲﾑ"},
    {MonsterId::ELECSLIME, 62, "ELEC SLIME", "ﾋﾗｲｼﾝ"},
    {MonsterId::CHIMERA, 63, "CHIMERA", "ｷﾒﾗ"},
    {MonsterId::FIRELIZARD, 64, "FIRE LIZARD", "ﾌｧｲｱﾘｻﾞｰﾄﾞ"},
    {MonsterId::BALLOONBUG, 65, "BALLOON BUG", "ﾊﾞﾙｰﾝﾊﾞｸﾞ"},
    {MonsterId::CATERPILLAR, 66, "CATERPILLAR", "ｹﾞｼﾞｹﾞｼﾞ"},
    {MonsterId::GIANTWARM, 67, "GIANT WARM", "ｼﾞｬｲｱﾝﾄﾜｰﾑ"},
    {MonsterId::BEELZEBUB, 68, "BEELZEBUB", "ﾍﾞﾙｾﾞﾌﾞﾌﾞ"},
    {MonsterId::MUDMAN, 69, "MUDMAN", "ﾏｯﾄﾞﾏﾝ"},
    {MonsterId::JACKLANTERN, 70, "JACKLANTERN", "ｼﾞｬｺﾗﾝﾀﾝ"},
    {MonsterId::POISONMUSH, 71, "POISON MUSH", "ﾎﾟｲｽﾞﾝﾏｯｼｭ"},
    {MonsterId::TURNIP, 72, "TURNIP", "ﾀﾆｯﾌﾟ"},
    {MonsterId::ROCKMAN, 73, "ROCKMAN", "ｺﾞﾛﾘ"},
    {MonsterId::TOTEM, 74, "TOTEM", "ﾄｰﾃﾑ"},
    {MonsterId::ZOMBIE, 75, "ZOMBIE", "ｿﾞﾝﾋﾞ"},
    {MonsterId::MISTERYFRUIT, 76, "MISTERY FRUIT", "ﾅｿﾞﾉｶｼﾞﾂ"},
    {MonsterId::HARPY, 77, "HARPY", "ﾊｰﾋﾟｨ"},
    {MonsterId::BURNINGEYE, 78, "BURNING EYE", "ﾊﾞｰﾆﾝｸﾞｱｲ"},
    {MonsterId::CYCLOPES, 79, "CYCLOPES", "ｻｲｸﾛﾌﾟｽ"},
    {MonsterId::TORNADO, 80, "TORNADO", "ﾄﾙﾈ"},
    {MonsterId::JELLYFISH, 81, "JELLYFISH", "ﾗｹﾞﾗｹﾞ"},
    {MonsterId::MINIDEMON, 82, "MINI DEMON", "ﾐﾆﾃﾞｰﾓﾝ"},
    {MonsterId::MINIDEVIL, 83, "MINI DEVIL", "ﾁﾋﾞﾃﾞﾋﾞﾙ"},
    {MonsterId::BOSSGORILLA, 84, "BOSS GORILLA", "ﾎﾞｽｺﾞﾘﾗ"},
    {MonsterId::MINOTAUR, 85, "MINOTAUR", "ﾐﾉﾀｳﾛｽ"},
    {MonsterId::BIGTAIL, 86, "BIG TAIL", "ﾋﾞｯｸﾞﾃｰﾙ"},
    {MonsterId::BEAVER, 87, "BEAVER", "ｸｿﾃﾞｯﾊﾟ"},
    {MonsterId::MEGACHICK, 88, "MEGA CHICK", "ﾒｶﾞﾁｷ"},
    {MonsterId::CHICKEN, 89, "CHICKEN", "ｺｹｺｯｶｰ"},
    {MonsterId::CHICKKNIGHT, 90, "CHICK KNIGHT", "ﾋﾖｺﾅｲﾄ"},
    {MonsterId::STRONGCAT, 91, "STRONG CAT", "ﾄﾞﾗﾆｬﾝｺ"},
    {MonsterId::GIRAFFE, 92, "GIRAFFE", "ｼﾞﾗﾌｨ"},
    {MonsterId::CENTAUR, 93, "CENTAUR", "ｹﾝﾀｳﾛｽ"},
    {MonsterId::SHEEPY, 94, "SHEEPY", "ｼｰﾋﾟｨ"},
    {MonsterId::ALPACA, 95, "ALPACA", "ﾊﾟｶｰﾙ"},
    {MonsterId::GRIFFON, 96, "GRIFFON", "ｸﾞﾘﾌｫﾝ"},
    {MonsterId::GELMAN, 97, "GELMAN", "ｹﾞﾙﾏﾝ"},
    {MonsterId::MERDINE, 98, "MERDINE", "ｱﾝﾀﾞｲﾝ"},
    {MonsterId::WITCH, 99, "WITCH", "ｳｨｯﾁ"},
    {MonsterId::CANDLEKNIGHT, 100, "CANDLE KNIGHT", "ｷｬﾝﾄﾞﾙﾅｲﾄ"},
    {MonsterId::TYRANT, 101, "TYRANT", "ｹﾞﾛﾑ"},
    {MonsterId::MEDUSA, 102, "MEDUSA", "ﾒﾃﾞｭｰｻ"},
    {MonsterId::DAGON, 103, "DAGON", "ﾀﾞｺﾞﾝ"},
    {MonsterId::OCTOPOT, 104, "OCTO POT", "ｵｸﾄﾎﾟｯﾄ"},
    {MonsterId::DEVIL, 105, "DEVIL", "ｱｸﾏｰ"},
    {MonsterId::PENEM, 106, "PENEM", "ﾍﾟﾈﾑ"},
    {MonsterId::FAIRY, 107, "FAIRY", "ﾌｪｱﾘｰ"},
    {MonsterId::ROBOT, 108, "ROBOT", "ﾛﾎﾞｯﾄ"},
    {MonsterId::LIGHTERMAN, 109, "LIGHTERMAN", "ﾁｬｯｶﾏﾝ"},
    {MonsterId::UFO, 110, "UFO", "UFO"},
    {MonsterId::MUMMY, 111, "MUMMY", "ﾏﾐｰ"},
    {MonsterId::SNOWMAN, 112, "SNOWMAN", "ｽﾉｰﾏﾝ"},
    {MonsterId::MECHADRILL, 113, "MECHA DRILL", "ﾄﾞﾘﾙﾏｼﾝ"},
    {MonsterId::MECHAUFO, 114, "MECHA UFO", "ｶﾌﾟｾﾙﾏｼﾝ"},
    {MonsterId::SERPENT, 115, "SERPENT", "ｷﾗｰｻｰﾍﾟﾝﾄ"},
    {MonsterId::BIGBIRD, 116, "BIG BIRD", "ﾋﾞｯｸﾞﾊﾞｰﾄﾞ"},
    {MonsterId::WATERNYMPH, 117, "WATER NYMPH", "ｳﾝﾃﾞｨｰﾈ"},
    {MonsterId::BATTLECRAB, 118, "BATTLE CRAB", "ﾊﾞﾄﾙｸﾗﾌﾞ"},
    {MonsterId::YETI, 119, "YETI", "ｲｴﾃｨ"},
    {MonsterId::GOBLINROAD, 120, "GOBLIN ROAD", "ｺﾞﾌﾞﾘﾝﾛｰﾄﾞ"},
    {MonsterId::RADISHKNIGHT, 121, "RADISH KNIGHT", "ﾀﾞｲｺﾝﾅｲﾄ"},
    {MonsterId::GOLEM, 122, "GOLEM", "ｺﾞｰﾚﾑ"},
    {MonsterId::SLIMEKING, 123, "SLIME KING", "ｽﾗｲﾑｷﾝｸﾞ"},
    {MonsterId::SLIMEKNIGHT, 124, "SLIME KNIGHT", "ｽﾗｲﾑﾅｲﾄ"},
    {MonsterId::STICKSLIME, 125, "STICK SLIME", "ｽﾃｨｯｸｽﾗｲﾑ"},
    {MonsterId::SKULLDRAGON, 126, "SKULL DRAGON", "ｽｶﾙﾄﾞﾗｺﾞﾝ"},
    {MonsterId::REPTILER, 127, "REPTILER", "ﾄｶｹﾞﾅｲﾄ"},
    {MonsterId::YELLOWDRAGON, 128, "YELLOW DRAGON", "ｲｴﾛｰﾄﾞﾗｺﾞﾝ"},
    {MonsterId::DRAGONSNAKE, 129, "DRAGON SNAKE", "ﾄﾞﾗｺﾞﾝｽﾈｰｸ"},
    {MonsterId::DRAGON, 130, "DRAGON", "ﾄﾞﾗｺﾞﾝ"},
    {MonsterId::LIZARDMAN, 131, "LIZARDMAN", "ﾘｻﾞｰﾄﾞﾏﾝ"},
    {MonsterId::DRAGONRIDER, 132, "DRAGON RIDER", "ﾄﾞﾗｺﾞﾝﾗｲﾀﾞｰ"},
    {MonsterId::KILLERANT, 133, "KILLER ANT", "ｷﾗｰｱﾝﾄ"},
    {MonsterId::KINGMUSH, 134, "KING MUSH", "ｷﾝｸﾞﾏｯｼｭ"},
    {MonsterId::OOZE, 135, "OOZE", "ｵｰｽﾞ"},
    {MonsterId::MANEATER, 136, "MANEATER", "ﾏﾝｲｰﾀｰ"},
    {MonsterId::CACTUSKING, 137, "CACTUS KING", "ｻﾎﾞｷﾝｸﾞ"},
    {MonsterId::SANDWORM, 138, "SAND WORM", "ｻﾝﾄﾞｳｫｰﾑ"},
    {MonsterId::OSTRICH, 139, "OSTRICH", "ﾀﾞﾁｮｰﾝ"},
    {MonsterId::SKULLKNIGHT, 140, "SKULL KNIGHT", "ｽｶﾙﾅｲﾄ"},
    {MonsterId::AHRIMAN, 141, "AHRIMAN", "ｱｰﾘﾏﾝ"},
    {MonsterId::PLAGUE, 142, "PLAGUE", "ﾌﾟﾚｲｸﾞ"},
    {MonsterId::BEHEMOTH, 143, "BEHEMOTH", "ﾍﾞﾋｰﾓｽ"},
    {MonsterId::NINETAILED, 144, "NINE TAILED", "ｷｭｳﾋﾞﾉｷﾂﾈ"},
    {MonsterId::LIONHEAD, 145, "LION HEAD", "ﾗｲｵﾝﾍｯﾄﾞ"},
    {MonsterId::NAUMANN, 146, "NAUMANN", "ﾅｳﾏﾝ"},
    {MonsterId::BLADEHORSE, 147, "BLADE HORSE", "ﾌﾞﾚｲﾄﾞﾎｰｽ"},
    {MonsterId::CLIONE, 148, "CLIONE", "ｸﾘｵﾈｲｱ"},
    {MonsterId::DEVILSOLDIER, 149, "DEVIL SOLDIER", "ﾃﾞﾋﾞﾙｿﾙｼﾞｬｰ"},
    {MonsterId::TROOPER, 150, "TROOPER", "ﾄｩﾙｰﾊﾟｰ"},
    {MonsterId::DEATHCLAW, 151, "DEATH CLAW", "ﾃﾞｽｸﾛｰ"},
    {MonsterId::BRONZEKNIGHT, 152, "BRONZE KNIGHT", "ﾌﾞﾛﾝｽﾞﾅｲﾄ"},
    {MonsterId::IRONKNIGHT, 153, "IRON KNIGHT", "ｱｲｱﾝﾅｲﾄ"},
    {MonsterId::GOBLINCLOWN, 154, "GOBLIN CLOWN", "ｺﾞﾌﾞﾘﾝｸﾗｳﾝ"},
    {MonsterId::CORALKNIGHT, 155, "CORAL KNIGHT", "ｺｰﾗﾙﾅｲﾄ"},
    {MonsterId::ANUBIS, 156, "ANUBIS", "ｱﾇﾋﾞｽ"},
    {MonsterId::GUARDIAN, 157, "GUARDIAN", "ｶﾞｰﾃﾞｨｱﾝ"},
    {MonsterId::DEATHKNIGHT, 158, "DEATH KNIGHT", "ﾃﾞｽﾅｲﾄ"},
    {MonsterId::BLUEKNIGHT, 159, "BLUE KNIGHT", "ﾌﾞﾙｰﾅｲﾄ"},
    {MonsterId::GIGANTES, 160, "GIGANTES", "ｷﾞｶﾞﾝﾃｽ"},
    {MonsterId::CHAMELEON, 161, "CHAMELEON", "ｶﾒﾘｰﾖ"},
    {MonsterId::VENOMSLIME, 162, "VENOM SLIME", "ﾍﾞﾉﾑｽﾗｲﾑ"},
    {MonsterId::VOLGANUS, 163, "VOLGANUS", "ﾎﾞﾙｶﾞﾇｽ"},
    {MonsterId::ASHURA, 164, "ASHURA", "ｱｼｭﾗ"},
    {MonsterId::BRAGGART, 165, "BRAGGART", "ﾃﾝｸﾞ"},
    {MonsterId::TENTACLES, 166, "TENTACLES", "ﾃﾝﾀｸﾙｽ"},
    {MonsterId::GARGOYLE, 167, "GARGOYLE", "ｶﾞｰｺﾞｲﾙ"},
    {MonsterId::WHALE, 168, "WHALE", "ｸｼﾞｰﾗ"},
    {MonsterId::DEATH, 169, "DEATH", "ﾃﾞｽ"},
    {MonsterId::SKYDRAGON, 170, "SKY DRAGON", "ｽｶｲﾄﾞﾗｺﾞﾝ"},
    {MonsterId::LICH, 171, "LICH", "ﾘｯﾁ"},
    {MonsterId::OGRE, 172, "OGRE", "ｵｰｶﾞ"},
    {MonsterId::DEMON, 173, "DEMON", "ﾃﾞｰﾓﾝ"},
    {MonsterId::HIPPOPOTAMUS, 174, "HIPPOPOTAMUS", "ﾋｯﾎﾟﾎﾟﾀﾏｽﾝ"},
    {MonsterId::BIGEYE, 175, "BIG EYE", "ﾋﾞｯｸﾞｱｲ"},
    {MonsterId::MECHAPRESS, 176, "MECHA PRESS", "ﾌﾟﾚｽﾏｼﾝ"},
    {MonsterId::LUCIFER, 177, "LUCIFER", "ﾏｵｳ"},
    {MonsterId::CERBERUS, 178, "CERBERUS", "ｹﾙﾍﾞﾛｽ"},
    {MonsterId::BENKEI, 179, "BENKEI", "ﾍﾞﾝｹｲ"},
    {MonsterId::KINGMACHINE, 180, "KING MACHINE", "ｷﾝｸﾞﾏｼﾝ"},
    {MonsterId::TWINKINGS, 181, "TWIN KINGS", "ﾀﾞﾌﾞﾙｷﾝｸﾞ"},
};
// Identifies a row in failure messages. Loops over the whole map need it, because the source line
// of a failed check does not tell which monster was being tested.
std::string Label(const MonsterParamData& row) {
  return std::to_string(row.mMonsterId) + " " + row.mNameEng;
}

// Compares the stored words first and the decoded fields second. If a word matches but a getter
// does not, the decoding is at fault; if the word differs too, the table data has changed.
TEST(MonsterParamMasterTest, ReferenceRowsAreStoredAndDecodedExactly) {
  for (const MonsterRef& ref : kMonsterRefs) {
    const MonsterParamData& row = MonsterParamMaster::GetParam(ref.id);
    SCOPED_TRACE(Label(row));
    // An id without a row yields the ZERO row instead of an error, so this check tells a missing
    // monster apart from one with wrong values.
    EXPECT_EQ(row.mMonsterId, ref.id);
    EXPECT_EQ(row.mSizePicFlyWidthCoin, ref.packed[0]);
    EXPECT_EQ(row.mHpAtkExp, ref.packed[1]);
    EXPECT_EQ(row.mGuards, ref.packed[2]);
    EXPECT_EQ(row.mActionSettings, ref.packed[3]);
    EXPECT_EQ(row.mPetOptionLevels, ref.packed[4]);

    // The first word splits into marker 1, size 1 digit, picture 3, fly height 1, width 2 and
    // coins 2. RABBY's 1100200803 reads 1|1|002|0|08|03: size digit 1 for SIZE_16, picture 2, no
    // fly height, width 8 and 3 coins.
    EXPECT_EQ(row.GetSizeId(), ref.size);
    EXPECT_EQ(row.GetPicNo(), ref.pic);
    EXPECT_EQ(row.GetFlyHeight(), ref.fly);
    EXPECT_EQ(row.GetWidth(), ref.width);
    EXPECT_EQ(row.GetCoin(), ref.coin);
    // The second word gives HP 4 digits, attack 3 and experience 2. DRAGON's 1014302670 reads
    // 1|0143|026|70, so HP 143, attack 26 and experience 70; experience therefore cannot exceed 99
    // in this layout.
    EXPECT_EQ(row.GetHp(), ref.hp);
    EXPECT_EQ(row.GetAttackPower(), ref.atk);
    EXPECT_EQ(row.GetExp(), ref.exp);
    // The third word holds the guard ratio in 2 digits and then one digit each for fire, water,
    // elec and earth. MISTWING's 1500212000 reads 1|50|0|2|1|2|000, so ratio 50 and resistances 0,
    // 2, 1, 2; the last three digits are unused.
    EXPECT_EQ(row.GetGuardRatio(), ref.guard);
    EXPECT_EQ(row.GetResistanceFire(), ref.fire);
    EXPECT_EQ(row.GetResistanceWater(), ref.water);
    EXPECT_EQ(row.GetResistanceElec(), ref.elec);
    EXPECT_EQ(row.GetResistanceEarth(), ref.earth);
    // The fourth word has one digit each for puni level, idle speed, attack distance, height and
    // speed, then two digits for each interval end. MISTWING's 1465160308 reads 1|4|6|5|1|6|03|08,
    // so its interval runs from 3 to 8.
    EXPECT_EQ(row.GetWaitPuniLevel(), ref.puni);
    EXPECT_EQ(row.GetWaitActionSpeed(), ref.idle);
    EXPECT_EQ(row.GetAttackDistance(), ref.distance);
    EXPECT_EQ(row.GetAttackHeight(), ref.height);
    EXPECT_EQ(row.GetAttackSpeed(), ref.speed);
    EXPECT_EQ(row.GetAttackIntervalMin(), ref.intervalMin);
    EXPECT_EQ(row.GetAttackIntervalMax(), ref.intervalMax);
    // The fifth word stores one level digit per option in id order, with one spare digit at the
    // end. DRAGON's 1200010200 reads 1|2|0|0|0|1|0|2|0|0: option 1 has level 2, option 5 level 1
    // and option 7 level 2.
    for (int32_t opt = StatusOptionId::FIRE; opt <= StatusOptionId::SUCK; ++opt) {
      EXPECT_EQ(row.GetPetStatusOptionLevel(opt), ref.pet[opt - 1]) << "option " << opt;
    }
  }
}

// Takes the names both ways, from id to name and from name back to id. Together with the size
// check this leaves no room for an extra row: 181 listed monsters plus ZERO make 182.
TEST(MonsterParamMasterTest, EveryMonsterHasItsIdAndNames) {
  const MonsterParamMaster::ParamMap& map = MonsterParamMaster::GetParamMap();
  // Stops the test at once on a wrong count, since the comparisons below assume the full table.
  ASSERT_EQ(map.Size(), 182u);
  // NUM counts ZERO as well, so it is one past the last id, 181 for TWINKINGS.
  EXPECT_EQ(MonsterId::NUM, 182);
  for (const NameRef& ref : kMonsterNames) {
    SCOPED_TRACE(ref.eng);
    EXPECT_EQ(static_cast<int32_t>(ref.id), ref.value);
    const MonsterParamData& row = MonsterParamMaster::GetParam(ref.id);
    EXPECT_EQ(row.mMonsterId, ref.id);
    EXPECT_EQ(row.GetName(true), ref.eng);
    EXPECT_EQ(row.GetName(false), ref.jpn);
    // The round trip also requires the English names to be unique. If two monsters shared a name,
    // the lookup could return just one of them and the other would fail here.
    EXPECT_EQ(MonsterParamMaster::GetParamByName(ref.eng).mMonsterId, ref.id);
  }
  // ZERO is not part of the name list, so its two names are checked separately.
  EXPECT_EQ(MonsterParamMaster::GetParam(MonsterId::ZERO).GetName(true), "");
  EXPECT_EQ(MonsterParamMaster::GetParam(MonsterId::ZERO).GetName(false), "");
}

// Code that walks the map may rely on ascending ids without gaps, starting at 0. The number of
// rows is not checked here but in EveryMonsterHasItsIdAndNames.
TEST(MonsterParamMasterTest, RowsAreEnumeratedInIdOrderWithMatchingKeys) {
  int32_t expected = 0;
  for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
    EXPECT_EQ(static_cast<int32_t>(id), expected);
    // The id is stored twice, as map key and inside the row. Both copies must agree, or a row
    // found by key would report itself as a different monster.
    EXPECT_EQ(row.mMonsterId, id);
    ++expected;
  }
}

TEST(MonsterParamMasterTest, UnknownIdsAndNamesFallBackToTheZeroRow) {
  // Keeps the address rather than a copy, so the checks below prove that the very same ZERO row
  // comes back and not merely a row with equal contents.
  const MonsterParamData* zero = &MonsterParamMaster::GetParam(MonsterId::ZERO);
  // 182 and -1 lie directly outside the valid ids 0 to 181, where an off-by-one bounds check would
  // show. The two int32_t limits catch arithmetic on the id that overflows before it is compared.
  for (int32_t id : {182, -5, -1, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(&MonsterParamMaster::GetParam(id), zero) << id;
  }
  // Lookup by name is exact: the table has "EAR SLIME", so dropping the space or using lower case
  // finds nothing, and neither does a trailing space. Japanese names are not accepted as keys
  // either.
  for (const char* name : {"", "EARSLIME", "ear slime", "RABBY ", "ﾗｳﾞｨ"}) {
    EXPECT_EQ(&MonsterParamMaster::GetParamByName(name), zero) << name;
  }
}

TEST(MonsterParamMasterTest, PetOptionsOfUnknownOptionIdsAreZero) {
  // LUCIFER has level 1 for all eight options. A result of 0 below can thus come only from the
  // unknown option id, not from a neighbouring digit that happens to be 0.
  const MonsterParamData& lucifer = MonsterParamMaster::GetParam(MonsterId::LUCIFER);
  EXPECT_EQ(lucifer.GetPetStatusOptionLevel(StatusOptionId::SUCK), 1);
  // 0 and 9 are the nearest ids outside the options 1 to 8. Decoding them like valid ids would
  // reach the marker digit or the spare last digit.
  for (int32_t id : {0, 9, -1, 100}) {
    EXPECT_EQ(lucifer.GetPetStatusOptionLevel(id), 0) << id;
  }
}

// Stated ranges of the table, each as [low, high]; every row must stay inside and the range
// must be used to its ends.
struct Range {
  const char* what;
  // Pointer to a const getter that takes no argument and returns int32_t. A getter with another
  // signature, such as GetPetStatusOptionLevel with its option id, cannot be listed and needs its
  // own loop.
  int32_t (MonsterParamData::*get)() const;
  // Both ends are inclusive.
  int32_t low, high;
};

// The ranges must be tight as well as valid. Raising KINGMACHINE's HP of 170 breaks the upper
// bound, and lowering it breaks the check that 170 is reached unless another monster has that
// value, so the numbers here have to follow the table.
TEST(MonsterParamMasterTest, EveryMonsterStaysInsideTheTableRanges) {
  const Range ranges[] = {
      {"width", &MonsterParamData::GetWidth, 6, 24},
      {"coin", &MonsterParamData::GetCoin, 1, 30},
      {"hp", &MonsterParamData::GetHp, 3, 170},
      {"attack", &MonsterParamData::GetAttackPower, 3, 28},
      {"exp", &MonsterParamData::GetExp, 3, 88},
      {"guard", &MonsterParamData::GetGuardRatio, 0, 50},
      {"fire", &MonsterParamData::GetResistanceFire, 0, 2},
      {"water", &MonsterParamData::GetResistanceWater, 0, 2},
      {"elec", &MonsterParamData::GetResistanceElec, 0, 2},
      {"earth", &MonsterParamData::GetResistanceEarth, 0, 2},
      {"puni", &MonsterParamData::GetWaitPuniLevel, 1, 6},
      {"idle step", &MonsterParamData::GetWaitActionSpeed, 2, 6},
      {"attack distance", &MonsterParamData::GetAttackDistance, 1, 7},
      {"attack height", &MonsterParamData::GetAttackHeight, 0, 8},
      {"attack speed", &MonsterParamData::GetAttackSpeed, 3, 8},
      {"interval min", &MonsterParamData::GetAttackIntervalMin, 2, 9},
      {"interval max", &MonsterParamData::GetAttackIntervalMax, 3, 9},
      {"fly height", &MonsterParamData::GetFlyHeight, 0, 4},
  };
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.what);
    // Start at the opposite extremes so that the first monster replaces both values.
    int32_t seenLow = INT32_MAX, seenHigh = INT32_MIN;
    for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
      // ZERO has width, HP and attack 0, which would fall below the lower bounds that apply to
      // real monsters.
      if (id == MonsterId::ZERO) continue;
      // The parentheses around row.*range.get are required, because a function call binds more
      // tightly than the member pointer operator.
      const int32_t v = (row.*range.get)();
      EXPECT_GE(v, range.low) << Label(row);
      EXPECT_LE(v, range.high) << Label(row);
      seenLow = std::min(seenLow, v);
      seenHigh = std::max(seenHigh, v);
    }
    // The loop has shown that no value lies outside the range; these two checks show that some
    // monster actually sits at each end.
    EXPECT_EQ(seenLow, range.low);
    EXPECT_EQ(seenHigh, range.high);
  }
}

// Checks each row on its own and collects tallies on the way, which are compared after the loop.
// The word format checks come before the ZERO row is skipped, so they cover that row too.
TEST(MonsterParamMasterTest, EveryMonsterKeepsTheTableInvariants) {
  std::map<int32_t, int32_t> perSize;
  std::map<int32_t, int32_t> perFly;
  std::set<std::pair<int32_t, int32_t>> pictures;
  int32_t unguarded = 0;
  for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
    for (int32_t packed : {row.mSizePicFlyWidthCoin, row.mHpAtkExp, row.mGuards,
                           row.mActionSettings, row.mPetOptionLevels}) {
      // Integer division leaves just the tenth digit: 1100200803 / 1000000000 is 1. A word that
      // lost a digit gives 0 and one that gained a digit of its own at the front gives 2, so a
      // shifted field layout is noticed.
      EXPECT_EQ(packed / 1000000000, 1) << Label(row) << " marker digit of " << packed;
    }
    // The four resistances end at the thousands digit, so anything left over from division by 1000
    // would be data that no getter checked here reads.
    EXPECT_EQ(row.mGuards % 1000, 0) << Label(row) << " reserved digits";
    // Eight option digits follow the marker and take up the word down to the tens, which leaves
    // the units digit without a meaning.
    EXPECT_EQ(row.mPetOptionLevels % 10, 0) << Label(row) << " units digit of the option word";
    if (id == MonsterId::ZERO) continue;

    SCOPED_TRACE(Label(row));
    // These two comparisons rely on the size enumerators ascending from SIZE_16 to SIZE_40.
    EXPECT_GE(row.GetSizeId(), MonsterSizeId::SIZE_16);
    EXPECT_LE(row.GetSizeId(), MonsterSizeId::SIZE_40);
    ++perSize[row.GetSizeId()];
    // Two pictures per monster, p and p + 1; picture 0 of the first sheet is the ZERO row's.
    EXPECT_EQ(row.GetPicNo() % 2, 0);
    EXPECT_GT(row.GetPicNo(), 0);
    // Picture numbers are unique only within one size, hence the pair as key: RABBY and SLIME both
    // have picture 2, one in SIZE_16 and the other in SIZE_20. The second member of the insert
    // result is false when the pair is already present.
    EXPECT_TRUE(pictures.insert({row.GetSizeId(), row.GetPicNo()}).second) << "picture taken twice";
    ++perFly[row.GetFlyHeight()];
    // The range test allows fly heights 0 to 4; this one closes the gap at 1, so a monster either
    // stays at 0 or flies at 2 or higher.
    EXPECT_NE(row.GetFlyHeight(), 1);
    if (row.GetGuardRatio() == 0) ++unguarded;
    // Equal ends are allowed and give a constant interval, as with RABBY's 5 and 5.
    EXPECT_LE(row.GetAttackIntervalMin(), row.GetAttackIntervalMax());

    int32_t levels = 0;
    for (int32_t opt = StatusOptionId::FIRE; opt <= StatusOptionId::SUCK; ++opt) {
      const int32_t level = row.GetPetStatusOptionLevel(opt);
      // A digit could hold up to 9, but 3 is the highest level in use, for instance SKYDRAGON's
      // option 5.
      EXPECT_LE(level, 3) << "option " << opt;
      levels += level;
    }
    // The sum matters here, not the single levels: RABBY has 1 in three options and 0 in the other
    // five, which adds up to 3.
    EXPECT_GT(levels, 0) << "a pet must lend at least one option";
  }
  // The four size tallies add up to 181, each monster except ZERO. Moving a monster to another
  // size changes two of them.
  EXPECT_EQ(perSize[MonsterSizeId::SIZE_16], 49);
  EXPECT_EQ(perSize[MonsterSizeId::SIZE_20], 68);
  EXPECT_EQ(perSize[MonsterSizeId::SIZE_32], 52);
  // MonsterPlacementTest expects the same twelve SIZE_40 monsters and wants each to be a boss, so
  // this number has to change in both places.
  EXPECT_EQ(perSize[MonsterSizeId::SIZE_40], 12);
  // The other 52 monsters have a fly height of 2 or more.
  EXPECT_EQ(perFly[0], 129);
  // This leaves 32 monsters with a guard ratio above 0.
  EXPECT_EQ(unguarded, 149);
}

// Only GOBLINGUARD and MISTWING block half of all normal damage; nobody blocks more.
TEST(MonsterParamMasterTest, TheTwoHalfGuardMonstersAreTheStrongestGuards) {
  // Collects ids in a set so that the comparison names any additional or missing monster and does
  // not depend on the order of the walk.
  std::set<int32_t> halfGuards;
  for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
    // ZERO needs no special case, as its ratio is 0. The upper limit of 50 comes from the range
    // test, so the two tests together pin these monsters to exactly 50.
    if (row.GetGuardRatio() >= 50) halfGuards.insert(id);
  }
  // The extra parentheses keep the comma between the two ids from splitting the macro argument,
  // because the preprocessor does not treat braces as grouping.
  EXPECT_EQ(halfGuards, (std::set<int32_t>{MonsterId::GOBLINGUARD, MonsterId::MISTWING}));
}

// The English names are capitals and single spaces, the Japanese ones half-width katakana
// (U+FF61..U+FF9F, three UTF-8 bytes each) apart from the latin "UFO".
TEST(MonsterParamMasterTest, NamesUseTheGameAlphabets) {
  for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
    if (id == MonsterId::ZERO) continue;
    SCOPED_TRACE(Label(row));
    const std::string& eng = row.GetName(true);
    EXPECT_FALSE(eng.empty());
    EXPECT_EQ(eng.find("  "), std::string::npos);
    EXPECT_NE(eng.front(), ' ');
    EXPECT_NE(eng.back(), ' ');
    // Digits, hyphens and lower case letters are refused as well, so a new monster name has to do
    // without them.
    for (char c : eng) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << c;
    const std::string& jpn = row.GetName(false);
    // "UFO" is also three bytes long and would pass the length check, but its first byte is not
    // 0xEF, so it has to be left out before the decoding.
    if (jpn == "UFO") continue;
    // The loop reads three bytes per step, so a remainder would take it past the last full
    // character. A failure here ends the whole test and leaves the later rows unchecked.
    ASSERT_EQ(jpn.size() % 3, 0u);
    for (std::size_t i = 0; i < jpn.size(); i += 3) {
      // Plain char may be signed, in which case 0xEF would turn negative and compare unequal to
      // 0xEFu. The cast keeps the byte value in the range 0 to 255.
      const auto b0 = static_cast<unsigned char>(jpn[i]);
      const auto b1 = static_cast<unsigned char>(jpn[i + 1]);
      const auto b2 = static_cast<unsigned char>(jpn[i + 2]);
      // Joins 4, 6 and 6 payload bits into one code point. The character ﾗ is stored as EF BE 97:
      // 0xF000 from the first byte, 0xF80 from the second and 0x17 from the third give U+FF97.
      const uint32_t cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
      // The lead byte needs its own check, because the mask above drops its upper four bits and
      // the code point alone would not reveal a wrong one.
      EXPECT_EQ(b0, 0xEFu);
      EXPECT_GE(cp, 0xFF61u);
      // U+FF9E and U+FF9F, the voicing marks, are characters of their own at the end of this
      // range. ﾗｳﾞｨ therefore counts as four characters and takes twelve bytes.
      EXPECT_LE(cp, 0xFF9Fu);
    }
  }
}

}  // namespace
