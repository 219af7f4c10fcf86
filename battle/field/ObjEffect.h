#pragma once
// One effect: a few frames of the effect sheet played at a point.
#include "battle/field/ObjBase.h"
#include "data/EffectId.h"
#include "engine/Types.h"

class ObjEffect : public ObjBase {
 public:
  bf::Node* IMG_PIC = nullptr;
  EffectId::ID mEffectId = EffectId::ZERO;
  EffectId::PLAY_FLOW mPlayFlow = EffectId::PLAY_FLOW::F0;
  float mPlayTimeNow = 0;
  float mPlayTimeMax = 0;
  int32_t mBasePicNo = 0;
  int32_t mPose = -1;

  // Makes the effect's nodes under `parent`, hidden.
  void Build(bf::Node* parent);
  void PlayEffect(bool leftFlg, EffectId::ID id, bf::Color color);
  void UpdateEffect(float deltaTime);

 private:
  // Shows the frame of the play flow for ratio r (1 at the start, 0 at the end).
  void DrawFrame(float r);
};
