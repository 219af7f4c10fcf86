#pragma once
// A life bar: the current value at once, and a trailing bar that holds the old value for a
// second and then runs down to it. Used by the status board and over every monster.
#include "engine/Behaviour.h"

class LifeBar : public bf::Behaviour {
 public:
  static constexpr float METER_MOVE_SPEED = 1.5f;
  static constexpr float METER_WAIT_TIME = 1.0f;

  explicit LifeBar(bf::Node* node) : bf::Behaviour(node) {}
  // Makes a bar `width` x `height` units (frame, trailing bar, front bar) as a child of parent.
  static LifeBar* Build(bf::Node* parent, const std::string& name, float width, float height);

  bf::Node* IMG_METER_BACK = nullptr;
  bf::Node* IMG_METER_FRONT = nullptr;
  float mMeterWaitCount = 0;
  bool mMeterMoveFlg = false;

  void SetLifeRatio(float ratio, bool instant);
  float FrontFill() const;
  float BackFill() const;
  // The per-frame step (Tick calls it while the bar is shown).
  void Update(float deltaTime) override;
};
