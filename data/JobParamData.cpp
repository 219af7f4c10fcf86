/*
 * Unpacks start points and option levels from a job row's decimal columns; dividing drops the
 * digits to the right of the wanted one and % 10 those to its left. KNIGHT's 1016442230 gives STR
 * 4, VIT 4, INT 2, SPD 2 and LUK 3.
 */
#include "data/JobParamData.h"

#include "battle/GameCalcUtil.h"

int32_t JobParamData::GetStartStatusPoint(int32_t id) const {
  switch (id) {
    case StatusTypeId::STR: return mBgmStartStatusPoints / 100000 % 10;
    case StatusTypeId::VIT: return mBgmStartStatusPoints / 10000 % 10;
    case StatusTypeId::INT: return mBgmStartStatusPoints / 1000 % 10;
    case StatusTypeId::SPD: return mBgmStartStatusPoints / 100 % 10;
    case StatusTypeId::LUK: return mBgmStartStatusPoints / 10 % 10;
    default: return 0;
  }
}

int32_t JobParamData::GetStatusOptionLevel(int32_t id) const {
  return GameCalcUtil::DecodeStatusOptionLevel(mOptionLevels, id);
}
