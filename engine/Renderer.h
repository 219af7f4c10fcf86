#pragma once
// The software renderer: draws a node tree into an RGBA framebuffer at the canvas resolution,
// back to front (a parent before its children, children in order), nearest-neighbour.
#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/Png.h"

namespace bf {

class Framebuffer {
 public:
  Framebuffer(int w, int h) : mW(w), mH(h), mPixels(static_cast<size_t>(w) * h * 4, 0) {}
  int Width() const { return mW; }
  int Height() const { return mH; }
  uint8_t* Pixels() { return mPixels.data(); }
  const uint8_t* Pixels() const { return mPixels.data(); }
  void Clear(Color c);
  // Pixel (x, y), rows top to bottom.
  uint32_t At(int x, int y) const;  // 0xRRGGBBAA
  RgbaImage ToImage() const { return RgbaImage{mW, mH, mPixels}; }

 private:
  int mW, mH;
  std::vector<uint8_t> mPixels;
};

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), framebuffer pixels
};

class Renderer {
 public:
  explicit Renderer(Framebuffer& fb) : mFb(fb) {}
  void DrawTree(const Node& root);

  // One textured (or plain, when `sheet` is null) rectangle of `size` centred on `m`'s origin.
  // `img` (optional) adds its fill amount and, for a textured quad, its nine-slice borders.
  void DrawQuad(const Affine& m, Vec2 size, const Sheet* sheet, int srcX, int srcY, int srcW, int srcH,
                Color color, const ImageComponent* img, bool flipX, const PixelRect& clip);

  // Canvas point <-> framebuffer pixel coordinates (continuous).
  Vec2 CanvasToPixel(Vec2 p) const { return {p.x + mFb.Width() * 0.5f, mFb.Height() * 0.5f - p.y}; }

 private:
  void DrawNode(const Node& n, const Affine& parent, float alpha, PixelRect clip);
  void DrawText(const Node& n, const Affine& m, float alpha, const PixelRect& clip);
  PixelRect BoundsOf(const Affine& m, Vec2 size) const;
  Framebuffer& mFb;
};

// The rectangle used for hit testing and clipping: the touch size, else the image size.
Vec2 NodeRectSize(const Node& n);

}  // namespace bf
