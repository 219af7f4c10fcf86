#pragma once
// The three background pictures of a floor: the wall behind the field, the land under it and
// the decoration over the wall.
#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/Resources.h"

class Background {
 public:
  static constexpr const char* WALL_PATH = "Sprites/Bg/bg_wall180x128";
  static constexpr const char* LAND_PATH = "Sprites/Bg/bg_land180x40";
  static constexpr const char* DECO_PATH = "Sprites/Bg/bg_deco180x128";

  std::vector<bf::Picture> PIC_WALL_ARRAY, PIC_LAND_ARRAY, PIC_DECO_ARRAY;
  bf::Node* IMG_WALL = nullptr;
  bf::Node* IMG_LAND = nullptr;
  bf::Node* IMG_DECO = nullptr;
  int32_t mCacheWallPicIndex = -1;
  int32_t mCacheLandPicIndex = -1;
  int32_t mCacheDecoPicIndex = -1;

  // Makes the three images under `parent` (the field: ground line at y = 0) and loads the lists.
  void Build(bf::Node* parent);
  void InitBackground(int32_t wallPicIndex, int32_t landPicIndex, int32_t decoPicIndex);
};
