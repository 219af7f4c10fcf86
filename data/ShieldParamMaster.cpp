// The shield table. Columns (digit groups as separated):
//   picture/guard    1 PPP GGG 000
//   options          1 F W E A M P S S 0 (fire water elec earth move poison stun suck)
//   base price
#include "data/ShieldParamMaster.h"

#include <cstddef>

#include "data/PriceOrderedDraw.h"

namespace {

// The literal form of a table row, kept to plain numbers and pointers so that the table is a
// simple initialiser list; BuildMap turns each row into a ShieldParamData with its own strings.
// The names must not be null, because std::string can't be built from a null pointer. The quote
// marks inside the numbers only separate digits and don't change the value.
struct ShieldRow {
  ShieldId::ID id;
  const char* nameEng;
  const char* nameJpn;
  // KNIGHTSHIELD's 1'030'230'000 means picture 30 and guard 230 %. The picture is expected to
  // equal the shield id, so a new row needs both to match.
  int32_t picGuard;
  // One digit per option, so a level can't exceed 9 without spilling into its neighbour.
  // SNAKESHIELD's 1'0'0'0'0'0'2'1'0'0 is poison 2 and stun 1.
  int32_t optionLevels;
  // From the second row on, prices may repeat but must not fall. The draw stops at the first row
  // above the budget, so a dear row placed too early would hide the affordable ones behind it.
  // ZERO's price is never compared, because that search starts at position 1.
  int32_t price;
};

// Insertion order is ascending base price; the shop draws rows by their position.
// clang-format off
const ShieldRow kShieldRows[] = {
    {ShieldId::ZERO, "", "", 1'000'000'000, 1'0'0'0'0'0'0'0'0'0, -19},
    {ShieldId::BOARD, "BOARD", "ｷﾉｲﾀ", 1'016'100'000, 1'0'0'0'0'0'0'0'0'0, 5},
    {ShieldId::POTLID, "POT LID", "ﾅﾍﾞﾉﾌﾀ", 1'001'100'000, 1'0'0'0'0'1'0'0'0'0, 14},
    {ShieldId::NETGUARD, "NET GUARD", "ﾈｯﾄｶﾞｰﾄﾞ", 1'017'080'000, 1'0'0'0'0'1'0'1'0'0, 15},
    {ShieldId::BLACKWING, "BLACK WING", "ﾌﾞﾗｯｸｳｨﾝｸﾞ", 1'024'080'000, 1'0'0'0'0'2'0'0'0'0, 15},
    {ShieldId::BLACKSHIELD, "BLACK SHIELD", "ﾌﾞﾗｯｸｼｰﾙﾄﾞ", 1'020'125'000, 1'0'0'0'0'0'0'1'0'0, 23},
    {ShieldId::STRAWDOLL, "STRAW DOLL", "ﾜﾗﾆﾝｷﾞｮｳ", 1'023'080'000, 1'0'0'0'0'0'0'3'0'0, 23},
    {ShieldId::MITT, "MITT", "ﾐｯﾄ", 1'006'080'000, 1'0'0'0'0'2'0'1'0'0, 23},
    {ShieldId::LEATHERSHIELD, "LEATHER SHIELD", "ﾚｻﾞｰｼｰﾙﾄﾞ", 1'008'100'000, 1'0'0'0'0'2'0'0'0'0, 24},
    {ShieldId::SHEATH, "SHEATH", "ｻﾔ", 1'019'100'000, 1'0'0'0'0'1'0'1'0'0, 24},
    {ShieldId::BUCKLER, "BUCKLER", "ﾊﾞｯｸﾗｰ", 1'005'100'000, 1'0'0'0'0'2'0'0'0'0, 24},
    {ShieldId::WATERSERVER, "WATER SERVER", "ｳｫｰﾀｰｻｰﾊﾞｰ", 1'026'100'000, 1'0'2'0'0'0'0'0'0'0, 24},
    {ShieldId::WOODSHIELD, "WOOD SHIELD", "ｳｯﾄﾞｼｰﾙﾄﾞ", 1'003'130'000, 1'0'0'0'0'1'0'0'0'0, 28},
    {ShieldId::LIGHTSHIELD, "LIGHT SHIELD", "ﾗｲﾄｼｰﾙﾄﾞ", 1'007'110'000, 1'0'0'0'0'2'0'0'0'0, 28},
    {ShieldId::SKULLGUARD, "SKULL GUARD", "ｽｶﾙｶﾞｰﾄﾞ", 1'004'080'000, 1'0'0'0'0'1'1'1'1'0, 30},
    {ShieldId::BRONZESHIELD, "BRONZE SHIELD", "ﾌﾞﾛﾝｽﾞｼｰﾙﾄﾞ", 1'009'150'000, 1'0'0'0'0'1'0'0'0'0, 31},
    {ShieldId::CHEMICALSHIELD, "CHEMICAL SHIELD", "ｹﾐｶﾙｼｰﾙﾄﾞ", 1'014'080'000, 1'0'0'0'0'0'1'0'1'0, 32},
    {ShieldId::CRYSTALGUARD, "CRYSTAL GUARD", "ｸﾘｽﾀﾙｶﾞｰﾄﾞ", 1'021'100'000, 1'0'1'1'0'1'0'0'0'0, 33},
    {ShieldId::RUBBERBALL, "RUBBER BALL", "ｺﾞﾑﾎﾞｰﾙ", 1'018'100'000, 1'0'0'0'0'2'0'0'1'0, 33},
    {ShieldId::MEATGUARD, "MEAT GUARD", "ｵﾆｸｶﾞｰﾄﾞ", 1'025'100'000, 1'0'0'0'0'1'0'1'1'0, 33},
    {ShieldId::WHITEFEATHER, "WHITE FEATHER", "ﾎﾜｲﾄﾌｪｻﾞｰ", 1'033'080'000, 1'0'0'0'0'3'0'0'0'0, 33},
    {ShieldId::CLAYDOLL, "CLAY DOLL", "ｸﾚｲﾄﾞｰﾙ", 1'022'095'000, 1'0'0'0'1'0'0'1'0'0, 36},
    {ShieldId::FLAMEGUARD, "FLAME GUARD", "ﾌﾚｲﾑｶﾞｰﾄﾞ", 1'035'115'000, 1'2'0'0'0'0'0'0'0'0, 41},
    {ShieldId::LIFEGUARD, "LIFE GUARD", "ﾗｲﾌｶﾞｰﾄﾞ", 1'039'125'000, 1'0'0'0'0'0'0'0'2'0, 44},
    {ShieldId::BEERMUG, "BEER MUG", "ﾋﾞｰﾙｼﾞｮｯｷ", 1'015'080'000, 1'0'0'0'0'2'1'2'1'0, 46},
    {ShieldId::HEAVYSHIELD, "HEAVY SHIELD", "ﾍﾋﾞｰｼｰﾙﾄﾞ", 1'010'200'000, 1'0'0'0'0'0'0'1'0'0, 48},
    {ShieldId::METALSHIELD, "METAL SHIELD", "ﾒﾀﾙｼｰﾙﾄﾞ", 1'056'200'000, 1'0'0'1'0'0'0'0'0'0, 48},
    {ShieldId::STONESHIELD, "STONE SHIELD", "ｽﾄｰﾝｼｰﾙﾄﾞ", 1'011'205'000, 1'0'0'0'1'0'0'0'0'0, 48},
    {ShieldId::EYESHIELD, "EYE SHIELD", "ｱｲｼｰﾙﾄﾞ", 1'042'145'000, 1'0'0'0'0'0'0'2'0'0, 49},
    {ShieldId::LEAFSHIELD, "LEAF SHIELD", "ﾘｰﾌｼｰﾙﾄﾞ", 1'044'160'000, 1'0'0'0'1'0'1'0'0'0, 53},
    {ShieldId::GAUNTLET, "GAUNTLET", "ｶﾞﾝﾄﾚｯﾄ", 1'012'230'000, 1'0'0'0'0'0'0'1'0'0, 54},
    {ShieldId::SEEDSHIELD, "SEED SHIELD", "ｼｰﾄﾞｼｰﾙﾄﾞ", 1'037'165'000, 1'0'0'0'2'0'0'0'0'0, 54},
    {ShieldId::KNIGHTSHIELD, "KNIGHT SHIELD", "ﾅｲﾄｼｰﾙﾄﾞ", 1'030'230'000, 1'0'0'0'0'1'0'0'0'0, 54},
    {ShieldId::SHORTCAKE, "SHORTCAKE", "ｼｮｰﾄｹｰｷ", 1'028'100'000, 1'0'0'0'0'1'0'0'2'0, 54},
    {ShieldId::BANANASHIELD, "BANANA SHIELD", "ﾊﾞﾅﾅｼｰﾙﾄﾞ", 1'052'105'000, 1'0'0'0'0'2'0'1'0'0, 55},
    {ShieldId::IRONSHIELD, "IRON SHIELD", "ｱｲｱﾝｼｰﾙﾄﾞ", 1'002'320'000, 1'0'0'0'0'0'0'0'0'0, 57},
    {ShieldId::SLIMEGUARD, "SLIME GUARD", "ｽﾗｲﾑｶﾞｰﾄﾞ", 1'034'115'000, 1'0'1'0'0'0'0'1'1'0, 58},
    {ShieldId::ATOMICSHIELD, "ATOMIC SHIELD", "ｱﾄﾐｯｸｼｰﾙﾄﾞ", 1'050'180'000, 1'2'0'0'0'0'0'0'0'0, 58},
    {ShieldId::NEEDLESHIELD, "NEEDLE SHIELD", "ﾆｰﾄﾞﾙｼｰﾙﾄﾞ", 1'055'180'000, 1'0'0'0'0'0'0'2'0'0, 58},
    {ShieldId::TIREGUARD, "TIRE GUARD", "ﾀｲﾔｶﾞｰﾄﾞ", 1'051'190'000, 1'0'0'0'0'2'0'0'0'0, 60},
    {ShieldId::BLOODSHIELD, "BLOOD SHIELD", "ﾌﾞﾗｯﾄﾞｼｰﾙﾄﾞ", 1'013'190'000, 1'0'0'0'0'0'0'0'2'0, 60},
    {ShieldId::BEETLESHIELD, "BEETLE SHIELD", "ｶﾌﾞﾄﾑｼｰﾙﾄﾞ", 1'048'190'000, 1'0'0'0'1'0'0'1'0'0, 60},
    {ShieldId::CLOVERGUARD, "CLOVER GUARD", "ｸﾛｰﾊﾞｰｶﾞｰﾄﾞ", 1'047'130'000, 1'0'0'0'1'1'0'0'1'0, 62},
    {ShieldId::FLOWERGUARD, "FLOWER GUARD", "ﾌﾗﾜｰｶﾞｰﾄﾞ", 1'049'130'000, 1'0'0'0'1'0'1'0'1'0, 62},
    {ShieldId::BIGSHIELD, "BIG SHIELD", "ﾋﾞｯｸﾞｼｰﾙﾄﾞ", 1'053'350'000, 1'0'0'0'0'0'0'0'0'0, 65},
    {ShieldId::RIOTSHIELD, "RIOT SHIELD", "ﾗｲｵｯﾄｼｰﾙﾄﾞ", 1'029'205'000, 1'0'0'0'0'0'0'2'0'0, 65},
    {ShieldId::SONICGUARD, "SONIC GUARD", "ｿﾆｯｸｶﾞｰﾄﾞ", 1'032'140'000, 1'0'0'0'0'3'0'0'0'0, 65},
    {ShieldId::BUNNYGUARD, "BUNNY GUARD", "ｳｻｶﾞｰﾄﾞ", 1'040'140'000, 1'0'0'0'0'2'0'0'1'0, 65},
    {ShieldId::ICESHIELD, "ICE SHIELD", "ｱｲｽｼｰﾙﾄﾞ", 1'036'205'000, 1'0'2'0'0'0'0'0'0'0, 65},
    {ShieldId::ELECSHIELD, "ELEC SHIELD", "ｴﾚｷｼｰﾙﾄﾞ", 1'038'220'000, 1'0'0'2'0'0'0'0'0'0, 68},
    {ShieldId::BONESHIELD, "BONE SHIELD", "ﾎﾞｰﾝｼｰﾙﾄﾞ", 1'031'225'000, 1'0'0'0'0'0'1'0'1'0, 70},
    {ShieldId::SNAKESHIELD, "SNAKE SHIELD", "ｽﾈｰｸｼｰﾙﾄﾞ", 1'046'175'000, 1'0'0'0'0'0'2'1'0'0, 74},
    {ShieldId::HEROGUARD, "HERO GUARD", "ﾋｰﾛｰｶﾞｰﾄﾞ", 1'041'180'000, 1'1'0'1'0'1'0'0'0'0, 76},
    {ShieldId::GIGASHIELD, "GIGA SHIELD", "ｷﾞｶﾞｼｰﾙﾄﾞ", 1'054'400'000, 1'0'0'0'0'0'0'0'0'0, 77},
    {ShieldId::HARDSHIELD, "HARD SHIELD", "ﾊｰﾄﾞｼｰﾙﾄﾞ", 1'043'335'000, 1'0'0'0'0'0'0'1'0'0, 81},
    {ShieldId::TURTLESHELL, "TURTLE SHELL", "ｶﾒﾉｺｳﾗ", 1'045'350'000, 1'0'1'0'0'0'0'0'0'0, 86},
    {ShieldId::DRAGONSHIELD, "DRAGON SHIELD", "ﾄﾞﾗｺﾞﾝｼｰﾙﾄﾞ", 1'027'200'000, 1'2'0'0'0'0'0'1'0'0, 86},
};
// clang-format on

ShieldParamMaster::ParamMap BuildMap() {
  ShieldParamMaster::ParamMap map;
  // Inserting in array order gives each shield the same position in the map as in kShieldRows. The
  // draw by position depends on this, and so do the fallbacks that take the first entry as the
  // ZERO row.
  for (const ShieldRow& row : kShieldRows) {
    map.Insert(row.id, ShieldParamData(row.id, row.nameEng, row.nameJpn, row.picGuard,
                                    row.optionLevels, row.price));
  }
  return map;
}

}  // namespace

