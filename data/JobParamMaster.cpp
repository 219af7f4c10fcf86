/*
 * Holds the job table as packed literals and serves its rows by id. The first call of GetParamMap
 * builds the map, and later calls share it, so the references handed out stay valid while the
 * program runs. GetParam looks a row up there and falls back to the ZERO row, which therefore has
 * to stay in the table.
 */
#include "data/JobParamMaster.h"

namespace {

JobParamMaster::ParamMap BuildParamMap() {
  JobParamMaster::ParamMap map;
  // In KNIGHT's row 1002002009 reads as picture 2, weapon 2 and shield 9, and 1016442230 as tune 0
  // and HP ratio 16, which makes 160 maximum HP. The leading 1 keeps each number at ten digits, so
  // zeros in the first columns hold their place; a literal that began with 0 would be read as
  // octal. It also keeps the numbers below 2000000000, within int32_t.
  const JobParamData rows[] = {
      JobParamData{JobId::ZERO, "MIX", "ﾐｯｸｽ", 1000000000, 1014333330, 1000000000, "0", "0"},
      JobParamData{JobId::KNIGHT, "KNIGHT", "ﾅｲﾄ", 1002002009, 1016442230, 1000010000, "ＥＸＰ　ＵＰ", "かくとくＥＸＰアップ"},
      JobParamData{JobId::MONK, "MONK", "ﾓﾝｸ", 1004009006, 1120451410, 1000010000, "ＨＰ　ＲＥＣＯＶＥＲＹ　ＯＮ　ＬＥＶＥＬ　ＵＰ", "レベルアップでＨＰをすこしかいふく"},
      JobParamData{JobId::SUCCUBUS, "SUCCUBUS", "ｻｷｭﾊﾞｽ", 1026008004, 1210115440, 1000010010, "ＭＯＮＳＴＥＲＳ　ＬＯＶＥ　ＹＯＵ", "ペットかくとくりつアップ"},
      JobParamData{JobId::THIEF, "THIEF", "ｼｰﾌ", 1008005008, 1313222540, 1000020000, "ＩＮＣＲＥＡＳＥＤ　ＤＲＯＰ　ＣＯＩＮ", "ドロップコインアップ"},
      JobParamData{JobId::GAMBLER, "GAMBLER", "ｷﾞｬﾝﾌﾞﾗｰ", 1010032015, 1412222360, 1000010000, "ＲＡＮＤＯＭＬＹ　ＥＮＨＡＮＣＥ　ＣＲＩＴＩＣＡＬ", "クリティカルダメージにランダムボーナス"},
      JobParamData{JobId::GLADIATOR, "GLADIATOR", "ｸﾞﾗﾃﾞｨｴｰﾀｰ", 1012010009, 1118551220, 1000000100, "ＤＥＣ　ＷＥＡＰＯＮ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "ぶきのたいきゅうりょくアップ"},
      JobParamData{JobId::GUARDIAN, "GUARDIAN", "ｶﾞｰﾃﾞｨｱﾝ", 1018006010, 1417462120, 1000000100, "ＤＥＣ　ＳＨＩＥＬＤ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "たてのたいきゅうりょくアップ"},
      JobParamData{JobId::WIZARD, "WIZARD", "ｳｨｻﾞｰﾄﾞ", 1006003021, 1210126240, 1100100000, "ＤＥＣ　ＭＡＧＩＣ　ＲＡＴＥ　ＲＥＤＵＣＴＩＯＮ", "まほうエネルギーせつやく"},
      JobParamData{JobId::NINJA, "NINJA", "ﾆﾝｼﾞｬ", 1032035017, 1113422520, 1000030000, "ＡＴＫ　ＷＩＴＨ　ＳＰＤ　ＷＨＥＮ　ＥＶＡＤＥＤ", "はんげきしながらかいひ(ＳＰＤ)"},
      JobParamData{JobId::BUNNYGIRL, "BUNNYGIRL", "ﾊﾞﾆｰｶﾞｰﾙ", 1036036018, 1010112560, 1000020010, "ＡＴＫ　ＷＩＴＨ　ＬＵＫ　ＷＨＥＮ　ＥＶＡＤＥＤ", "はんげきしながらかいひ(ＬＵＫ)"},
      JobParamData{JobId::SAMURAI, "SAMURAI", "ｻﾑﾗｲ", 1014011019, 1315532320, 1000020000, "ＥＮＨＡＮＣＥ　ＴＨＥ　ＦＩＲＳＴ　ＡＴＴＡＣＫ", "１げきめのこうげきりょくアップ"},
      JobParamData{JobId::WEREWOLF, "WEREWOLF", "ﾜｰｳﾙﾌ", 1022014025, 1119451410, 1000010000, "ＣＯＵＮＴＥＲ　ＡＴＴＡＣＫ　(ＶＩＴ)", "ダメージをうけるとはんげき(ＶＩＴ)"},
      JobParamData{JobId::SHAMAN, "SHAMAN", "ｼｬｰﾏﾝ", 1028016023, 1409216240, 1100001000, "ＥＮＨＡＮＣＥ　ＳＴＵＮ　ＡＴＴＡＣＫ", "マヒこうげきのこうかアップ"},
      JobParamData{JobId::VAMPIRE, "VAMPIRE", "ｳﾞｧﾝﾊﾟｲｱ", 1034034024, 1210324420, 1000010020, "ＥＮＨＡＮＣＥ　ＳＵＣＫ　ＡＴＴＡＣＫ", "きゅうしゅうこうげきのこうかアップ"},
      JobParamData{JobId::SCIENTIST, "SCIENTIST", "ｻｲｴﾝﾃｨｽﾄ", 1038038026, 1414244140, 1000002000, "ＥＮＨＡＮＣＥ　ＰＯＩＳＯＮ　ＡＴＴＡＣＫ", "どくこうげきのこうかアップ"},
      JobParamData{JobId::PIRATE, "PIRATE", "ﾊﾟｲﾚｰﾂ", 1016037005, 1016432240, 1010010000, "ＤＩＳＣＯＵＮＴ　ＷＥＡＰＯＮ　ＳＨＩＥＬＤ", "ショップのそうびかかくをわりびき"},
      JobParamData{JobId::DARKKNIGHT, "DARKKNIGHT", "ﾀﾞｰｸﾅｲﾄ", 1020033020, 1215453210, 1000000200, "ＥＮＨＡＮＣＥ　ＴＨＥ　ＳＨＯＰ", "ショップのしなかずアップ"},
      JobParamData{JobId::PRIEST, "PRIEST", "ﾌﾟﾘｰｽﾄ", 1024015001, 1015335130, 1011000000, "ＤＩＳＣＯＵＮＴ　ＰＯＴＩＯＮ", "ショップのポーションかかくをわりびき"},
      JobParamData{JobId::PALADIN, "PALADIN", "ﾊﾟﾗﾃﾞｨﾝ", 1030012007, 1314333330, 1001010000, "ＥＮＨＡＮＣＥ　ＴＨＥ　ＳＨＯＰ", "ショップのしなかずアップ"},
      JobParamData{JobId::MINSTREL, "MINSTREL", "ﾐﾝｽﾄﾚﾙ", 1040017001, 1311214440, 1000110100, "ＩＮＣＲＥＡＳＥＤ　ＰＥＴ　ＡＴＴＡＣＫ", "ペットのこうげきりょくアップ"},
  };
  for (const JobParamData& row : rows) {
    // The key comes from the row itself, so a row can't be filed under another job's id.
    map.Insert(row.mJobId, row);
  }
  return map;
}

}  // namespace

const JobParamMaster::ParamMap& JobParamMaster::GetParamMap() {
  // A local static is initialised on the first call, even when several threads arrive together, so
  // no other static object can see the table half built.
  static const ParamMap map = BuildParamMap();
  return map;
}

const JobParamData& JobParamMaster::GetParam(int32_t id) {
  const ParamMap& map = GetParamMap();
  // The enum has int32_t as its fixed base, so casting any id is well defined, and an unknown one
  // simply finds no row.
  if (const JobParamData* row = map.Find(static_cast<JobId::ID>(id))) {
    return *row;
  }
  // The result of Find is dereferenced without a null test, which relies on the ZERO row being
  // present.
  return *map.Find(JobId::ZERO);
}
