#include "battle/AnalyzeData.h"

AnalyzeData::AnalyzeData() { ResetAnalyzeData(); }
void AnalyzeData::ResetAnalyzeData() {}
void AnalyzeData::AddDmgValue(int32_t) {}
void AnalyzeData::AddExpValue(int32_t) {}
void AnalyzeData::AddCoinValue(int32_t) {}
void AnalyzeData::UpdateAnalyzeDataBySec() {}
void AnalyzeData::DoAnalyzeDatas() {}
