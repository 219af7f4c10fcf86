#pragma once
// A horizontal slider of the interface kit for the small menus: a groove stretched to its
// width, a gold knob that follows the value, and a touch area as wide as the groove (a press
// or a drag anywhere on it moves the knob there). A part of the groove left of the knob may be
// lit in a colour, so the slider reads as a level.
#include <functional>

#include "engine/Node.h"

class MenuSlider {
 public:
  // Makes the slider under `parent`, centred at `pos`, `width` units wide, running from
  // minValue at its left end to maxValue at its right end.
  void Build(bf::Node* parent, const std::string& name, bf::Vec2 pos, float width, float minValue, float maxValue,
             bool wholeNumbers);
  // Lights the groove left of the knob in `left` and right of it in `right` (opacity 0 = unlit).
  void SetGrooveColors(bf::Color left, bf::Color right);
  // Called whenever the value changes (by touch or by SetValue).
  void SetOnValueChanged(std::function<void(float)> f) { mOnChanged = std::move(f); }

  // Moves the knob to `v` (clamped); the handler runs only when the value changed.
  void SetValue(float v);
  float GetValue() const { return NODE && NODE->slider ? NODE->slider->value : 0.0f; }
  // The canvas x of the knob's centre.
  float KnobCanvasX() const;
  // The canvas position where a finger must land for the value v.
  bf::Vec2 CanvasPosOf(float v) const;

  bf::Node* NODE = nullptr;
  bf::Node* IMG_TRACK = nullptr;
  bf::Node* IMG_FILL_LEFT = nullptr;
  bf::Node* IMG_FILL_RIGHT = nullptr;
  bf::Node* IMG_KNOB = nullptr;

 private:
  void PlaceKnob();
  float mWidth = 0;
  std::function<void(float)> mOnChanged;
};
