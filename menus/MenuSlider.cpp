#include "menus/MenuSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "presentation/UiKit.h"

namespace {
// The groove lies on rows 4..7 of the 12-high track picture: 2 px above the picture's centre
// down to 2 px below it.
constexpr float kGrooveHeight = 4.0f;
}  // namespace

void MenuSlider::Build(bf::Node* parent, const std::string& name, bf::Vec2 pos, float width, float minValue,
                       float maxValue, bool wholeNumbers) {
  mWidth = width;
  NODE = parent->CreateChild(name);
  NODE->position = pos;
  bf::TouchTarget& touch = NODE->AddTouch();
  // A little taller than the knob, so a thumb need not hit the groove exactly.
  touch.size = {width, 16};
  NODE->slider = std::make_unique<bf::SliderComponent>();
  NODE->slider->minValue = minValue;
  NODE->slider->maxValue = maxValue;
  NODE->slider->value = minValue;
  NODE->slider->wholeNumbers = wholeNumbers;
  NODE->slider->onValueChanged = [this](float v) {
    PlaceKnob();
    if (mOnChanged) mOnChanged(v);
  };

  IMG_TRACK = NODE->CreateChild("IMG_TRACK");
  bf::ImageComponent& track = IMG_TRACK->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_SLIDER_TRACK));
  UiKit::ApplySlice(track, UiKit::SLIDER_TRACK_SLICE);
  // The groove's ends round off inside the picture's 3 outer columns; widen the track so the
  // knob's centre reaches the slider's ends on the groove.
  track.size = {width + 6, 12};
  auto fill = [this](const char* n) {
    bf::Node* f = NODE->CreateChild(n);
    bf::ImageComponent& img = f->AddImage();
    img.color = bf::Color::Clear();
    img.size = {0, kGrooveHeight - 2};
    f->position = {0, 0};
    return f;
  };
  IMG_FILL_LEFT = fill("IMG_FILL_LEFT");
  IMG_FILL_RIGHT = fill("IMG_FILL_RIGHT");
  IMG_KNOB = NODE->CreateChild("IMG_KNOB");
  IMG_KNOB->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_SLIDER_KNOB));
  PlaceKnob();
}

void MenuSlider::SetGrooveColors(bf::Color left, bf::Color right) {
  if (IMG_FILL_LEFT) IMG_FILL_LEFT->image->color = left;
  if (IMG_FILL_RIGHT) IMG_FILL_RIGHT->image->color = right;
  PlaceKnob();
}

void MenuSlider::SetValue(float v) {
  if (!NODE || !NODE->slider) return;
  NODE->slider->SetValue(v);
  PlaceKnob();
}

void MenuSlider::PlaceKnob() {
  if (!NODE || !NODE->slider || !IMG_KNOB) return;
  const bf::SliderComponent& s = *NODE->slider;
  const float range = s.maxValue - s.minValue;
  const float t = range != 0 ? std::clamp((s.value - s.minValue) / range, 0.0f, 1.0f) : 0.0f;
  // Whole units, so the knob's pixels land on the canvas grid.
  const float x = std::round(-mWidth * 0.5f + t * mWidth);
  IMG_KNOB->position = {x, 0};
  // The lit groove: from the left end to the knob, and from the knob to the right end.
  const float left = -mWidth * 0.5f, right = mWidth * 0.5f;
  if (IMG_FILL_LEFT) {
    IMG_FILL_LEFT->image->size = {std::max(x - left, 0.0f), kGrooveHeight - 2};
    IMG_FILL_LEFT->position = {(left + x) * 0.5f, 0};
  }
  if (IMG_FILL_RIGHT) {
    IMG_FILL_RIGHT->image->size = {std::max(right - x, 0.0f), kGrooveHeight - 2};
    IMG_FILL_RIGHT->position = {(x + right) * 0.5f, 0};
  }
}

float MenuSlider::KnobCanvasX() const { return IMG_KNOB ? IMG_KNOB->WorldPosition().x : 0.0f; }

bf::Vec2 MenuSlider::CanvasPosOf(float v) const {
  if (!NODE || !NODE->slider) return {0, 0};
  const bf::SliderComponent& s = *NODE->slider;
  const float range = s.maxValue - s.minValue;
  const float t = range != 0 ? (v - s.minValue) / range : 0.0f;
  return NODE->WorldTransform().Apply({-mWidth * 0.5f + t * mWidth, 0});
}
