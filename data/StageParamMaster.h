#pragma once
#include "data/InsertionOrderedMap.h"
#include "data/StageParamData.h"

// The stage table keyed by the boss of each stage: the ZERO row and one row per boss, in table
// order, built once on first use.
struct StageParamMaster {
  using ParamMap = InsertionOrderedMap<MonsterId::ID, StageParamData>;

  static const ParamMap& GetParamMap();
  // The stage whose boss is id, or the ZERO stage (no boss, pictures 0, slots ZERO).
  static const StageParamData& GetParam(int32_t id);
};
