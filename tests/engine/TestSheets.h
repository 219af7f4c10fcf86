#pragma once
// Small in-memory pictures for engine tests.
#include "engine/Resources.h"

namespace bftest {

// A sheet of `count` cells of w x h; cell i is filled with colour (10*(i+1), 20, 30) except
// that its top-left pixel is white, so orientation can be checked.
inline const bf::Sheet* MakeSheet(const std::string& path, int w, int h, int count) {
  bf::RgbaImage img;
  img.width = w * count;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(img.width) * h * 4, 0);
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + i * w + x) * 4];
        bool corner = x == 0 && y == 0;
        p[0] = corner ? 255 : static_cast<uint8_t>(10 * (i + 1));
        p[1] = corner ? 255 : 20;
        p[2] = corner ? 255 : 30;
        p[3] = 255;
      }
  return bf::Resources::AddSheet(path, std::move(img), w, h);
}

inline uint32_t Rgba(int r, int g, int b, int a = 255) {
  return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}

}  // namespace bftest
