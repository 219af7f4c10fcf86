/*
 * Measures, along each row of a picture, how far runs of one opacity kind reach in both
 * directions, and ties the result to the pixel store's address and size so that Matches can check
 * it later.
 */
#include "engine/SheetRuns.h"

namespace bf {

std::shared_ptr<const SheetRuns> PrepareSheetRuns(const RgbaImage& image) {
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.pixels.size() != static_cast<size_t>(w) * h * 4) return nullptr;
  auto runs = std::make_shared<SheetRuns>();
  runs->source = image.pixels.data();
  runs->width = w;
  runs->height = h;
  const size_t n = static_cast<size_t>(w) * h;
  runs->forward.assign(n, 1);
  runs->backward.assign(n, 1);
  const uint8_t* px = image.pixels.data();
  for (int y = 0; y < h; ++y) {
    const size_t row = static_cast<size_t>(y) * w;
    for (int x = 1; x < w; ++x) {
      const size_t i = row + x;
      // Opacities 0, 0, 255 give backward 1, 2, 1 and forward 2, 1, 1. After a count of 65535 the
      // next pixel starts again at 1.
      if (KindOfOpacity(px[i * 4 + 3]) == KindOfOpacity(px[(i - 1) * 4 + 3]) && runs->backward[i - 1] < 65535)
        runs->backward[i] = static_cast<uint16_t>(runs->backward[i - 1] + 1);
    }
    for (int x = w - 2; x >= 0; --x) {
      const size_t i = row + x;
      if (KindOfOpacity(px[i * 4 + 3]) == KindOfOpacity(px[(i + 1) * 4 + 3]) && runs->forward[i + 1] < 65535)
        runs->forward[i] = static_cast<uint16_t>(runs->forward[i + 1] + 1);
    }
  }
  return runs;
}

}  // namespace bf
