#pragma once
// Colour setters for images. Components are 0..1 (red, green, blue, opacity). A null image, or
// an object without an image, is left alone.
#include "engine/Node.h"

struct MyImageUtil {
  static void SetColor(bf::ImageComponent* image, float r, float g, float b, float a);
  // Sets the opacity only; red, green and blue stay.
  static void SetOpacity(bf::ImageComponent* image, float opacity);

  // The same on an object's image.
  static void SetColor(bf::Node* obj, float r, float g, float b, float a);
  static void SetOpacity(bf::Node* obj, float opacity);
};
