#pragma once
// Checks on the drawn frame as a player sees it: which pixels a part of the screen paints (the
// frame drawn with the part shown and again with it hidden) and whether they stay inside a box.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace framecheck {

// A rectangle of framebuffer pixels, [x0, x1) x [y0, y1), rows from the top.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The pixels covered by a node's box (its touch size, else its image's draw size), shrunk by
// `inset` units on every side.
inline PixelBox BoxOf(const bf::Engine& engine, const bf::Node& n, float inset = 0) {
  const bf::Vec2 size = bf::NodeRectSize(n);
  const bf::Affine m = n.WorldTransform();
  const bf::Vec2 a = m.Apply({-size.x * 0.5f + inset, -size.y * 0.5f + inset});
  const bf::Vec2 c = m.Apply({size.x * 0.5f - inset, size.y * 0.5f - inset});
  const float w = static_cast<float>(engine.CanvasWidth()) * 0.5f, h = static_cast<float>(engine.CanvasHeight()) * 0.5f;
  return {static_cast<int>(std::floor(std::min(a.x, c.x) + w)), static_cast<int>(std::floor(h - std::max(a.y, c.y))),
          static_cast<int>(std::ceil(std::max(a.x, c.x) + w)), static_cast<int>(std::ceil(h - std::min(a.y, c.y)))};
}

struct Pixel {
  int x, y;
};

// The frame drawn now, without advancing the game.
inline std::vector<uint8_t> Draw(bf::Engine& engine) {
  const bool every = engine.drawEveryFrame;
  engine.drawEveryFrame = true;
  engine.Frame(0.0f);
  engine.drawEveryFrame = every;
  return engine.FrameBufferRef().ToImage().pixels;
}

// The pixels that `part` paints: those that change when it is hidden.
inline std::vector<Pixel> PixelsDrawnBy(bf::Engine& engine, bf::Node& part) {
  const std::vector<uint8_t> with = Draw(engine);
  const bool was = part.active;
  part.active = false;
  const std::vector<uint8_t> without = Draw(engine);
  part.active = was;
  Draw(engine);
  std::vector<Pixel> out;
  const int w = engine.CanvasWidth();
  for (size_t i = 0; i + 3 < with.size(); i += 4)
    if (!std::equal(with.begin() + static_cast<long>(i), with.begin() + static_cast<long>(i) + 4,
                    without.begin() + static_cast<long>(i)))
      out.push_back({static_cast<int>(i / 4) % w, static_cast<int>(i / 4) / w});
  return out;
}

// How many of `pixels` lie outside `box`.
inline int Outside(const std::vector<Pixel>& pixels, const PixelBox& box) {
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](Pixel p) { return !box.Contains(p.x, p.y); }));
}

}  // namespace framecheck
