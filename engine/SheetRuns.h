#pragma once
// Runs of a picture sheet, prepared once when the sheet is loaded so the renderer can skip the
// clear parts of a picture and copy its solid parts instead of looking at every pixel.
//
// Every pixel of a sheet falls in one of three kinds: clear (opacity 0), solid (opacity 255) or
// partial (anything between). For each pixel the runs tell how many pixels of the same kind
// follow it on its row (itself included), and how many precede it (itself included), so a row
// can be walked in either direction (a mirrored picture is walked right to left).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Png.h"

namespace bf {

enum class PixelKind : uint8_t { Clear, Solid, Partial };

inline PixelKind KindOfOpacity(uint8_t a) {
  return a == 0 ? PixelKind::Clear : a == 255 ? PixelKind::Solid : PixelKind::Partial;
}

struct SheetRuns {
  // The pixel store these runs were made from; a sheet whose picture was replaced since no
  // longer matches and is drawn pixel by pixel.
  const uint8_t* source = nullptr;
  int width = 0, height = 0;
  // Per pixel, row-major: run lengths forward (rightwards) and backward (leftwards), capped at
  // 65535 (a longer run simply reads as several).
  std::vector<uint16_t> forward, backward;

  bool Matches(const RgbaImage& image) const {
    return source == image.pixels.data() && width == image.width && height == image.height &&
           image.pixels.size() == static_cast<size_t>(width) * height * 4;
  }
};

// The runs of `image` (nullptr for an empty picture).
std::shared_ptr<const SheetRuns> PrepareSheetRuns(const RgbaImage& image);

}  // namespace bf
