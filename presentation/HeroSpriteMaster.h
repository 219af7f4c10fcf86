#pragma once
// The hero's picture sheets (bodies, weapons, shields, items), loaded on first use and kept for
// the run. Each getter hands out one picture: an index outside the sheet gives picture 0, a sheet
// that cannot be loaded an empty picture.
#include <cstdint>

#include "engine/Resources.h"

struct HeroSpriteMaster {
  static constexpr const char* BODY_PATH = "Sprites/Unit/body21x21";
  static constexpr const char* WEAPON_PATH = "Sprites/Unit/weapon21x21";
  static constexpr const char* SHIELD_PATH = "Sprites/Unit/shield21x21";
  static constexpr const char* ITEM_PATH = "Sprites/Unit/item21x21";

  // The doll's marks share the body sheet, behind the twenty jobs' two poses.
  static constexpr int32_t MOUTH_1_INDEX = 42;
  static constexpr int32_t SWEAT_1_INDEX = 43;
  static constexpr int32_t MOUTH_2_INDEX = 44;
  static constexpr int32_t SWEAT_2_INDEX = 45;

  // index: a job's picture number (its first pose) or the next one (its step pose).
  static bf::Picture GetHeroBodySprite(int32_t index);
  // index: a weapon's or shield's picture number.
  static bf::Picture GetHeroWeaponSprite(int32_t index);
  static bf::Picture GetHeroShieldSprite(int32_t index);
  // index: an ItemId::ID.
  static bf::Picture GetHeroItemSprite(int32_t index);
};
