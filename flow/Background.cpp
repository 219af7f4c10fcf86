/*
 * Loads the wall, land and decoration pictures and puts one of each on the field, touching an
 * image only when its index differs from the cached one. Build comes first, because InitBackground
 * caches an index even when there is no image yet to show it.
 */
#include "flow/Background.h"

namespace {
std::vector<bf::Picture> LoadList(const char* path) {
  std::vector<bf::Picture> list;
  if (const bf::Sheet* sheet = bf::Resources::GetSheet(path))
    for (int i = 0; i < sheet->Count(); ++i) list.push_back(bf::Picture{sheet, i});
  return list;
}

bf::Node* ImageAt(bf::Node* parent, const char* name, float y) {
  bf::Node* n = parent->CreateChild(name);
  n->AddImage();
  n->position = {0, y};
  return n;
}

void Show(bf::Node* img, const std::vector<bf::Picture>& list, int32_t index) {
  if (!img || !img->image) return;
  if (list.empty()) {
    img->image->picture = {};
    return;
  }
  const int32_t n = static_cast<int32_t>(list.size());
  // The second modulo brings negative indices into range: with n = 4, -1 gives (-1 + 4) % 4 = 3,
  // and 5 gives 1.
  img->image->picture = list[((index % n) + n) % n];
}
}  // namespace

void Background::Build(bf::Node* parent) {
  PIC_WALL_ARRAY = LoadList(WALL_PATH);
  PIC_LAND_ARRAY = LoadList(LAND_PATH);
  PIC_DECO_ARRAY = LoadList(DECO_PATH);
  // The wall's bottom edge and the land's top row meet on the ground line (y = 0).
  IMG_WALL = ImageAt(parent, "IMG_WALL", 64);
  IMG_DECO = ImageAt(parent, "IMG_DECO", 64);
  IMG_LAND = ImageAt(parent, "IMG_LAND", -20);
}

void Background::InitBackground(int32_t wallPicIndex, int32_t landPicIndex, int32_t decoPicIndex) {
  // The caches start at -1, so a first index of 0 or more is drawn.
  if (wallPicIndex != mCacheWallPicIndex) {
    mCacheWallPicIndex = wallPicIndex;
    Show(IMG_WALL, PIC_WALL_ARRAY, wallPicIndex);
  }
  if (landPicIndex != mCacheLandPicIndex) {
    mCacheLandPicIndex = landPicIndex;
    Show(IMG_LAND, PIC_LAND_ARRAY, landPicIndex);
  }
  if (decoPicIndex != mCacheDecoPicIndex) {
    mCacheDecoPicIndex = decoPicIndex;
    Show(IMG_DECO, PIC_DECO_ARRAY, decoPicIndex);
  }
}
