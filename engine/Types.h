#pragma once
// Small value types of the engine: vectors, colours and 2D affine transforms.
#include <cmath>
#include <cstdint>

namespace bf {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

// Colour components in 0..1 (red, green, blue, opacity).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0..255 integer components.
  static constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Make(Vec2 pos, Vec2 scale, float rotationDeg) {
    float rad = rotationDeg * 3.14159265358979323846f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Exact values for the right angles keep pixel art crisp.
    if (rotationDeg == 0.0f) { cs = 1; sn = 0; }
    else if (rotationDeg == 90.0f || rotationDeg == -270.0f) { cs = 0; sn = 1; }
    else if (rotationDeg == 180.0f || rotationDeg == -180.0f) { cs = -1; sn = 0; }
    else if (rotationDeg == 270.0f || rotationDeg == -90.0f) { cs = 0; sn = -1; }
    return Affine{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
  }
  Affine operator*(const Affine& o) const {  // this ∘ o
    return Affine{a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                  b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Det() const { return a * d - b * c; }
  // Inverse; an all-zero transform (scale 0) gives the zero transform.
  Affine Inverse() const {
    float det = Det();
    if (det == 0.0f) return Affine{0, 0, 0, 0, 0, 0};
    float id = 1.0f / det;
    return Affine{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // lower-left corner and size
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace bf
