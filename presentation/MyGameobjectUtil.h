#pragma once
// Setters for single components of an object's local position, rotation, scale and on-screen
// size; the components not named keep their values. A null object is left alone.
//
// The engine is flat: an object has x and y but no depth, and it turns only in the screen's
// plane. Depth values (z of a position, SetLocalPositionZ) and turns about the x and y axes
// (SetLocalEulerX/Y and the x, y of SetLocalEuler) are accepted and ignored. Rotation is in
// degrees, counter-clockwise.
#include <string>

#include "engine/Node.h"

struct MyGameobjectUtil {
  static void SetLocalPosition(bf::Node* obj, float x, float y, float z);
  static void SetLocalPositionXY(bf::Node* obj, float x, float y);
  static void SetLocalPositionX(bf::Node* obj, float x);
  static void SetLocalPositionY(bf::Node* obj, float y);
  static void SetLocalPositionZ(bf::Node* obj, float z);

  static void SetLocalEuler(bf::Node* obj, float x, float y, float z);
  static void SetLocalEulerX(bf::Node* obj, float x);
  static void SetLocalEulerY(bf::Node* obj, float y);
  static void SetLocalEulerZ(bf::Node* obj, float z);
  // Turns by addDegZ; the result is kept in [0, 360) so a spinning object never loses precision.
  static void AddLocalEulerZ(bf::Node* obj, float addDegZ);

  static void SetLocalScale(bf::Node* obj, float x, float y, float z);
  static void SetLocalScaleXY(bf::Node* obj, float x, float y);
  static void SetLocalScaleX(bf::Node* obj, float x);
  static void SetLocalScaleY(bf::Node* obj, float y);

  // The on-screen rectangle: the image's drawn size and the touch area. A touch area that follows
  // the image (size 0) keeps following it; one with its own size gets the new size too. An object
  // with neither an image nor a touch target is left alone.
  static void SetSizeXY(bf::Node* obj, float x, float y);
  static void SetSizeX(bf::Node* obj, float x);
  static void SetSizeY(bf::Node* obj, float y);

  // A new child that is a plain rectangle of `size` in `color` (an image without a picture).
  static bf::Node* CreateColorRect(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                                   bf::Color color);
};
