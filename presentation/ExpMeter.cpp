#include "presentation/ExpMeter.h"

void ExpMeter::SetTargetRatio(float, int32_t) {}
void ExpMeter::Update(float) {}
void ExpMeter::DrawRatio(float) {}
