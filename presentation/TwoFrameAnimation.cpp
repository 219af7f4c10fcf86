/*
 * Counts down frame time and swaps the target's picture at zero, one swap per update however long
 * the frame.
 */
#include "presentation/TwoFrameAnimation.h"

void TwoFrameAnimation::Start() {
  mPoseFlg = false;
  mCount = INTERVAL;
  if (IMG_TARGET) IMG_TARGET->AddImage().picture = PIC_1;
}

void TwoFrameAnimation::Update(float deltaTime) {
  mCount -= deltaTime;
  if (mCount > 0.0f) return;
  if (IMG_TARGET) IMG_TARGET->AddImage().picture = mPoseFlg ? PIC_1 : PIC_2;
  mPoseFlg = !mPoseFlg;
  mCount = INTERVAL;
}
