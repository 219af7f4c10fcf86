#pragma once
// Flips an image between two pictures at a fixed interval (a blinking king, a fluttering flag).
#include "engine/Behaviour.h"

class TwoFrameAnimation : public bf::Behaviour {
 public:
  using bf::Behaviour::Behaviour;

  // Set in the scene.
  bf::Node* IMG_TARGET = nullptr;
  bf::Picture PIC_1;
  bf::Picture PIC_2;
  float INTERVAL = 0.5f;

  float mCount = 0.0f;
  bool mPoseFlg = false;  // PIC_2 is shown

 protected:
  // Shows PIC_1 for a whole interval first.
  void Start() override;
  void Update(float deltaTime) override;
};
