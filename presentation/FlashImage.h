#pragma once
// An image that flashes on DoFlash(): from full opacity it fades linearly to nothing over
// FLASH_TIME seconds. With no flash time there is no flash. The owner ticks it every frame.
#include "engine/Behaviour.h"

class FlashImage : public bf::Behaviour {
 public:
  // targetImg: the image that flashes; null takes the node's own image (if it has one).
  explicit FlashImage(bf::Node* node, bf::ImageComponent* targetImg = nullptr);

  // Set in the scene.
  bf::ImageComponent* TARGET_IMG = nullptr;
  float FLASH_TIME = 1.0f;

  float mFlashCount = 0.0f;

  void DoFlash();

 protected:
  void Update(float deltaTime) override;
};
