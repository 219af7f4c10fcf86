#pragma once
#include "data/InsertionOrderedMap.h"
#include "data/JobParamData.h"

// The job table: 21 rows in id order, built once on first use.
struct JobParamMaster {
  using ParamMap = InsertionOrderedMap<JobId::ID, JobParamData>;

  static const ParamMap& GetParamMap();
  // The row of id, or the ZERO row when the table has none.
  static const JobParamData& GetParam(int32_t id);
};
