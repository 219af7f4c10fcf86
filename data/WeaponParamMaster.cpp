// The weapon table. Columns (digit groups as separated):
//   picture/range/type/sound/effect   1 PPP RR T SS E   (type: AttackTypeId, sound: SoundId,
//                                                       effect: AttackEffectId)
//   attack/magic/charge/go/back       1 AAA MMM C G B
//   options                           1 F W E A M P S S 0 (fire water elec earth move poison stun suck)
//   base price
#include "data/WeaponParamMaster.h"

#include <cstddef>

#include "data/PriceOrderedDraw.h"

namespace {

// Plain source form of a weapon, from which BuildMap makes the WeaponParamData that callers see.
// It holds only numbers and pointers to literals, so kWeaponRows is ready before any constructor
// of a global runs, and the table can be asked for even during static initialization.
struct WeaponRow {
  // The key of the row in the map and the value GetParam searches for. The ZERO row has to stay
  // first in kWeaponRows, because the lookups return the map's first row when they find nothing.
  WeaponId::ID id;
  // Also the search key of GetParamByName, so it should differ from row to row: of two rows with
  // one name, only the earlier, cheaper one could be found. Renaming a weapon here changes which
  // text that lookup accepts.
  const char* nameEng;
  const char* nameJpn;
  // Each group must keep its full width, with leading zeros. STICK's reach is written 08; as a
  // bare 8 the number would be 1'018'8'0'11'3 = 101880113, which still compiles but reads as
  // picture 101 and reach 88. The marker digit in front also keeps a group such as 018 from
  // opening the literal, where a leading 0 would make it octal. As an example, STUN GUN's
  // 1'070'11'2'38'4 is picture 70, reach 11, type 2, sound 38 (SE_GUN) and effect 4.
  int32_t picRangeTypeSoundEffect;
  // The ratios have three digits, so GLOVE's 90 per cent is written 090. Each of the three times
  // has one digit and can't go above 9, which BUSTER SWORD reaches: 1'360'000'5'4'9 is attack 360,
  // magic 0, wind-up 5, strike 4 and return 9. The ZERO row has both ratios 0 but times of 1, the
  // same values a default-constructed WeaponParamData has.
  int32_t attackMagicChargeGoBack;
  // One digit per option, so a level can't go above 9. HEAL ROD's 1'0'1'0'0'0'0'0'3'0 means water
  // 1 and blood sucking 3; BLACK DICE's 1'0'0'0'0'0'0'2'1'0 means stun 2 and blood sucking 1. The
  // last digit belongs to no option and stays 0.
  int32_t optionLevels;
  // The sort key of kWeaponRows, kept in order by hand: nothing here sorts or checks it. A new
  // weapon at 30 belongs between IRON KNUCKLE (29) and BAMBOO SPEAR (33). Equal prices may stand
  // side by side, as CLUB and CARD do at 13. The -50 of the ZERO row fits the ascending order in
  // front of the cheapest weapon, STICK at 10.
  int32_t price;
};

// Insertion order is ascending base price; the shop draws rows by their position.
// clang-format off
const WeaponRow kWeaponRows[] = {
    {WeaponId::ZERO, "", "", 1'000'00'0'00'0, 1'000'000'1'1'1, 1'0'0'0'0'0'0'0'0'0, -50},
    {WeaponId::STICK, "STICK", "ｷﾉﾎﾞｳ", 1'018'08'0'11'3, 1'100'000'1'3'3, 1'0'0'0'0'0'0'0'0'0, 10},
    {WeaponId::CLUB, "CLUB", "ｺﾝﾎﾞｳ", 1'001'08'0'11'3, 1'150'000'3'3'6, 1'0'0'0'0'0'0'0'0'0, 13},
    {WeaponId::CARD, "CARD", "ﾄﾗﾝﾌﾟ", 1'036'11'5'03'1, 1'100'000'2'2'6, 1'0'0'0'0'1'0'0'0'0, 13},
    {WeaponId::KUNAI, "KUNAI", "ｸﾅｲ", 1'035'06'2'03'2, 1'080'000'1'2'2, 1'0'0'0'0'1'0'0'0'0, 15},
    {WeaponId::BRANCH, "BRANCH", "ｷﾉｴﾀﾞ", 1'019'08'0'11'3, 1'095'000'2'3'5, 1'0'0'0'0'0'0'0'0'0, 17},
    {WeaponId::DAGGER, "DAGGER", "ﾀﾞｶﾞｰ", 1'005'07'2'03'2, 1'100'000'1'3'3, 1'0'0'0'0'1'0'0'0'0, 19},
    {WeaponId::WOODHAMMER, "WOOD HAMMER", "ｳｯﾄﾞﾊﾝﾏｰ", 1'085'09'0'12'4, 1'130'000'3'3'6, 1'0'0'0'0'0'0'0'0'0, 19},
    {WeaponId::GLOVE, "GLOVE", "ｸﾞﾛｰﾌﾞ", 1'009'05'2'11'3, 1'090'000'1'2'2, 1'0'0'0'0'0'0'1'0'0, 20},
    {WeaponId::WAND, "WAND", "ﾜﾝﾄﾞ", 1'003'10'4'11'3, 1'100'100'3'3'4, 1'0'0'0'0'0'0'0'0'0, 20},
    {WeaponId::FRAIL, "FRAIL", "ﾌﾚｲﾙ", 1'015'10'0'12'4, 1'160'075'5'4'7, 1'0'0'0'0'0'0'0'0'0, 20},
    {WeaponId::SPEAR, "SPEAR", "ｽﾋﾟｱ", 1'006'14'3'03'2, 1'140'000'2'3'7, 1'0'0'0'0'0'0'0'0'0, 22},
    {WeaponId::PISTOL, "PISTOL", "ﾋﾟｽﾄﾙ", 1'037'10'2'38'4, 1'100'080'4'1'6, 1'1'0'0'0'0'0'0'0'0, 23},
    {WeaponId::BLOODDAGGER, "BLOOD DAGGER", "ﾌﾞﾗｯﾄﾞﾀﾞｶﾞｰ", 1'034'07'2'03'2, 1'080'000'1'3'3, 1'0'0'0'0'1'0'0'2'0, 23},
    {WeaponId::SYRINGE, "SYRINGE", "ﾁｭｳｼｬｷ", 1'038'07'2'03'2, 1'080'080'2'2'6, 1'0'0'0'0'0'2'0'0'0, 24},
    {WeaponId::SABER, "SABER", "ｻｰﾍﾞﾙ", 1'012'09'2'03'2, 1'120'060'2'3'4, 1'0'0'0'0'0'0'0'0'0, 26},
    {WeaponId::STAFF, "STAFF", "ｽﾀｯﾌ", 1'103'10'4'11'3, 1'105'120'4'4'5, 1'0'0'0'0'0'0'0'0'0, 27},
    {WeaponId::BLACKSWORD, "BLACK SWORD", "ﾌﾞﾗｯｸｿｰﾄﾞ", 1'033'10'0'03'1, 1'150'000'3'4'6, 1'0'0'0'0'0'0'1'0'0, 27},
    {WeaponId::IRONCLAW, "IRON CLAW", "ｱｲｱﾝｸﾛｰ", 1'014'07'2'03'2, 1'120'000'1'3'4, 1'0'0'0'0'1'0'0'0'0, 27},
    {WeaponId::MARACAS, "MARACAS", "ﾏﾗｶｽ", 1'017'07'0'11'4, 1'080'080'1'3'6, 1'0'0'0'0'1'0'1'0'0, 27},
    {WeaponId::STICKGLOVE, "STICK GLOVE", "ﾎﾞｳﾂｷｸﾞﾛｰﾌﾞ", 1'073'05'2'11'3, 1'090'030'1'2'2, 1'0'0'0'0'1'0'0'0'0, 28},
    {WeaponId::KATANA, "KATANA", "ｶﾀﾅ", 1'011'10'0'03'1, 1'130'000'1'3'4, 1'0'0'0'0'0'0'0'0'0, 28},
    {WeaponId::LONGSWORD, "LONG SWORD", "ﾛﾝｸﾞｿｰﾄﾞ", 1'002'11'0'03'1, 1'150'000'2'3'5, 1'0'0'0'0'0'0'0'0'0, 28},
    {WeaponId::IRONKNUCKLE, "IRON KNUCKLE", "ﾒﾘｹﾝｻｯｸ", 1'093'05'2'11'3, 1'100'000'1'2'2, 1'0'0'0'0'0'0'1'0'0, 29},
    {WeaponId::BAMBOOSPEAR, "BAMBOO SPEAR", "ﾀｹﾔﾘ", 1'094'14'3'03'2, 1'135'000'2'3'7, 1'0'0'0'0'0'0'0'0'0, 33},
    {WeaponId::AXE, "AXE", "ｱｯｸｽ", 1'010'09'0'03'1, 1'180'000'2'3'6, 1'0'0'0'0'0'0'0'0'0, 34},
    {WeaponId::FIREROD, "FIRE ROD", "ﾌｧｲｱﾛｯﾄﾞ", 1'008'10'4'11'3, 1'100'130'4'4'5, 1'2'0'0'0'0'0'0'0'0, 38},
    {WeaponId::AQUAROD, "AQUA ROD", "ｱｸｱﾛｯﾄﾞ", 1'021'10'4'11'3, 1'105'110'4'4'5, 1'0'2'0'0'0'0'0'0'0, 40},
    {WeaponId::STONEROD, "STONE ROD", "ｽﾄｰﾝﾛｯﾄﾞ", 1'016'10'4'12'3, 1'120'120'4'5'6, 1'0'0'0'1'0'0'1'0'0, 40},
    {WeaponId::THUNDERROD, "THUNDER ROD", "ｻﾝﾀﾞｰﾛｯﾄﾞ", 1'022'10'4'11'3, 1'105'115'4'4'5, 1'0'0'2'0'0'0'0'0'0, 45},
    {WeaponId::DICE, "DICE", "ﾀﾞｲｽ", 1'032'11'5'11'3, 1'100'035'3'2'4, 1'0'0'0'0'1'0'2'0'0, 48},
    {WeaponId::STONEAXE, "STONE AXE", "ｽﾄｰﾝｱｯｸｽ", 1'088'09'0'03'1, 1'160'000'2'3'6, 1'0'0'0'0'0'0'1'0'0, 49},
    {WeaponId::BROADSWORD, "BROAD SWORD", "ﾌﾞﾛｰﾄﾞｿｰﾄﾞ", 1'080'11'0'03'1, 1'160'000'2'3'5, 1'0'0'0'0'0'0'0'0'0, 54},
    {WeaponId::TACHI, "TACHI", "ﾀﾁ", 1'079'10'0'03'1, 1'150'000'1'3'4, 1'0'0'0'0'1'0'0'0'0, 58},
    {WeaponId::LEAFROD, "LEAF ROD", "ﾘｰﾌﾛｯﾄﾞ", 1'040'10'4'11'3, 1'110'130'4'4'5, 1'0'0'0'1'0'1'0'0'0, 66},
    {WeaponId::CUTLASS, "CUTLASS", "ｶｯﾄﾗｽ", 1'081'11'0'03'1, 1'170'000'2'3'5, 1'0'0'0'0'1'0'0'0'0, 68},
    {WeaponId::ELEMENTALROD, "ELEMENTAL ROD", "ｴﾚﾒﾝﾀﾙﾛｯﾄﾞ", 1'031'10'4'11'3, 1'100'150'4'4'5, 1'1'1'1'1'0'0'0'0'0, 69},
    {WeaponId::SCOOP, "SCOOP", "ｽｺｯﾌﾟ", 1'045'09'0'11'3, 1'160'000'2'3'5, 1'0'0'0'1'0'0'0'0'0, 69},
    {WeaponId::IRONHAMMER, "IRON HAMMER", "ｱｲｱﾝﾊﾝﾏｰ", 1'004'09'0'12'4, 1'190'000'3'3'6, 1'0'0'0'0'0'0'1'0'0, 69},
    {WeaponId::SCROLL, "SCROLL", "ﾏｷﾓﾉ", 1'068'11'5'11'3, 1'105'075'3'2'4, 1'1'0'0'0'1'0'0'0'0, 69},
    {WeaponId::SAW, "SAW", "ﾉｺｷﾞﾘ", 1'076'11'0'03'1, 1'170'000'2'3'5, 1'0'0'0'0'0'0'0'1'0, 70},
    {WeaponId::FIREJAVELIN, "FIRE JAVELIN", "ﾌｧｲｱｼﾞｬﾍﾞﾘﾝ", 1'027'14'3'03'2, 1'145'075'2'3'7, 1'2'0'0'0'0'0'0'0'0, 71},
    {WeaponId::ICESPEAR, "ICE SPEAR", "ｱｲｽｽﾋﾟｱ", 1'028'14'3'03'2, 1'145'075'2'3'7, 1'0'2'0'0'0'0'0'0'0, 72},
    {WeaponId::HEATKNIFE, "HEAT KNIFE", "ﾋｰﾄﾅｲﾌ", 1'062'07'2'03'2, 1'100'075'1'3'3, 1'2'0'0'0'1'0'0'0'0, 73},
    {WeaponId::BLOODSWORD, "BLOOD SWORD", "ﾌﾞﾗｯﾄﾞｿｰﾄﾞ", 1'013'11'0'03'1, 1'160'045'2'3'5, 1'0'0'0'0'0'0'0'2'0, 76},
    {WeaponId::PICKEL, "PICKEL", "ﾋﾟｯｹﾙ", 1'042'09'0'03'1, 1'200'000'2'3'6, 1'0'0'0'1'0'0'0'0'0, 77},
    {WeaponId::SILVERAXE, "SILVER AXE", "ｼﾙﾊﾞｰｱｯｸｽ", 1'089'09'0'03'1, 1'210'000'2'3'6, 1'0'0'0'0'0'0'0'0'0, 77},
    {WeaponId::BLACKDICE, "BLACK DICE", "ﾌﾞﾗｯｸﾀﾞｲｽ", 1'099'11'5'11'3, 1'115'045'3'2'4, 1'0'0'0'0'0'0'2'1'0, 77},
    {WeaponId::EARTHNEEDLE, "EARTH NEEDLE", "ｱｰｽﾆｰﾄﾞﾙ", 1'029'14'3'03'2, 1'150'080'2'3'7, 1'0'0'0'2'0'0'0'0'0, 78},
    {WeaponId::SHURIKEN, "SHURIKEN", "ｼｭﾘｹﾝ", 1'056'13'5'03'1, 1'140'050'3'2'4, 1'0'0'0'0'2'0'0'0'0, 79},
    {WeaponId::BUTTERFLYEDGE, "BUTTERFLY EDGE", "ﾊﾞﾀﾌﾗｲｴｯｼﾞ", 1'092'07'2'03'2, 1'115'045'1'3'3, 1'0'0'0'0'2'1'0'0'0, 79},
    {WeaponId::EARTHBLADE, "EARTH BLADE", "ｱｰｽﾌﾞﾚｲﾄﾞ", 1'025'11'0'03'1, 1'160'080'2'3'5, 1'0'0'0'2'0'0'0'0'0, 82},
    {WeaponId::DRILLLANCE, "DRILL LANCE", "ﾄﾞﾘﾙﾗﾝｽ", 1'102'13'3'12'4, 1'180'045'2'3'7, 1'0'0'0'0'0'0'1'0'0, 82},
    {WeaponId::CANDY, "CANDY", "ｷｬﾝﾃﾞｨ", 1'039'08'0'11'4, 1'150'080'2'3'5, 1'0'0'0'0'1'0'0'1'0, 84},
    {WeaponId::MAGICHAND, "MAGIC HAND", "ﾏｼﾞｯｸﾊﾝﾄﾞ", 1'096'08'2'11'3, 1'115'120'1'2'2, 1'0'0'0'0'1'0'1'0'0, 84},
    {WeaponId::TOOTHBRUSH, "TOOTHBRUSH", "ﾊﾌﾞﾗｼ", 1'059'07'0'11'2, 1'150'050'2'3'5, 1'0'1'0'0'2'0'0'0'0, 86},
    {WeaponId::FLAMETONGUE, "FLAMETONGUE", "ﾌﾚｲﾑﾀﾝ", 1'023'10'0'03'1, 1'160'140'3'3'6, 1'2'0'0'0'0'0'0'0'0, 87},
    {WeaponId::LEEK, "LEEK", "ﾈｷﾞ", 1'066'09'0'11'3, 1'165'050'2'3'5, 1'0'0'0'0'0'1'0'1'0, 87},
    {WeaponId::THUNDERLANCE, "THUNDER LANCE", "ｻﾝﾀﾞｰｼﾞｬﾍﾞﾘﾝ", 1'030'14'3'03'2, 1'165'085'2'3'7, 1'0'0'2'0'0'0'0'0'0, 89},
    {WeaponId::CHAKRAM, "CHAKRAM", "ﾁｬｸﾗﾑ", 1'043'13'5'03'1, 1'155'050'3'2'4, 1'0'0'0'0'2'0'0'0'0, 90},
    {WeaponId::ASSASSINKNIFE, "ASSASSIN KNIFE", "ｱｻｼﾝﾀﾞｶﾞｰ", 1'020'07'2'03'2, 1'115'050'1'3'3, 1'0'0'0'0'2'2'0'0'0, 90},
    {WeaponId::WATERSWORD, "WATER SWORD", "ｳｫｰﾀｰｿｰﾄﾞ", 1'024'11'0'03'1, 1'170'085'2'3'5, 1'0'2'0'0'0'0'0'0'0, 93},
    {WeaponId::DEFENDER, "DEFENDER", "ﾃﾞｨﾌｪﾝﾀﾞｰ", 1'082'11'0'03'1, 1'180'050'2'3'5, 1'0'0'0'0'0'0'2'0'0, 93},
    {WeaponId::HEALROD, "HEAL ROD", "ﾋｰﾙﾛｯﾄﾞ", 1'069'11'4'11'3, 1'100'180'3'4'5, 1'0'1'0'0'0'0'0'3'0, 94},
    {WeaponId::BIGSWORD, "BIG SWORD", "ﾋﾞｯｸﾞｿｰﾄﾞ", 1'007'12'1'03'1, 1'280'000'4'3'7, 1'0'0'0'0'0'0'1'0'0, 94},
    {WeaponId::SICKLE, "SICKLE", "ｼｯｸﾙ", 1'083'12'0'03'1, 1'195'050'2'3'7, 1'0'0'0'0'0'1'0'1'0, 96},
    {WeaponId::STUNGUN, "STUN GUN", "ｽﾀﾝｶﾞﾝ", 1'070'11'2'38'4, 1'080'150'4'1'3, 1'0'0'2'0'0'0'2'0'0, 96},
    {WeaponId::SONICBLADE, "SONIC BLADE", "ｿﾆｯｸﾌﾞﾚｲﾄﾞ", 1'052'11'0'03'1, 1'180'050'1'2'3, 1'0'0'0'0'3'0'0'0'0, 99},
    {WeaponId::BOUQUET, "BOUQUET", "ﾌﾞｰｹ", 1'071'10'4'11'3, 1'115'150'4'4'5, 1'0'0'0'1'0'0'0'2'0, 101},
    {WeaponId::RAPIER, "RAPIER", "ﾚｲﾋﾟｱ", 1'065'09'2'03'2, 1'160'055'1'2'3, 1'0'0'0'0'2'0'0'0'0, 101},
    {WeaponId::RUYIJINGU, "RUYI JINGU", "ﾆｮｲﾎﾞｳ", 1'048'15'3'03'2, 1'190'055'2'3'5, 1'0'0'0'0'1'0'1'0'0, 102},
    {WeaponId::SHOVEL, "SHOVEL", "ｼｮﾍﾞﾙ", 1'046'10'0'11'3, 1'195'000'2'3'5, 1'0'0'0'2'0'0'0'0'0, 103},
    {WeaponId::KOTETSU, "KOTETSU", "ｺﾃﾂ", 1'064'10'0'03'1, 1'215'000'1'3'4, 1'0'0'0'0'0'0'0'0'0, 106},
    {WeaponId::ELECHAMMER, "ELEC HAMMER", "ｴﾚｷﾃﾙﾊﾝﾏｰ", 1'053'09'0'12'4, 1'215'095'3'3'6, 1'0'0'2'0'0'0'0'0'0, 108},
    {WeaponId::PUMPKINHAMMER, "PUMPKIN HAMMER", "ﾊﾟﾝﾌﾟｷﾝﾊﾝﾏｰ", 1'055'09'0'12'4, 1'225'055'3'3'6, 1'1'0'0'0'0'0'1'0'0, 109},
    {WeaponId::PICOHAMMER, "PICO HAMMER", "ﾋﾟｺﾋﾟｺﾊﾝﾏｰ", 1'067'10'0'39'3, 1'120'100'2'2'2, 1'0'0'0'0'2'0'0'0'0, 109},
    {WeaponId::STICKBOM, "STICK BOM", "ｽﾃｨｯｸﾎﾞﾑ", 1'054'11'5'12'4, 1'135'095'3'2'4, 1'2'0'0'0'0'0'1'0'0, 109},
    {WeaponId::GOLDAXE, "GOLD AXE", "ｺﾞｰﾙﾄﾞｱｯｸｽ", 1'090'09'0'03'1, 1'245'055'2'3'6, 1'0'0'0'0'0'0'0'0'0, 110},
    {WeaponId::SQUIDSPEAR, "SQUID SPEAR", "ｲｶｽﾋﾟｱ", 1'095'14'3'03'2, 1'195'055'2'3'7, 1'0'2'0'0'0'1'0'0'0, 112},
    {WeaponId::EXCALIBOO, "EXCALIBOO", "ｴｸｽｶﾘﾌﾞｰ", 1'078'11'0'03'1, 1'195'055'2'3'5, 1'0'0'0'0'1'0'1'1'0, 113},
    {WeaponId::POLESWORD, "POLE SWORD", "ﾅｷﾞﾅﾀ", 1'041'14'3'03'2, 1'215'055'2'3'7, 1'0'0'0'0'1'0'0'0'0, 113},
    {WeaponId::EYEBALL, "EYEBALL", "ﾒﾀﾞﾏ", 1'097'11'5'12'4, 1'135'145'3'2'4, 1'0'0'0'0'0'0'2'0'0, 113},
    {WeaponId::SLIMEBLADE, "SLIME BLADE", "ｽﾗｲﾑﾌﾞﾚｲﾄﾞ", 1'063'11'0'03'1, 1'190'100'2'3'5, 1'0'1'0'0'0'0'1'1'0, 115},
    {WeaponId::CHEATDICE, "CHEAT DICE", "ｲｶｻﾏﾀﾞｲｽ", 1'100'11'5'11'3, 1'135'100'3'2'4, 1'0'0'0'0'1'0'2'1'0, 117},
    {WeaponId::LIGHTSABER, "LIGHT SABER", "ﾗｲﾄｾｲﾊﾞｰ", 1'026'11'0'03'1, 1'190'100'2'3'5, 1'0'0'2'0'1'0'0'0'0, 117},
    {WeaponId::FORK, "FORK", "ﾌｫｰｸ", 1'050'13'3'03'2, 1'210'060'2'3'7, 1'0'0'0'0'0'1'0'1'0, 118},
    {WeaponId::POISONKNIFE, "POISON KNIFE", "ﾎﾟｲｽﾞﾝﾅｲﾌ", 1'061'07'2'03'2, 1'155'060'1'3'3, 1'0'0'0'0'0'3'0'0'0, 119},
    {WeaponId::CROSS, "CROSS", "ｸﾛｽ", 1'072'10'4'11'3, 1'120'170'4'4'5, 1'0'1'1'0'0'0'0'1'0, 121},
    {WeaponId::VENOMSWORD, "VENOM SWORD", "ﾍﾞﾉﾑｿｰﾄﾞ", 1'044'11'0'03'1, 1'175'100'3'3'4, 1'0'1'0'0'0'2'0'0'0, 126},
    {WeaponId::STUNKNIFE, "STUN KNIFE", "ｽﾀﾝﾅｲﾌ", 1'060'07'2'03'2, 1'155'060'1'3'3, 1'0'0'1'0'0'0'3'0'0, 127},
    {WeaponId::CACTUSHAMMER, "CACTUS HAMMER", "ｻﾎﾞﾃﾝﾊﾝﾏｰ", 1'057'09'0'12'2, 1'240'060'3'3'6, 1'0'0'0'1'0'2'0'0'0, 128},
    {WeaponId::HEAVYAXE, "HEAVY AXE", "ﾍｳﾞｨｱｯｸｽ", 1'091'11'1'03'1, 1'310'000'4'5'9, 1'0'0'0'0'0'0'1'0'0, 130},
    {WeaponId::PARTISAN, "PARTISAN", "ﾊﾟﾙﾁｻﾞﾝ", 1'047'14'3'03'2, 1'240'065'2'3'7, 1'0'0'0'0'0'0'1'0'0, 133},
    {WeaponId::NEEDLEHAMMER, "NEEDLE HAMMER", "ﾆｰﾄﾞﾙﾊﾝﾏｰ", 1'087'12'1'12'2, 1'295'065'5'5'8, 1'0'0'0'0'0'2'0'0'0, 133},
    {WeaponId::HALBERD, "HALBERD", "ﾊﾙﾊﾞｰﾄﾞ", 1'049'14'3'03'2, 1'245'000'2'3'7, 1'0'0'0'0'0'0'2'0'0, 135},
    {WeaponId::DRAGONWING, "DRAGON WING", "ﾄﾞﾗｺﾞﾝｳｨﾝｸﾞ", 1'058'11'0'03'1, 1'220'110'2'3'5, 1'2'0'0'0'1'0'0'0'0, 140},
    {WeaponId::BUSTERSWORD, "BUSTER SWORD", "ﾊﾞｽﾀｰｿｰﾄﾞ", 1'075'12'1'03'1, 1'360'000'5'4'9, 1'0'0'0'0'0'0'0'0'0, 143},
    {WeaponId::MEGATONHAMMER, "MEGATON HAMMER", "ﾒｶﾞﾄﾝﾊﾝﾏｰ", 1'074'12'1'12'5, 1'350'050'5'5'8, 1'0'0'0'0'0'0'2'0'0, 144},
    {WeaponId::LONGINUF, "LONGINUF", "ﾛﾝｷﾞﾇﾌ", 1'051'16'3'03'2, 1'250'070'2'3'7, 1'0'0'0'0'1'0'0'1'0, 149},
    {WeaponId::DEVILHAMMER, "DEVIL HAMMER", "ﾃﾞﾋﾞﾙﾊﾝﾏｰ", 1'086'12'1'12'5, 1'315'120'5'5'8, 1'0'0'0'0'0'0'1'2'0, 159},
    {WeaponId::BLACKROD, "BLACK ROD", "ﾌﾞﾗｯｸﾛｯﾄﾞ", 1'101'13'0'11'3, 1'220'120'3'2'6, 1'0'0'0'0'1'0'1'1'0, 175},
    {WeaponId::FUMASHURIKEN, "FUMA SHURIKEN", "ﾌｳﾏｼｭﾘｹﾝ", 1'098'13'5'03'1, 1'200'050'2'1'3, 1'0'0'0'0'2'0'0'0'0, 189},
    {WeaponId::EXCALIBUR, "EXCALIBUR", "ｴｸｽｶﾘﾊﾞｰ", 1'077'11'0'03'1, 1'250'100'2'3'5, 1'0'0'0'0'2'0'1'0'0, 197},
    {WeaponId::DEATHSCYTHE, "DEATH SCYTHE", "ﾃﾞｽｻｲｽﾞ", 1'084'13'0'03'1, 1'315'080'2'3'7, 1'0'0'0'0'0'0'0'2'0, 198},
};
// clang-format on

WeaponParamMaster::ParamMap BuildMap() {
  // Runs once, as the initializer of the static in GetParamMap; calling it elsewhere would build a
  // second, separate table.
  WeaponParamMaster::ParamMap map;
  // Walking the array from the front carries its order over to the map, which enumerates in
  // insertion order. Both the price order and the place of ZERO at begin() come from this loop.
  for (const WeaponRow& row : kWeaponRows) {
    // The last four arguments are all int32_t, so swapping two of them would compile without
    // complaint and only show up as wrong pictures, ratios or prices. The names are copied from
    // the literals into strings owned by the row.
    map.Insert(row.id, WeaponParamData(row.id, row.nameEng, row.nameJpn, row.picRangeTypeSoundEffect,
                                    row.attackMagicChargeGoBack, row.optionLevels, row.price));
  }
  return map;
}

}  // namespace

// The other three lookups all go through here, so they share one table and whichever is called
// first pays for building it.
const WeaponParamMaster::ParamMap& WeaponParamMaster::GetParamMap() {
  // A function static is initialized exactly once, even when several threads arrive together. It
  // lives until the program ends, which is what lets the lookups return references to its rows;
  // with a local map those references would dangle.
  static const ParamMap map = BuildMap();
  return map;
}

// Takes a plain number, so ids from outside the enum can be passed. The result is a usable row in
// every case, and a caller that must tell a miss from a hit can compare mWeaponId with ZERO.
const WeaponParamData& WeaponParamMaster::GetParam(int32_t id) {
  const ParamMap& map = GetParamMap();
  // The cast checks nothing; a number that no row uses comes back from Find as a null pointer.
  const WeaponParamData* row = map.Find(static_cast<WeaponId::ID>(id));
  // begin() is the ZERO row because BuildMap inserts it first. If another row were moved to the
  // top of the table, an unknown id would quietly turn into that weapon.
  return row != nullptr ? *row : map.begin()->second;
}

// Searches row by row from the cheapest weapon up, since the map is keyed by id and not by name.
// The comparison is exact in case and spacing: LONG SWORD finds the weapon, while Long Sword and
// LONGSWORD give the ZERO row.
const WeaponParamData& WeaponParamMaster::GetParamByName(std::string_view nameEng) {
  const ParamMap& map = GetParamMap();
  // Binding by reference matters here: row is then the element inside the static table and may be
  // returned. With a plain auto it would be a copy that dies with the loop.
  for (const auto& [id, row] : map) {
    // The id test leaves the fallback row out of the search, so a match found here is a real
    // weapon.
    if (id != WeaponId::ZERO && row.mNameEng == nameEng) {
      return row;
    }
  }
  // The same fallback as in GetParam, and it depends on ZERO being first in the same way.
  return map.begin()->second;
}

// Passes the whole table and the budget to DrawAffordableRow, so the rows must already be in price
// order. By base price, five weapons cost 18 or less: STICK, CLUB, CARD, KUNAI and BRANCH. The
// shared static table is passed and not a local copy, because the result is a reference that has
// to outlive this call.
const WeaponParamData& WeaponParamMaster::GetRandomParamByCoin(int32_t coin) {
  // Unlike shields, weapons draw without a reseed check.
  return DrawAffordableRow(GetParamMap(), coin, false);
}
