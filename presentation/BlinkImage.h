#pragma once
// An image that fades in and out once every BLINK_TIME seconds (opacity sin(t / period * pi)).
// From its first shown frame it starts invisible; with no period set it stays that way.
// The owner ticks it every frame.
#include "engine/Behaviour.h"

class BlinkImage : public bf::Behaviour {
 public:
  // imgTarget: the image that blinks; null takes the node's own image (if it has one).
  explicit BlinkImage(bf::Node* node, bf::ImageComponent* imgTarget = nullptr);

  // Set in the scene.
  bf::ImageComponent* IMG_TARGET = nullptr;
  float BLINK_TIME = 0.0f;  // seconds per fade in and out

  float mBlinkCount = 0.0f;

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};
