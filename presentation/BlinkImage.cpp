/*
 * Drives an image's opacity along half a sine wave, from a time count that wraps at BLINK_TIME.
 */
#include "presentation/BlinkImage.h"

#include <cmath>

#include "presentation/MyImageUtil.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

BlinkImage::BlinkImage(bf::Node* node, bf::ImageComponent* imgTarget)
    : bf::Behaviour(node), IMG_TARGET(imgTarget) {
  if (!IMG_TARGET && node) IMG_TARGET = node->image.get();
}

void BlinkImage::Start() {
  mBlinkCount = 0.0f;
  MyImageUtil::SetOpacity(IMG_TARGET, 0.0f);
}

void BlinkImage::Update(float deltaTime) {
  if (BLINK_TIME <= 0.0f) return;
  mBlinkCount += deltaTime;
  // Subtracting keeps the overshoot, so the rhythm does not drift: with a period of 1, 1.02
  // becomes 0.02.
  if (mBlinkCount > BLINK_TIME) mBlinkCount -= BLINK_TIME;
  MyImageUtil::SetOpacity(IMG_TARGET, std::sin(mBlinkCount / BLINK_TIME * kPi));
}
