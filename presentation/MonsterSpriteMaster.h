#pragma once
// The four monster sheets, one per size class, loaded on first use and kept for the run.
#include <cstdint>

#include "data/MonsterParamData.h"
#include "engine/Resources.h"

struct MonsterSpriteMaster {
  static constexpr const char* SIZE16_PATH = "Sprites/Unit/monster16x16";
  static constexpr const char* SIZE20_PATH = "Sprites/Unit/monster20x20";
  static constexpr const char* SIZE32_PATH = "Sprites/Unit/monster32x32";
  static constexpr const char* SIZE40_PATH = "Sprites/Unit/monster40x40";

  // index: a monster's picture number, plus 1 for its idle pose. Outside the sheet: picture 0.
  static bf::Picture GetSize16Sprite(int32_t index);
  static bf::Picture GetSize20Sprite(int32_t index);
  static bf::Picture GetSize32Sprite(int32_t index);
  static bf::Picture GetSize40Sprite(int32_t index);

  // Pose 0 (normal) or 1 (idle) of a monster, from the sheet of its size class; an empty picture
  // for a monster without a size class.
  static bf::Picture GetSprite(const MonsterParamData& param, int32_t pose);
};
