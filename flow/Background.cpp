#include "flow/Background.h"

void Background::Build(bf::Node*) {}
void Background::InitBackground(int32_t, int32_t, int32_t) {}
