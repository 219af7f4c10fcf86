#pragma once
// The experience meter: a row of 60 bars, each 2 units wide, that fills towards the target
// ratio, running full laps for level-ups, all in 0.5 s.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"

class ExpMeter : public bf::Behaviour {
 public:
  static constexpr float BAR_WIDTH = 2.0f;
  static constexpr int32_t BAR_NUM = 60;
  static constexpr float FLASH_TIME = 0.2f;
  static constexpr float BAR_HEIGHT = 5.0f;

  explicit ExpMeter(bf::Node* node) : bf::Behaviour(node) {}
  // Makes a meter (frame, 60 bars, the two masks and the flash) as a child of parent, centred
  // on the child's position; it shows an empty meter.
  static std::unique_ptr<ExpMeter> Build(bf::Node* parent, const std::string& name);

  bf::Node* IMG_MASK_HORIZONTAL = nullptr;
  bf::Node* IMG_MASK_VERTICAL = nullptr;
  bf::Node* IMG_FLASH = nullptr;
  int32_t mOverCount = 0;
  float mTargetRatio = 0;
  float mCurrentRatio = 0;
  float mFlashCount = 0;
  float mMeterSpeed = 1;

  void SetTargetRatio(float ratio, int32_t overCnt);
  void Update(float deltaTime) override;

 private:
  void DrawRatio(float r);
};
