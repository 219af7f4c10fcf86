#pragma once
// The weapon table: the ZERO row (the fallback, never sold) and the 103 weapons, in ascending
// order of base price. Built once, on first use.
#include <string_view>

#include "data/InsertionOrderedMap.h"
#include "data/WeaponId.h"
#include "data/WeaponParamData.h"

class WeaponParamMaster {
 public:
  using ParamMap = InsertionOrderedMap<WeaponId::ID, WeaponParamData>;

  // All 104 rows; enumeration yields ZERO first, then ascending base price.
  static const ParamMap& GetParamMap();
  // The row of id, or the ZERO row when the table has none.
  static const WeaponParamData& GetParam(int32_t id);
  // The weapon whose English name is exactly nameEng, or the ZERO row.
  static const WeaponParamData& GetParamByName(std::string_view nameEng);
  // A row a budget of coin affords, each such row (ZERO aside) with the same chance; the
  // cheapest weapon when not even that is affordable.
  static const WeaponParamData& GetRandomParamByCoin(int32_t coin);
};
