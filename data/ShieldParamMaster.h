#pragma once
// The shield table: the ZERO row (the fallback, never sold) and the 56 shields, in ascending
// order of base price. Built once, on first use.
#include <string_view>

#include "data/InsertionOrderedMap.h"
#include "data/ShieldId.h"
#include "data/ShieldParamData.h"

class ShieldParamMaster {
 public:
  using ParamMap = InsertionOrderedMap<ShieldId::ID, ShieldParamData>;

  // All 57 rows; enumeration yields ZERO first, then ascending base price.
  static const ParamMap& GetParamMap();
  // The row of id, or the ZERO row when the table has none.
  static const ShieldParamData& GetParam(int32_t id);
  // The shield whose English name is exactly nameEng, or the ZERO row.
  static const ShieldParamData& GetParamByName(std::string_view nameEng);
  // A row a budget of coin affords, each such row (ZERO aside) with the same chance; the
  // cheapest shield when not even that is affordable.
  static const ShieldParamData& GetRandomParamByCoin(int32_t coin);
};