const ShieldParamMaster::ParamMap& ShieldParamMaster::GetParamMap() {
  // Built on the first call and const from then on, so callers may keep references to its rows.
  static const ParamMap map = BuildMap();
  return map;
}

const ShieldParamData& ShieldParamMaster::GetParam(int32_t id) {
  const ParamMap& map = GetParamMap();
  const ShieldParamData* row = map.Find(static_cast<ShieldId::ID>(id));
  // The first entry serves as the fallback without another lookup, so ZERO has to remain the first
  // row of kShieldRows.
  return row != nullptr ? *row : map.begin()->second;
}

const ShieldParamData& ShieldParamMaster::GetParamByName(std::string_view nameEng) {
  const ParamMap& map = GetParamMap();
  // Binding by reference matters: the row returned below must be the map's own element, as a copy
  // made for the loop would be gone once the function returns.
  for (const auto& [id, row] : map) {
    // A linear search, since the map is keyed by id. The match is exact in case and spacing: "POT
    // LID" finds its shield, "POTLID" doesn't. ZERO is skipped here and reached only as the
    // fallback.
    if (id != ShieldId::ZERO && row.mNameEng == nameEng) {
      return row;
    }
  }
  return map.begin()->second;
}

// With 15 coins the affordable rows are BOARD at 5, POTLID at 14, and NETGUARD and BLACKWING at
// 15; BLACKSHIELD at 23 ends the search, so each of the four has a chance of one in four. With 4
// coins BOARD still comes, so a caller can't take the result as affordable and has to compare the
// price itself. From 86 coins up every shield except ZERO is in the draw. The comparison uses the
// base price, without any discount.
const ShieldParamData& ShieldParamMaster::GetRandomParamByCoin(int32_t coin) {
  // Shields ask for a pending reseed first; weapons draw straight away.
  return DrawAffordableRow(GetParamMap(), coin, true);
}
