#pragma once
// The effect frames and the pet-count hearts, loaded on first use and kept for the run.
#include <cstdint>

#include "engine/Resources.h"

struct OtherSpriteMaster {
  static constexpr const char* EFFECT_PATH = "Sprites/Unit/effect20x20";
  static constexpr const char* PET_HEART_PATH = "Sprites/Ui/icon_petheart_9x8";

  // index: EffectId::GetBasePicNo(id) plus the frame 0 to 2. Outside the sheet: picture 0.
  static bf::Picture GetEffectSprite(int32_t index);
  // index: the pet count 0 to 6.
  static bf::Picture GetPetHeartSprite(int32_t index);
};
