/*
 * Checks the weapon and shield parameter tables, and the random draws made from them, against
 * values written out by hand. Sample rows are compared accessor by accessor, while the name lists
 * fix the full enumeration order, both names and the price of each row. Other tests walk the whole
 * tables for digit layout, value ranges and a rise in worth with price, then compare the set of
 * ids drawn with the set that should be reachable. All tests run in one fixture that pins the
 * clock of the shared random generator. The price order proved by the listing tests is what the
 * price band test relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/RandomManager.h"
#include "data/ShieldParamMaster.h"
#include "data/StatusOptionId.h"
#include "data/WeaponParamMaster.h"

namespace {

// Expected accessor results for one weapon, kept as plain numbers so that a fault in the packed
// row format cannot hide in the expectation. Rows are filled by position, and several neighbouring
// fields share a type, so swapping or inserting a field shifts values without a compile error.
struct WeaponRef {
  WeaponId::ID id;
  // pic equals the numeric weapon id in each real row, which the invariant test checks for the
  // whole table; STICK, for example, is id 18 with picture 18.
  int32_t pic, range;
  AttackTypeId::ID type;
  SoundId::ID sound;
  AttackEffectId::ID effect;
  // Two ratios, then the charge, go and back phase times. CLUB reads 150, 0, 3, 3, 6: attack ratio
  // 150, no magic, 3 to charge, 3 to go and 6 to come back.
  int32_t attack, magic, charge, go, back;
  // Slot 0 belongs to FIRE, so an option id is looked up at id minus 1. HEALROD ends in 3 at slot
  // 7, which is a SUCK level of 3.
  int32_t options[8];  // FIRE .. SUCK
  // Positive for real weapons but -50 for ZERO, so code that filters by price alone would accept
  // ZERO for small budgets too.
  int32_t price;
};

// Shield counterpart of WeaponRef, with one guard ratio instead of attack values and phase times.
// The same positional filling and the same option slot order apply.
struct ShieldRef {
  ShieldId::ID id;
  int32_t pic, guard;
  int32_t options[8];
  int32_t price;
};

// Shared by both name lists, so the id is a plain integer rather than a weapon or shield enum. The
// number means nothing without the table it is checked against, which the Master template argument
// of ExpectListedOrder supplies.
struct EquipNameRef {
  int32_t id;
  const char* eng;
  const char* jpn;
  int32_t price;
};

// Reference rows of the weapon table, decoded.
const WeaponRef kWeaponRefs[] = {
    {WeaponId::ZERO, 0, 0, AttackTypeId::SWING, SoundId::SE_ZERO, AttackEffectId::ZERO, 0, 0, 1, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}, -50},
    {WeaponId::STICK, 18, 8, AttackTypeId::SWING, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 0, 1, 3, 3, {0, 0, 0, 0, 0, 0, 0, 0}, 10},
    {WeaponId::CLUB, 1, 8, AttackTypeId::SWING, SoundId::SE_BLOW1, AttackEffectId::BLOW, 150, 0, 3, 3, 6, {0, 0, 0, 0, 0, 0, 0, 0}, 13},
    {WeaponId::CARD, 36, 11, AttackTypeId::THROW, SoundId::SE_SLASH, AttackEffectId::SLASH, 100, 0, 2, 2, 6, {0, 0, 0, 0, 1, 0, 0, 0}, 13},
    {WeaponId::KUNAI, 35, 6, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 80, 0, 1, 2, 2, {0, 0, 0, 0, 1, 0, 0, 0}, 15},
    {WeaponId::DAGGER, 5, 7, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 100, 0, 1, 3, 3, {0, 0, 0, 0, 1, 0, 0, 0}, 19},
    {WeaponId::GLOVE, 9, 5, AttackTypeId::STING, SoundId::SE_BLOW1, AttackEffectId::BLOW, 90, 0, 1, 2, 2, {0, 0, 0, 0, 0, 0, 1, 0}, 20},
    {WeaponId::WAND, 3, 10, AttackTypeId::MAGIC_WAND, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 100, 3, 3, 4, {0, 0, 0, 0, 0, 0, 0, 0}, 20},
    {WeaponId::FRAIL, 15, 10, AttackTypeId::SWING, SoundId::SE_BLOW2, AttackEffectId::IMPACT, 160, 75, 5, 4, 7, {0, 0, 0, 0, 0, 0, 0, 0}, 20},
    {WeaponId::SPEAR, 6, 14, AttackTypeId::THRUST, SoundId::SE_SLASH, AttackEffectId::STING, 140, 0, 2, 3, 7, {0, 0, 0, 0, 0, 0, 0, 0}, 22},
    {WeaponId::PISTOL, 37, 10, AttackTypeId::STING, SoundId::SE_GUN, AttackEffectId::IMPACT, 100, 80, 4, 1, 6, {1, 0, 0, 0, 0, 0, 0, 0}, 23},
    {WeaponId::BLOODDAGGER, 34, 7, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 80, 0, 1, 3, 3, {0, 0, 0, 0, 1, 0, 0, 2}, 23},
    {WeaponId::SYRINGE, 38, 7, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 80, 80, 2, 2, 6, {0, 0, 0, 0, 0, 2, 0, 0}, 24},
    {WeaponId::SABER, 12, 9, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 120, 60, 2, 3, 4, {0, 0, 0, 0, 0, 0, 0, 0}, 26},
    {WeaponId::BLACKSWORD, 33, 10, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 150, 0, 3, 4, 6, {0, 0, 0, 0, 0, 0, 1, 0}, 27},
    {WeaponId::IRONCLAW, 14, 7, AttackTypeId::STING, SoundId::SE_SLASH, AttackEffectId::STING, 120, 0, 1, 3, 4, {0, 0, 0, 0, 1, 0, 0, 0}, 27},
    {WeaponId::MARACAS, 17, 7, AttackTypeId::SWING, SoundId::SE_BLOW1, AttackEffectId::IMPACT, 80, 80, 1, 3, 6, {0, 0, 0, 0, 1, 0, 1, 0}, 27},
    {WeaponId::KATANA, 11, 10, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 130, 0, 1, 3, 4, {0, 0, 0, 0, 0, 0, 0, 0}, 28},
    {WeaponId::LONGSWORD, 2, 11, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 150, 0, 2, 3, 5, {0, 0, 0, 0, 0, 0, 0, 0}, 28},
    {WeaponId::AXE, 10, 9, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 180, 0, 2, 3, 6, {0, 0, 0, 0, 0, 0, 0, 0}, 34},
    {WeaponId::FIREROD, 8, 10, AttackTypeId::MAGIC_WAND, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 130, 4, 4, 5, {2, 0, 0, 0, 0, 0, 0, 0}, 38},
    {WeaponId::STONEROD, 16, 10, AttackTypeId::MAGIC_WAND, SoundId::SE_BLOW2, AttackEffectId::BLOW, 120, 120, 4, 5, 6, {0, 0, 0, 1, 0, 0, 1, 0}, 40},
    {WeaponId::DICE, 32, 11, AttackTypeId::THROW, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 35, 3, 2, 4, {0, 0, 0, 0, 1, 0, 2, 0}, 48},
    {WeaponId::ELEMENTALROD, 31, 10, AttackTypeId::MAGIC_WAND, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 150, 4, 4, 5, {1, 1, 1, 1, 0, 0, 0, 0}, 69},
    {WeaponId::SHURIKEN, 56, 13, AttackTypeId::THROW, SoundId::SE_SLASH, AttackEffectId::SLASH, 140, 50, 3, 2, 4, {0, 0, 0, 0, 2, 0, 0, 0}, 79},
    {WeaponId::FLAMETONGUE, 23, 10, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 160, 140, 3, 3, 6, {2, 0, 0, 0, 0, 0, 0, 0}, 87},
    {WeaponId::HEALROD, 69, 11, AttackTypeId::MAGIC_WAND, SoundId::SE_BLOW1, AttackEffectId::BLOW, 100, 180, 3, 4, 5, {0, 1, 0, 0, 0, 0, 0, 3}, 94},
    {WeaponId::BIGSWORD, 7, 12, AttackTypeId::BIG_SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 280, 0, 4, 3, 7, {0, 0, 0, 0, 0, 0, 1, 0}, 94},
    {WeaponId::STUNGUN, 70, 11, AttackTypeId::STING, SoundId::SE_GUN, AttackEffectId::IMPACT, 80, 150, 4, 1, 3, {0, 0, 2, 0, 0, 0, 2, 0}, 96},
    {WeaponId::PICOHAMMER, 67, 10, AttackTypeId::SWING, SoundId::SE_PICO, AttackEffectId::BLOW, 120, 100, 2, 2, 2, {0, 0, 0, 0, 2, 0, 0, 0}, 109},
    {WeaponId::VENOMSWORD, 44, 11, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 175, 100, 3, 3, 4, {0, 1, 0, 0, 0, 2, 0, 0}, 126},
    {WeaponId::MEGATONHAMMER, 74, 12, AttackTypeId::BIG_SWING, SoundId::SE_BLOW2, AttackEffectId::STUMP, 350, 50, 5, 5, 8, {0, 0, 0, 0, 0, 0, 2, 0}, 144},
    {WeaponId::BLACKROD, 101, 13, AttackTypeId::SWING, SoundId::SE_BLOW1, AttackEffectId::BLOW, 220, 120, 3, 2, 6, {0, 0, 0, 0, 1, 0, 1, 1}, 175},
    {WeaponId::FUMASHURIKEN, 98, 13, AttackTypeId::THROW, SoundId::SE_SLASH, AttackEffectId::SLASH, 200, 50, 2, 1, 3, {0, 0, 0, 0, 2, 0, 0, 0}, 189},
    {WeaponId::EXCALIBUR, 77, 11, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 250, 100, 2, 3, 5, {0, 0, 0, 0, 2, 0, 1, 0}, 197},
    {WeaponId::DEATHSCYTHE, 84, 13, AttackTypeId::SWING, SoundId::SE_SLASH, AttackEffectId::SLASH, 315, 80, 2, 3, 7, {0, 0, 0, 0, 0, 0, 0, 2}, 198},
};

// Every weapon in table order (ascending base price): id, English, Japanese, price.
const EquipNameRef kWeaponNames[] = {
    {WeaponId::STICK, "STICK", "ｷﾉﾎﾞｳ", 10},
    {WeaponId::CLUB, "CLUB", "ｺﾝﾎﾞｳ", 13},
    {WeaponId::CARD, "CARD", "ﾄﾗﾝﾌﾟ", 13},
    {WeaponId::KUNAI, "KUNAI", "ｸﾅｲ", 15},
    {WeaponId::BRANCH, "BRANCH", "ｷﾉｴﾀﾞ", 17},
    {WeaponId::DAGGER, "DAGGER", "ﾀﾞｶﾞｰ", 19},
    {WeaponId::WOODHAMMER, "WOOD HAMMER", "ｳｯﾄﾞﾊﾝﾏｰ", 19},
    {WeaponId::GLOVE, "GLOVE", "ｸﾞﾛｰﾌﾞ", 20},
    {WeaponId::WAND, "WAND", "ﾜﾝﾄﾞ", 20},
    {WeaponId::FRAIL, "FRAIL", "ﾌﾚｲﾙ", 20},
    {WeaponId::SPEAR, "SPEAR", "ｽﾋﾟｱ", 22},
    {WeaponId::PISTOL, "PISTOL", "ﾋﾟｽﾄﾙ", 23},
    {WeaponId::BLOODDAGGER, "BLOOD DAGGER", "ﾌﾞﾗｯﾄﾞﾀﾞｶﾞｰ", 23},
    {WeaponId::SYRINGE, "SYRINGE", "ﾁｭｳｼｬｷ", 24},
    {WeaponId::SABER, "SABER", "ｻｰﾍﾞﾙ", 26},
    {WeaponId::STAFF, "STAFF", "ｽﾀｯﾌ", 27},
    {WeaponId::BLACKSWORD, "BLACK SWORD", "ﾌﾞﾗｯｸｿｰﾄﾞ", 27},
    {WeaponId::IRONCLAW, "IRON CLAW", "ｱｲｱﾝｸﾛｰ", 27},
    {WeaponId::MARACAS, "MARACAS", "ﾏﾗｶｽ", 27},
    {WeaponId::STICKGLOVE, "STICK GLOVE", "ﾎﾞｳﾂｷｸﾞﾛｰﾌﾞ", 28},
    {WeaponId::KATANA, "KATANA", "ｶﾀﾅ", 28},
    {WeaponId::LONGSWORD, "LONG SWORD", "ﾛﾝｸﾞｿｰﾄﾞ", 28},
    {WeaponId::IRONKNUCKLE, "IRON KNUCKLE", "ﾒﾘｹﾝｻｯｸ", 29},
    {WeaponId::BAMBOOSPEAR, "BAMBOO SPEAR", "ﾀｹﾔﾘ", 33},
    {WeaponId::AXE, "AXE", "ｱｯｸｽ", 34},
    {WeaponId::FIREROD, "FIRE ROD", "ﾌｧｲｱﾛｯﾄﾞ", 38},
    {WeaponId::AQUAROD, "AQUA ROD", "ｱｸｱﾛｯﾄﾞ", 40},
    {WeaponId::STONEROD, "STONE ROD", "ｽﾄｰﾝﾛｯﾄﾞ", 40},
    {WeaponId::THUNDERROD, "THUNDER ROD", "ｻﾝﾀﾞｰﾛｯﾄﾞ", 45},
    {WeaponId::DICE, "DICE", "ﾀﾞｲｽ", 48},
    {WeaponId::STONEAXE, "STONE AXE", "ｽﾄｰﾝｱｯｸｽ", 49},
    {WeaponId::BROADSWORD, "BROAD SWORD", "ﾌﾞﾛｰﾄﾞｿｰﾄﾞ", 54},
    {WeaponId::TACHI, "TACHI", "ﾀﾁ", 58},
    {WeaponId::LEAFROD, "LEAF ROD", "ﾘｰﾌﾛｯﾄﾞ", 66},
    {WeaponId::CUTLASS, "CUTLASS", "ｶｯﾄﾗｽ", 68},
    {WeaponId::ELEMENTALROD, "ELEMENTAL ROD", "ｴﾚﾒﾝﾀﾙﾛｯﾄﾞ", 69},
    {WeaponId::SCOOP, "SCOOP", "ｽｺｯﾌﾟ", 69},
    {WeaponId::IRONHAMMER, "IRON HAMMER", "ｱｲｱﾝﾊﾝﾏｰ", 69},
    {WeaponId::SCROLL, "SCROLL", "ﾏｷﾓﾉ", 69},
    {WeaponId::SAW, "SAW", "ﾉｺｷﾞﾘ", 70},
    {WeaponId::FIREJAVELIN, "FIRE JAVELIN", "ﾌｧｲｱｼﾞｬﾍﾞﾘﾝ", 71},
    {WeaponId::ICESPEAR, "ICE SPEAR", "ｱｲｽｽﾋﾟｱ", 72},
    {WeaponId::HEATKNIFE, "HEAT KNIFE", "ﾋｰﾄﾅｲﾌ", 73},
    {WeaponId::BLOODSWORD, "BLOOD SWORD", "ﾌﾞﾗｯﾄﾞｿｰﾄﾞ", 76},
    {WeaponId::PICKEL, "PICKEL", "ﾋﾟｯｹﾙ", 77},
    {WeaponId::SILVERAXE, "SILVER AXE", "ｼﾙﾊﾞｰｱｯｸｽ", 77},
    {WeaponId::BLACKDICE, "BLACK DICE", "ﾌﾞﾗｯｸﾀﾞｲｽ", 77},
    {WeaponId::EARTHNEEDLE, "EARTH NEEDLE", "ｱｰｽﾆｰﾄﾞﾙ", 78},
    {WeaponId::SHURIKEN, "SHURIKEN", "ｼｭﾘｹﾝ", 79},
    {WeaponId::BUTTERFLYEDGE, "BUTTERFLY EDGE", "ﾊﾞﾀﾌﾗｲｴｯｼﾞ", 79},
    {WeaponId::EARTHBLADE, "EARTH BLADE", "ｱｰｽﾌﾞﾚｲﾄﾞ", 82},
    {WeaponId::DRILLLANCE, "DRILL LANCE", "ﾄﾞﾘﾙﾗﾝｽ", 82},
    {WeaponId::CANDY, "CANDY", "ｷｬﾝﾃﾞｨ", 84},
    {WeaponId::MAGICHAND, "MAGIC HAND", "ﾏｼﾞｯｸﾊﾝﾄﾞ", 84},
    {WeaponId::TOOTHBRUSH, "TOOTHBRUSH", "ﾊﾌﾞﾗｼ", 86},
    {WeaponId::FLAMETONGUE, "FLAMETONGUE", "ﾌﾚｲﾑﾀﾝ", 87},
    {WeaponId::LEEK, "LEEK", "ﾈｷﾞ", 87},
    {WeaponId::THUNDERLANCE, "THUNDER LANCE", "ｻﾝﾀﾞｰｼﾞｬﾍﾞﾘﾝ", 89},
    {WeaponId::CHAKRAM, "CHAKRAM", "ﾁｬｸﾗﾑ", 90},
    {WeaponId::ASSASSINKNIFE, "ASSASSIN KNIFE", "ｱｻｼﾝﾀﾞｶﾞｰ", 90},
    {WeaponId::WATERSWORD, "WATER SWORD", "ｳｫｰﾀｰｿｰﾄﾞ", 93},
    {WeaponId::DEFENDER, "DEFENDER", "ﾃﾞｨﾌｪﾝﾀﾞｰ", 93},
    {WeaponId::HEALROD, "HEAL ROD", "ﾋｰﾙﾛｯﾄﾞ", 94},
    {WeaponId::BIGSWORD, "BIG SWORD", "ﾋﾞｯｸﾞｿｰﾄﾞ", 94},
    {WeaponId::SICKLE, "SICKLE", "ｼｯｸﾙ", 96},
    {WeaponId::STUNGUN, "STUN GUN", "ｽﾀﾝｶﾞﾝ", 96},
    {WeaponId::SONICBLADE, "SONIC BLADE", "ｿﾆｯｸﾌﾞﾚｲﾄﾞ", 99},
    {WeaponId::BOUQUET, "BOUQUET", "ﾌﾞｰｹ", 101},
    {WeaponId::RAPIER, "RAPIER", "ﾚｲﾋﾟｱ", 101},
    {WeaponId::RUYIJINGU, "RUYI JINGU", "ﾆｮｲﾎﾞｳ", 102},
    {WeaponId::SHOVEL, "SHOVEL", "ｼｮﾍﾞﾙ", 103},
    {WeaponId::KOTETSU, "KOTETSU", "ｺﾃﾂ", 106},
    {WeaponId::ELECHAMMER, "ELEC HAMMER", "ｴﾚｷﾃﾙﾊﾝﾏｰ", 108},
    {WeaponId::PUMPKINHAMMER, "PUMPKIN HAMMER", "ﾊﾟﾝﾌﾟｷﾝﾊﾝﾏｰ", 109},
    {WeaponId::PICOHAMMER, "PICO HAMMER", "ﾋﾟｺﾋﾟｺﾊﾝﾏｰ", 109},
    {WeaponId::STICKBOM, "STICK BOM", "ｽﾃｨｯｸﾎﾞﾑ", 109},
    {WeaponId::GOLDAXE, "GOLD AXE", "ｺﾞｰﾙﾄﾞｱｯｸｽ", 110},
    {WeaponId::SQUIDSPEAR, "SQUID SPEAR", "ｲｶｽﾋﾟｱ", 112},
    {WeaponId::EXCALIBOO, "EXCALIBOO", "ｴｸｽｶﾘﾌﾞｰ", 113},
    {WeaponId::POLESWORD, "POLE SWORD", "ﾅｷﾞﾅﾀ", 113},
    {WeaponId::EYEBALL, "EYEBALL", "ﾒﾀﾞﾏ", 113},
    {WeaponId::SLIMEBLADE, "SLIME BLADE", "ｽﾗｲﾑﾌﾞﾚｲﾄﾞ", 115},
    {WeaponId::CHEATDICE, "CHEAT DICE", "ｲｶｻﾏﾀﾞｲｽ", 117},
    {WeaponId::LIGHTSABER, "LIGHT SABER", "ﾗｲﾄｾｲﾊﾞｰ", 117},
    {WeaponId::FORK, "FORK", "ﾌｫｰｸ", 118},
    {WeaponId::POISONKNIFE, "POISON KNIFE", "ﾎﾟｲｽﾞﾝﾅｲﾌ", 119},
    {WeaponId::CROSS, "CROSS", "ｸﾛｽ", 121},
    {WeaponId::VENOMSWORD, "VENOM SWORD", "ﾍﾞﾉﾑｿｰﾄﾞ", 126},
    {WeaponId::STUNKNIFE, "STUN KNIFE", "ｽﾀﾝﾅｲﾌ", 127},
    {WeaponId::CACTUSHAMMER, "CACTUS HAMMER", "ｻﾎﾞﾃﾝﾊﾝﾏｰ", 128},
    {WeaponId::HEAVYAXE, "HEAVY AXE", "ﾍｳﾞｨｱｯｸｽ", 130},
    {WeaponId::PARTISAN, "PARTISAN", "ﾊﾟﾙﾁｻﾞﾝ", 133},
    {WeaponId::NEEDLEHAMMER, "NEEDLE HAMMER", "ﾆｰﾄﾞﾙﾊﾝﾏｰ", 133},
    {WeaponId::HALBERD, "HALBERD", "ﾊﾙﾊﾞｰﾄﾞ", 135},
    {WeaponId::DRAGONWING, "DRAGON WING", "ﾄﾞﾗｺﾞﾝｳｨﾝｸﾞ", 140},
    {WeaponId::BUSTERSWORD, "BUSTER SWORD", "ﾊﾞｽﾀｰｿｰﾄﾞ", 143},
    {WeaponId::MEGATONHAMMER, "MEGATON HAMMER", "ﾒｶﾞﾄﾝﾊﾝﾏｰ", 144},
    {WeaponId::LONGINUF, "LONGINUF", "ﾛﾝｷﾞﾇﾌ", 149},
    {WeaponId::DEVILHAMMER, "DEVIL HAMMER", "ﾃﾞﾋﾞﾙﾊﾝﾏｰ", 159},
    {WeaponId::BLACKROD, "BLACK ROD", "ﾌﾞﾗｯｸﾛｯﾄﾞ", 175},
    {WeaponId::FUMASHURIKEN, "FUMA SHURIKEN", "ﾌｳﾏｼｭﾘｹﾝ", 189},
    {WeaponId::EXCALIBUR, "EXCALIBUR", "ｴｸｽｶﾘﾊﾞｰ", 197},
    {WeaponId::DEATHSCYTHE, "DEATH SCYTHE", "ﾃﾞｽｻｲｽﾞ", 198},
};
// Reference rows of the shield table, decoded.
const ShieldRef kShieldRefs[] = {
    {ShieldId::ZERO, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}, -19},
    {ShieldId::BOARD, 16, 100, {0, 0, 0, 0, 0, 0, 0, 0}, 5},
    {ShieldId::POTLID, 1, 100, {0, 0, 0, 0, 1, 0, 0, 0}, 14},
    {ShieldId::NETGUARD, 17, 80, {0, 0, 0, 0, 1, 0, 1, 0}, 15},
    {ShieldId::BLACKWING, 24, 80, {0, 0, 0, 0, 2, 0, 0, 0}, 15},
    {ShieldId::BLACKSHIELD, 20, 125, {0, 0, 0, 0, 0, 0, 1, 0}, 23},
    {ShieldId::STRAWDOLL, 23, 80, {0, 0, 0, 0, 0, 0, 3, 0}, 23},
    {ShieldId::MITT, 6, 80, {0, 0, 0, 0, 2, 0, 1, 0}, 23},
    {ShieldId::LEATHERSHIELD, 8, 100, {0, 0, 0, 0, 2, 0, 0, 0}, 24},
    {ShieldId::SHEATH, 19, 100, {0, 0, 0, 0, 1, 0, 1, 0}, 24},
    {ShieldId::BUCKLER, 5, 100, {0, 0, 0, 0, 2, 0, 0, 0}, 24},
    {ShieldId::WATERSERVER, 26, 100, {0, 2, 0, 0, 0, 0, 0, 0}, 24},
    {ShieldId::LIGHTSHIELD, 7, 110, {0, 0, 0, 0, 2, 0, 0, 0}, 28},
    {ShieldId::SKULLGUARD, 4, 80, {0, 0, 0, 0, 1, 1, 1, 1}, 30},
    {ShieldId::BRONZESHIELD, 9, 150, {0, 0, 0, 0, 1, 0, 0, 0}, 31},
    {ShieldId::CRYSTALGUARD, 21, 100, {0, 1, 1, 0, 1, 0, 0, 0}, 33},
    {ShieldId::RUBBERBALL, 18, 100, {0, 0, 0, 0, 2, 0, 0, 1}, 33},
    {ShieldId::MEATGUARD, 25, 100, {0, 0, 0, 0, 1, 0, 1, 1}, 33},
    {ShieldId::BEERMUG, 15, 80, {0, 0, 0, 0, 2, 1, 2, 1}, 46},
    {ShieldId::HEAVYSHIELD, 10, 200, {0, 0, 0, 0, 0, 0, 1, 0}, 48},
    {ShieldId::METALSHIELD, 56, 200, {0, 0, 1, 0, 0, 0, 0, 0}, 48},
    {ShieldId::IRONSHIELD, 2, 320, {0, 0, 0, 0, 0, 0, 0, 0}, 57},
    {ShieldId::ATOMICSHIELD, 50, 180, {2, 0, 0, 0, 0, 0, 0, 0}, 58},
    {ShieldId::NEEDLESHIELD, 55, 180, {0, 0, 0, 0, 0, 0, 2, 0}, 58},
    {ShieldId::BIGSHIELD, 53, 350, {0, 0, 0, 0, 0, 0, 0, 0}, 65},
    {ShieldId::HEROGUARD, 41, 180, {1, 0, 1, 0, 1, 0, 0, 0}, 76},
    {ShieldId::GIGASHIELD, 54, 400, {0, 0, 0, 0, 0, 0, 0, 0}, 77},
    {ShieldId::DRAGONSHIELD, 27, 200, {2, 0, 0, 0, 0, 0, 1, 0}, 86},
};

// Every shield in table order (ascending base price): id, English, Japanese, price.
const EquipNameRef kShieldNames[] = {
    {ShieldId::BOARD, "BOARD", "ｷﾉｲﾀ", 5},
    {ShieldId::POTLID, "POT LID", "ﾅﾍﾞﾉﾌﾀ", 14},
    {ShieldId::NETGUARD, "NET GUARD", "ﾈｯﾄｶﾞｰﾄﾞ", 15},
    {ShieldId::BLACKWING, "BLACK WING", "ﾌﾞﾗｯｸｳｨﾝｸﾞ", 15},
    {ShieldId::BLACKSHIELD, "BLACK SHIELD", "ﾌﾞﾗｯｸｼｰﾙﾄﾞ", 23},
    {ShieldId::STRAWDOLL, "STRAW DOLL", "ﾜﾗﾆﾝｷﾞｮｳ", 23},
    {ShieldId::MITT, "MITT", "ﾐｯﾄ", 23},
    {ShieldId::LEATHERSHIELD, "LEATHER SHIELD", "ﾚｻﾞｰｼｰﾙﾄﾞ", 24},
    {ShieldId::SHEATH, "SHEATH", "ｻﾔ", 24},
    {ShieldId::BUCKLER, "BUCKLER", "ﾊﾞｯｸﾗｰ", 24},
    {ShieldId::WATERSERVER, "WATER SERVER", "ｳｫｰﾀｰｻｰﾊﾞｰ", 24},
    {ShieldId::WOODSHIELD, "WOOD SHIELD", "ｳｯﾄﾞｼｰﾙﾄﾞ", 28},
    {ShieldId::LIGHTSHIELD, "LIGHT SHIELD", "ﾗｲﾄｼｰﾙﾄﾞ", 28},
    {ShieldId::SKULLGUARD, "SKULL GUARD", "ｽｶﾙｶﾞｰﾄﾞ", 30},
    {ShieldId::BRONZESHIELD, "BRONZE SHIELD", "ﾌﾞﾛﾝｽﾞｼｰﾙﾄﾞ", 31},
    {ShieldId::CHEMICALSHIELD, "CHEMICAL SHIELD", "ｹﾐｶﾙｼｰﾙﾄﾞ", 32},
    {ShieldId::CRYSTALGUARD, "CRYSTAL GUARD", "ｸﾘｽﾀﾙｶﾞｰﾄﾞ", 33},
    {ShieldId::RUBBERBALL, "RUBBER BALL", "ｺﾞﾑﾎﾞｰﾙ", 33},
    {ShieldId::MEATGUARD, "MEAT GUARD", "ｵﾆｸｶﾞｰﾄﾞ", 33},
    {ShieldId::WHITEFEATHER, "WHITE FEATHER", "ﾎﾜｲﾄﾌｪｻﾞｰ", 33},
    {ShieldId::CLAYDOLL, "CLAY DOLL", "ｸﾚｲﾄﾞｰﾙ", 36},
    {ShieldId::FLAMEGUARD, "FLAME GUARD", "ﾌﾚｲﾑｶﾞｰﾄﾞ", 41},
    {ShieldId::LIFEGUARD, "LIFE GUARD", "ﾗｲﾌｶﾞｰﾄﾞ", 44},
    {ShieldId::BEERMUG, "BEER MUG", "ﾋﾞｰﾙｼﾞｮｯｷ", 46},
    {ShieldId::HEAVYSHIELD, "HEAVY SHIELD", "ﾍﾋﾞｰｼｰﾙﾄﾞ", 48},
    {ShieldId::METALSHIELD, "METAL SHIELD", "ﾒﾀﾙｼｰﾙﾄﾞ", 48},
    {ShieldId::STONESHIELD, "STONE SHIELD", "ｽﾄｰﾝｼｰﾙﾄﾞ", 48},
    {ShieldId::EYESHIELD, "EYE SHIELD", "ｱｲｼｰﾙﾄﾞ", 49},
    {ShieldId::LEAFSHIELD, "LEAF SHIELD", "ﾘｰﾌｼｰﾙﾄﾞ", 53},
    {ShieldId::GAUNTLET, "GAUNTLET", "ｶﾞﾝﾄﾚｯﾄ", 54},
    {ShieldId::SEEDSHIELD, "SEED SHIELD", "ｼｰﾄﾞｼｰﾙﾄﾞ", 54},
    {ShieldId::KNIGHTSHIELD, "KNIGHT SHIELD", "ﾅｲﾄｼｰﾙﾄﾞ", 54},
    {ShieldId::SHORTCAKE, "SHORTCAKE", "ｼｮｰﾄｹｰｷ", 54},
    {ShieldId::BANANASHIELD, "BANANA SHIELD", "ﾊﾞﾅﾅｼｰﾙﾄﾞ", 55},
    {ShieldId::IRONSHIELD, "IRON SHIELD", "ｱｲｱﾝｼｰﾙﾄﾞ", 57},
    {ShieldId::SLIMEGUARD, "SLIME GUARD", "ｽﾗｲﾑｶﾞｰﾄﾞ", 58},
    {ShieldId::ATOMICSHIELD, "ATOMIC SHIELD", "ｱﾄﾐｯｸｼｰﾙﾄﾞ", 58},
    {ShieldId::NEEDLESHIELD, "NEEDLE SHIELD", "ﾆｰﾄﾞﾙｼｰﾙﾄﾞ", 58},
    {ShieldId::TIREGUARD, "TIRE GUARD", "ﾀｲﾔｶﾞｰﾄﾞ", 60},
    {ShieldId::BLOODSHIELD, "BLOOD SHIELD", "ﾌﾞﾗｯﾄﾞｼｰﾙﾄﾞ", 60},
    {ShieldId::BEETLESHIELD, "BEETLE SHIELD", "ｶﾌﾞﾄﾑｼｰﾙﾄﾞ", 60},
    {ShieldId::CLOVERGUARD, "CLOVER GUARD", "ｸﾛｰﾊﾞｰｶﾞｰﾄﾞ", 62},
    {ShieldId::FLOWERGUARD, "FLOWER GUARD", "ﾌﾗﾜｰｶﾞｰﾄﾞ", 62},
    {ShieldId::BIGSHIELD, "BIG SHIELD", "ﾋﾞｯｸﾞｼｰﾙﾄﾞ", 65},
    {ShieldId::RIOTSHIELD, "RIOT SHIELD", "ﾗｲｵｯﾄｼｰﾙﾄﾞ", 65},
    {ShieldId::SONICGUARD, "SONIC GUARD", "ｿﾆｯｸｶﾞｰﾄﾞ", 65},
    {ShieldId::BUNNYGUARD, "BUNNY GUARD", "ｳｻｶﾞｰﾄﾞ", 65},
    {ShieldId::ICESHIELD, "ICE SHIELD", "ｱｲｽｼｰﾙﾄﾞ", 65},
    {ShieldId::ELECSHIELD, "ELEC SHIELD", "ｴﾚｷｼｰﾙﾄﾞ", 68},
    {ShieldId::BONESHIELD, "BONE SHIELD", "ﾎﾞｰﾝｼｰﾙﾄﾞ", 70},
    {ShieldId::SNAKESHIELD, "SNAKE SHIELD", "ｽﾈｰｸｼｰﾙﾄﾞ", 74},
    {ShieldId::HEROGUARD, "HERO GUARD", "ﾋｰﾛｰｶﾞｰﾄﾞ", 76},
    {ShieldId::GIGASHIELD, "GIGA SHIELD", "ｷﾞｶﾞｼｰﾙﾄﾞ", 77},
    {ShieldId::HARDSHIELD, "HARD SHIELD", "ﾊｰﾄﾞｼｰﾙﾄﾞ", 81},
    {ShieldId::TURTLESHELL, "TURTLE SHELL", "ｶﾒﾉｺｳﾗ", 86},
    {ShieldId::DRAGONSHIELD, "DRAGON SHIELD", "ﾄﾞﾗｺﾞﾝｼｰﾙﾄﾞ", 86},
};
// The shop draws from the shared generator; a fixed clock makes its seed, and so every draw
// sequence of a test, repeatable.
class EquipmentTableTest : public ::testing::Test {
 protected:
  // Runs before each test, so no test depends on how many draws an earlier one made or on the
  // order in which tests run.
  void SetUp() override {
    RandomManager& random = RandomManager::Instance();
    // The clock must be in place before the first draw, because the seed comes from it. The actual
    // moment is arbitrary; what counts is that it never changes between runs.
    random.SetClock([] { return bf::DateTime{2026, 3, 14, 15, 9, 26}; });
    // Marks the seed for renewal, since the generator is a shared instance that may already have
    // been seeded by earlier tests in the same process.
    random.mSeedResetFlg = true;
  }
  // Undoes the setup on the shared instance: the fixed clock is taken out and the seed is marked
  // for renewal again, so that later tests do not carry on with the sequence started here.
  void TearDown() override {
    RandomManager::Instance().SetClock({});
    RandomManager::Instance().mSeedResetFlg = true;
  }

  // Calls draw count times and returns the distinct ids. Comparing that set with an expected one
  // checks both directions at once: an id that never came up and an id that should not have come
  // up each make the sets differ. Frequencies are lost, so nothing here tests how evenly the ids
  // are spread.
  template <class Draw>
  static std::set<int32_t> DrawIds(Draw draw, int count) {
    std::set<int32_t> seen;
    // Duplicates collapse in the set, so count has to be well above the number of possible ids for
    // full coverage to be expected.
    for (int i = 0; i < count; ++i) seen.insert(draw());
    return seen;
  }
};

// Compares each sampled row with the result of every accessor used below, which proves the
// decoding of the packed numbers and not just their storage. ZERO is among the samples, so its
// special values are covered as well.
TEST_F(EquipmentTableTest, WeaponReferenceRowsDecodeExactly) {
  for (const WeaponRef& ref : kWeaponRefs) {
    const WeaponParamData& row = WeaponParamMaster::GetParam(ref.id);
    // All rows share the same assertion lines, so the trace is what tells which row failed. It
    // ends with the loop body and does not pile up over iterations.
    SCOPED_TRACE(std::to_string(ref.id) + " " + row.mNameEng);
    // Guards the comparisons that follow: an id not found in the table yields the ZERO row, and
    // this line shows that directly instead of leaving a string of puzzling mismatches.
    EXPECT_EQ(row.mWeaponId, ref.id);
    EXPECT_EQ(row.GetPicNo(), ref.pic);
    EXPECT_EQ(row.GetRange(), ref.range);
    EXPECT_EQ(row.GetAttackType(), ref.type);
    EXPECT_EQ(row.GetAttackHitSound(), ref.sound);
    EXPECT_EQ(row.GetAttackHitEffect(), ref.effect);
    EXPECT_EQ(row.GetAttackRatio(), ref.attack);
    EXPECT_EQ(row.GetMagicRatio(), ref.magic);
    EXPECT_EQ(row.GetAttackChargeTime(), ref.charge);
    EXPECT_EQ(row.GetAttackGoTime(), ref.go);
    EXPECT_EQ(row.GetAttackBackTime(), ref.back);
    // The loop depends on the option ids being consecutive, with FIRE as 1 and SUCK as 8; other
    // numbering would read outside the eight reference slots or compare the wrong ones.
    for (int32_t opt = StatusOptionId::FIRE; opt <= StatusOptionId::SUCK; ++opt) {
      EXPECT_EQ(row.GetStatusOptionLevel(opt), ref.options[opt - 1]) << "option " << opt;
    }
    EXPECT_EQ(row.GetPrice(), ref.price);
  }
}

// Same scheme as the weapon test. DRAGONSHIELD, for example, must give picture 27, guard 200,
// level 2 for the first option, level 1 for the seventh and price 86.
TEST_F(EquipmentTableTest, ShieldReferenceRowsDecodeExactly) {
  for (const ShieldRef& ref : kShieldRefs) {
    const ShieldParamData& row = ShieldParamMaster::GetParam(ref.id);
    SCOPED_TRACE(std::to_string(ref.id) + " " + row.mNameEng);
    EXPECT_EQ(row.mShieldId, ref.id);
    EXPECT_EQ(row.GetPicNo(), ref.pic);
    EXPECT_EQ(row.GetGuardRatio(), ref.guard);
    for (int32_t opt = StatusOptionId::FIRE; opt <= StatusOptionId::SUCK; ++opt) {
      EXPECT_EQ(row.GetStatusOptionLevel(opt), ref.options[opt - 1]) << "option " << opt;
    }
    EXPECT_EQ(row.GetPrice(), ref.price);
  }
}

// Enumeration yields ZERO, then every row in the listed (ascending price) order, with its
// names and price.
template <class Master>
void ExpectListedOrder(const EquipNameRef* begin, const EquipNameRef* end, std::size_t rows,
                       int32_t zeroPrice) {
  // Bound by reference, because the address comparisons further down only hold for the rows inside
  // the master's own map and not for a copy.
  const auto& map = Master::GetParamMap();
  // Fatal on purpose: the positional reads below would run past the end of a shorter map. ASSERT
  // macros return from the enclosing function, which therefore has to return void.
  ASSERT_EQ(map.Size(), rows);
  // Gives access by position. The explicit reference return type matters: a plain lambda would
  // return a copy of the entry, and the check that lookups yield this very row would then fail.
  const auto at = [&map](std::size_t i) -> const auto& { return *(map.begin() + static_cast<std::ptrdiff_t>(i)); };
  // The extra 1 is ZERO, which the name lists leave out. For weapons 103 names plus ZERO make 104,
  // so the running index below ends at 103 and stays inside the map.
  ASSERT_EQ(static_cast<std::size_t>(end - begin) + 1, rows);
  EXPECT_EQ(static_cast<int32_t>(at(0).first), 0);
  EXPECT_EQ(at(0).second.GetName(true), "");
  EXPECT_EQ(at(0).second.GetName(false), "");
  EXPECT_EQ(at(0).second.GetPrice(), zeroPrice);
  // Starts at 1 to step over ZERO at position 0, then moves in step with ref.
  std::size_t i = 1;
  for (const EquipNameRef* ref = begin; ref != end; ++ref, ++i) {
    SCOPED_TRACE(ref->eng);
    // Position and id are different things: position 1 holds STICK, whose id is 18.
    const auto& [id, row] = at(i);
    EXPECT_EQ(static_cast<int32_t>(id), ref->id);
    EXPECT_EQ(row.GetName(true), ref->eng);
    EXPECT_EQ(row.GetName(false), ref->jpn);
    EXPECT_EQ(row.GetPrice(), ref->price);
    // Compares addresses, not contents, so lookup by id must return the enumerated row itself.
    EXPECT_EQ(&Master::GetParam(ref->id), &row);
    // The English name is the lookup key. Two rows with the same English name could not both pass,
    // so the check also proves that the names are unique.
    EXPECT_EQ(&Master::GetParamByName(ref->eng), &row);
    // Equal prices are allowed, as with CLUB and CARD at 13. The first real row is compared with
    // ZERO, whose negative price always lies below it.
    EXPECT_GE(row.GetPrice(), at(i - 1).second.GetPrice()) << "price order";
  }
}

TEST_F(EquipmentTableTest, WeaponsAreListedInPriceOrderWithTheirNames) {
  // NUM counts ZERO, so valid weapon ids run from 0 to 103. A new weapon needs this number, the
  // row count below and the name list changed together.
  EXPECT_EQ(WeaponId::NUM, 104);
  ExpectListedOrder<WeaponParamMaster>(std::begin(kWeaponNames), std::end(kWeaponNames), 104, -50);
}

TEST_F(EquipmentTableTest, ShieldsAreListedInPriceOrderWithTheirNames) {
  // Here too ZERO is counted: 56 listed shields plus ZERO give 57.
  EXPECT_EQ(ShieldId::NUM, 57);
  ExpectListedOrder<ShieldParamMaster>(std::begin(kShieldNames), std::end(kShieldNames), 57, -19);
}

// Lookups never fail outright; a caller detects a miss by getting ZERO. Addresses are compared so
// that a different row with equal contents would not pass.
TEST_F(EquipmentTableTest, UnknownIdsAndNamesFallBackToTheZeroRow) {
  const WeaponParamData* zeroWeapon = &WeaponParamMaster::GetParam(WeaponId::ZERO);
  const ShieldParamData* zeroShield = &ShieldParamMaster::GetParam(ShieldId::ZERO);
  // One value just below the valid range and both ends of the integer type, where an unchecked
  // index or an offset calculation would go wrong.
  for (int32_t id : {-1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(&WeaponParamMaster::GetParam(id), zeroWeapon) << id;
    EXPECT_EQ(&ShieldParamMaster::GetParam(id), zeroShield) << id;
  }
  // The first ids past the end, equal to NUM of each table, catch a bound check that is off by
  // one.
  EXPECT_EQ(&WeaponParamMaster::GetParam(104), zeroWeapon);
  EXPECT_EQ(&ShieldParamMaster::GetParam(57), zeroShield);
  // A positive case first, so the misses below cannot pass merely because every name lookup
  // returns ZERO.
  EXPECT_EQ(WeaponParamMaster::GetParamByName("WOOD HAMMER").mWeaponId, WeaponId::WOODHAMMER);
  // Matching is exact: dropping the space or changing the case misses, and the Japanese name of
  // the same weapon is not a key.
  for (const char* name : {"WOODHAMMER", "", "wood hammer", "ｳｯﾄﾞﾊﾝﾏｰ"}) {
    EXPECT_EQ(&WeaponParamMaster::GetParamByName(name), zeroWeapon) << name;
  }
  EXPECT_EQ(ShieldParamMaster::GetParamByName("POT LID").mShieldId, ShieldId::POTLID);
  for (const char* name : {"POTLID", ""}) {
    EXPECT_EQ(&ShieldParamMaster::GetParamByName(name), zeroShield) << name;
  }
}

// Adds up the eight option levels and, on the way, checks that none exceeds 3. Only EXPECT macros
// can be used here, since the fatal ASSERT forms do not compile in a function that returns a
// value. HEALROD has levels 1 and 3, so its sum is 4.
template <class Row>
int32_t OptionLevelSum(const Row& row) {
  int32_t sum = 0;
  for (int32_t opt = StatusOptionId::FIRE; opt <= StatusOptionId::SUCK; ++opt) {
    const int32_t level = row.GetStatusOptionLevel(opt);
    EXPECT_LE(level, 3) << row.mNameEng << " option " << opt;
    sum += level;
  }
  return sum;
}

// Walks the complete table, so rows without a reference entry are covered too. Extremes, the count
// of weapons without magic and the use of sounds are gathered in one pass and compared after the
// loop; changing a single row can therefore shift one of those totals.
TEST_F(EquipmentTableTest, EveryWeaponKeepsTheTableInvariants) {
  std::map<int32_t, std::set<int32_t>> bySound;
  int32_t withoutMagic = 0;
  // Each low starts at the largest integer and each high at the smallest, so the first real row
  // replaces both. An empty walk would leave them there and fail the final comparisons.
  int32_t lowAttack = INT32_MAX, highAttack = INT32_MIN, lowMagic = INT32_MAX, highMagic = INT32_MIN;
  int32_t lowRange = INT32_MAX, highRange = INT32_MIN, lowPhase = INT32_MAX, highPhase = INT32_MIN;
  for (const auto& [id, row] : WeaponParamMaster::GetParamMap()) {
    // Each packed number must have ten decimal digits with a leading 1. That digit keeps the zeros
    // behind it in place, so the fields stay at fixed positions, and values starting with 1 still
    // fit a signed 32-bit integer.
    EXPECT_EQ(row.mPicRangeTypeSoundEffect / 1000000000, 1) << row.mNameEng;
    EXPECT_EQ(row.mAttackMagicChargeGoBack / 1000000000, 1) << row.mNameEng;
    EXPECT_EQ(row.mOptionLevels / 1000000000, 1) << row.mNameEng;
    // The leading 1 and eight option levels use nine digits, which leaves the last one unused and
    // required to be 0.
    EXPECT_EQ(row.mOptionLevels % 10, 0) << row.mNameEng;
    EXPECT_EQ(row.mWeaponId, id);
    // Called only for its check of the level limit; the sum is not needed here.
    OptionLevelSum(row);
    // The layout checks above also hold for ZERO, but the rest would not: its price of -50 fails
    // the price check, its attack ratio of 0 would become the minimum, and its sound and missing
    // magic would be counted.
    if (id == WeaponId::ZERO) continue;
    SCOPED_TRACE(row.mNameEng);
    EXPECT_EQ(row.GetPicNo(), static_cast<int32_t>(id));
    // The range checks on type and effect rely on the order of the enum values, so a new value
    // outside these ends is rejected until the bounds are widened.
    EXPECT_GE(row.GetAttackType(), AttackTypeId::SWING);
    EXPECT_LE(row.GetAttackType(), AttackTypeId::THROW);
    EXPECT_GE(row.GetAttackHitEffect(), AttackEffectId::SLASH);
    EXPECT_LE(row.GetAttackHitEffect(), AttackEffectId::STUMP);
    bySound[row.GetAttackHitSound()].insert(id);
    if (row.GetMagicRatio() == 0) ++withoutMagic;
    EXPECT_GT(row.GetPrice(), 0);
    lowAttack = std::min(lowAttack, row.GetAttackRatio());
    highAttack = std::max(highAttack, row.GetAttackRatio());
    lowMagic = std::min(lowMagic, row.GetMagicRatio());
    highMagic = std::max(highMagic, row.GetMagicRatio());
    lowRange = std::min(lowRange, row.GetRange());
    highRange = std::max(highRange, row.GetRange());
    // The three phases share one pair of extremes, so the limits 1 and 9 apply to charge, go and
    // back alike. No phase of a real weapon may take zero time.
    for (int32_t phase : {row.GetAttackChargeTime(), row.GetAttackGoTime(), row.GetAttackBackTime()}) {
      lowPhase = std::min(lowPhase, phase);
      highPhase = std::max(highPhase, phase);
    }
  }
  // Exact extremes rather than loose limits: 80 is reached by KUNAI, for example, so raising or
  // lowering the outermost rows calls for an update here.
  EXPECT_EQ(lowAttack, 80);
  EXPECT_EQ(highAttack, 360);
  EXPECT_EQ(lowMagic, 0);
  EXPECT_EQ(highMagic, 180);
  EXPECT_EQ(lowRange, 5);
  EXPECT_EQ(highRange, 16);
  EXPECT_EQ(lowPhase, 1);
  EXPECT_EQ(highPhase, 9);
  EXPECT_EQ(withoutMagic, 32);
  std::set<int32_t> sounds;
  // The keys are collected before the lookups by sound below, because indexing a std::map with an
  // absent key inserts it and would add a sound no weapon uses.
  for (const auto& entry : bySound) sounds.insert(entry.first);
  EXPECT_EQ(sounds, (std::set<int32_t>{SoundId::SE_SLASH, SoundId::SE_BLOW1, SoundId::SE_BLOW2,
                                        SoundId::SE_GUN, SoundId::SE_PICO}));
  EXPECT_EQ(bySound[SoundId::SE_GUN], (std::set<int32_t>{WeaponId::PISTOL, WeaponId::STUNGUN}));
  EXPECT_EQ(bySound[SoundId::SE_PICO], (std::set<int32_t>{WeaponId::PICOHAMMER}));
}

// The shield version needs fewer checks, as picture and guard share one packed number whose last
// three digits must be zero.
TEST_F(EquipmentTableTest, EveryShieldKeepsTheTableInvariants) {
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (const auto& [id, row] : ShieldParamMaster::GetParamMap()) {
    EXPECT_EQ(row.mPicGuard / 1000000000, 1) << row.mNameEng;
    EXPECT_EQ(row.mPicGuard % 1000, 0) << row.mNameEng << " reserved digits";
    EXPECT_EQ(row.mOptionLevels / 1000000000, 1) << row.mNameEng;
    EXPECT_EQ(row.mOptionLevels % 10, 0) << row.mNameEng;
    EXPECT_EQ(row.mShieldId, id);
    OptionLevelSum(row);
    // ZERO passes the layout checks but has guard 0 and price -19, which would spoil the minimum
    // and the price check.
    if (id == ShieldId::ZERO) continue;
    EXPECT_EQ(row.GetPicNo(), static_cast<int32_t>(id)) << row.mNameEng;
    EXPECT_GT(row.GetPrice(), 0) << row.mNameEng;
    low = std::min(low, row.GetGuardRatio());
    high = std::max(high, row.GetGuardRatio());
  }
  // The lower end is shared by several shields, such as NETGUARD and MITT; GIGASHIELD sets the
  // upper end.
  EXPECT_EQ(low, 80);
  EXPECT_EQ(high, 400);
}

// Dearer goods serve better: split each table (ZERO aside) into four price bands; the mean worth
// of a band, ratios plus a share for every option level, rises from band to band.
template <class Master, class Worth>
void ExpectWorthRisesWithPrice(Worth worth) {
  // Filled in map order, which is ascending price, so bands are slices by position and rows of
  // equal price may fall into neighbouring bands.
  std::vector<double> values;
  for (const auto& [id, row] : Master::GetParamMap()) {
    if (static_cast<int32_t>(id) != 0) values.push_back(worth(row));
  }
  // With 0 as the starting value, the first band only has to have a positive mean.
  double previous = 0;
  for (std::size_t band = 0; band < 4; ++band) {
    // Multiplying before dividing spreads the remainder and loses no row: 103 weapons are cut at
    // 0, 25, 51, 77 and 103. At least four rows are needed, otherwise a band would be empty and
    // its mean would divide by zero.
    const std::size_t first = band * values.size() / 4, last = (band + 1) * values.size() / 4;
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += values[i];
    const double mean = sum / static_cast<double>(last - first);
    // The rise must exceed ten percent per band, so a flat or barely growing table fails. Single
    // rows may still be worth less than cheaper ones.
    EXPECT_GT(mean, previous * 1.1) << "price band " << band;
    previous = mean;
  }
}

TEST_F(EquipmentTableTest, DearerEquipmentIsWorthMoreOnAverage) {
  // Magic counts half and each option level 20. HEALROD gives 100 + 90 + 80 = 270. Dividing by 2.0
  // keeps halves: FRAIL gives 160 + 37.5 = 197.5.
  ExpectWorthRisesWithPrice<WeaponParamMaster>([](const WeaponParamData& row) {
    return row.GetAttackRatio() + row.GetMagicRatio() / 2.0 + 20.0 * OptionLevelSum(row);
  });
  // A level weighs 50 here, against guard ratios of 80 to 400. DRAGONSHIELD has three levels in
  // all and comes to 200 + 150 = 350.
  ExpectWorthRisesWithPrice<ShieldParamMaster>([](const ShieldParamData& row) {
    return row.GetGuardRatio() + 50.0 * OptionLevelSum(row);
  });
}

// For a budget, the shop draws every row it affords (ZERO aside) and nothing else.
TEST_F(EquipmentTableTest, RandomWeaponByCoinDrawsExactlyTheAffordableRows) {
  const auto& map = WeaponParamMaster::GetParamMap();
  // Budgets sit on and beside price steps. At 27 the weapons costing 28 must stay out and at 28
  // they come in; 197 leaves out only DEATHSCYTHE at 198, and the last value affords everything.
  for (int32_t coin : {10, 13, 27, 28, 69, 197, 198, 100000}) {
    SCOPED_TRACE(coin);
    std::set<int32_t> affordable;
    for (const auto& [id, row] : map) {
      // The price must not exceed the budget, equality included. ZERO has to be excluded by id,
      // because its negative price fits each of these budgets.
      if (id != WeaponId::ZERO && row.GetPrice() <= coin) affordable.insert(id);
    }
    // Scales with the set, giving 200 draws per expected row on average, so that a reachable row
    // is very unlikely to be left out. For 10 coins that is 200 draws of STICK, for the full table
    // 20600.
    const int draws = static_cast<int>(affordable.size()) * 200;
    EXPECT_EQ(DrawIds([coin] { return WeaponParamMaster::GetRandomParamByCoin(coin).mWeaponId; }, draws),
              affordable);
  }
  // The same rule with the expected ids spelled out, so the test does not rest solely on a set
  // computed from the table's own prices.
  EXPECT_EQ(DrawIds([] { return WeaponParamMaster::GetRandomParamByCoin(13).mWeaponId; }, 300),
            (std::set<int32_t>{WeaponId::STICK, WeaponId::CLUB, WeaponId::CARD}));
}

TEST_F(EquipmentTableTest, RandomShieldByCoinDrawsExactlyTheAffordableRows) {
  const auto& map = ShieldParamMaster::GetParamMap();
  // 5 affords just BOARD, and the step from 85 to 86 adds TURTLESHELL and DRAGONSHIELD, the two
  // dearest shields.
  for (int32_t coin : {5, 15, 23, 85, 86, 100000}) {
    SCOPED_TRACE(coin);
    std::set<int32_t> affordable;
    for (const auto& [id, row] : map) {
      // As with weapons, ZERO would pass the price comparison at -19 and is kept out by id.
      if (id != ShieldId::ZERO && row.GetPrice() <= coin) affordable.insert(id);
    }
    const int draws = static_cast<int>(affordable.size()) * 200;
    EXPECT_EQ(DrawIds([coin] { return ShieldParamMaster::GetRandomParamByCoin(coin).mShieldId; }, draws),
              affordable);
  }
}

// Not even the cheapest row is affordable: that row comes anyway, never ZERO.
TEST_F(EquipmentTableTest, ABudgetBelowTheCheapestRowStillGetsTheCheapestRow) {
  // 9 is one below the price of STICK. 9, 0 and -1 still lie above ZERO's price of -50, so a draw
  // filtering by price alone would return ZERO; INT32_MIN lies below every price in the table.
  for (int32_t coin : {9, 0, -1, INT32_MIN}) {
    EXPECT_EQ(DrawIds([coin] { return WeaponParamMaster::GetRandomParamByCoin(coin).mWeaponId; }, 50),
              (std::set<int32_t>{WeaponId::STICK})) << coin;
  }
  // BOARD costs 5, so 4 is the highest budget that affords no shield.
  for (int32_t coin : {4, 0, -1}) {
    EXPECT_EQ(DrawIds([coin] { return ShieldParamMaster::GetRandomParamByCoin(coin).mShieldId; }, 50),
              (std::set<int32_t>{ShieldId::BOARD})) << coin;
  }
}

// These draws come from the id types directly and ignore prices and budgets. Set equality demands
// that each id from 1 to NUM - 1 turns up and that neither 0 nor NUM ever does.
TEST_F(EquipmentTableTest, RandomIdsCoverEveryItemButZero) {
  std::set<int32_t> allWeapons, allShields;
  for (int32_t id = 1; id < WeaponId::NUM; ++id) allWeapons.insert(id);
  for (int32_t id = 1; id < ShieldId::NUM; ++id) allShields.insert(id);
  // 20000 draws over 103 weapon ids are about 194 each if spread evenly, and about 357 for each of
  // the 56 shield ids, enough to make a missing id very unlikely.
  EXPECT_EQ(DrawIds([] { return WeaponId::GetRandomId(); }, 20000), allWeapons);
  EXPECT_EQ(DrawIds([] { return ShieldId::GetRandomId(); }, 20000), allShields);
}

}  // namespace
