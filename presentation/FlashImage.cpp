/*
 * Counts down from FLASH_TIME and writes the share still left as the image's opacity; DoFlash only
 * sets the count, so the image changes on the next Update.
 */
#include "presentation/FlashImage.h"

#include <algorithm>

#include "presentation/MyImageUtil.h"

FlashImage::FlashImage(bf::Node* node, bf::ImageComponent* targetImg) : bf::Behaviour(node), TARGET_IMG(targetImg) {
  if (!TARGET_IMG && node) TARGET_IMG = node->image.get();
}

void FlashImage::DoFlash() { mFlashCount = FLASH_TIME; }

void FlashImage::Update(float deltaTime) {
  // A count above 0 means FLASH_TIME was above 0 when the flash began.
  if (mFlashCount <= 0.0f || FLASH_TIME <= 0.0f) return;
  // Clamped so the last tick writes exactly 0.
  mFlashCount = std::max(mFlashCount - deltaTime, 0.0f);
  MyImageUtil::SetOpacity(TARGET_IMG, mFlashCount / FLASH_TIME);
}
