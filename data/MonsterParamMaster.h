#pragma once
// The monster table: the ZERO row (the fallback, and the pet row while the hero has none) and
// the 181 monsters, bosses included. Built once, on first use.
#include <string_view>

#include "data/InsertionOrderedMap.h"
#include "data/MonsterId.h"
#include "data/MonsterParamData.h"

class MonsterParamMaster {
 public:
  using ParamMap = InsertionOrderedMap<MonsterId::ID, MonsterParamData>;

  // All 182 rows, ZERO first, then the monsters in id order.
  static const ParamMap& GetParamMap();
  // The row of id, or the ZERO row when the table has none.
  static const MonsterParamData& GetParam(int32_t id);
  // The monster whose English name is exactly nameEng, or the ZERO row.
  static const MonsterParamData& GetParamByName(std::string_view nameEng);
};
