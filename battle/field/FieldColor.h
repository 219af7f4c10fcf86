#pragma once
// The game's named colours as engine colours.
#include "data/GameConst.h"
#include "engine/Types.h"

inline bf::Color ToColor(const GameColor& c) { return bf::Color{c.r, c.g, c.b, c.a}; }
