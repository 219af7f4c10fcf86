#include "battle/field/ObjEffect.h"

#include <cmath>

#include "presentation/OtherSpriteMaster.h"

namespace {
// The effect's point is the bottom middle of its 20 x 20 picture: an effect played at a
// monster's feet (y = 0) covers its body, and a pressing blow lands on the ground.
constexpr float kPicLift = 10.0f;
}  // namespace

void ObjEffect::Build(bf::Node* parent) {
  ROOT = parent->CreateChild("Effect");
  DIR_GROUP = ROOT->CreateChild("Dir");
  IMG_PIC = DIR_GROUP->CreateChild("Pic");
  IMG_PIC->position = {0.0f, kPicLift};
  IMG_PIC->AddImage(OtherSpriteMaster::GetEffectSprite(0));
  ROOT->SetActive(false);
}

void ObjEffect::PlayEffect(bool leftFlg, EffectId::ID id, bf::Color color) {
  SetObjEnable(true);
  mEffectId = id;
  mPlayFlow = EffectId::GetPlayFlow(id);
  mPlayTimeNow = mPlayTimeMax = EffectId::GetPlayTime(id);
  mBasePicNo = EffectId::GetBasePicNo(id);
  mPose = -1;
  if (IMG_PIC) {
    IMG_PIC->scale = {1.0f, 1.0f};
    IMG_PIC->AddImage().color = color;
  }
  SetLeftFlg(leftFlg, true);
  DrawFrame(1.0f);
}

void ObjEffect::UpdateEffect(float deltaTime) {
  if (!(mPlayTimeNow > 0.0f && mPlayTimeMax > 0.0f)) return;
  mPlayTimeNow -= deltaTime;
  if (mPlayTimeNow <= 0.0f) {
    mPlayTimeNow = 0.0f;
    SetObjEnable(false);
  }
  DrawFrame(mPlayTimeNow / mPlayTimeMax);
}

void ObjEffect::DrawFrame(float r) {
  const float a = 1.0f - r;
  int32_t pose = 0;
  switch (mPlayFlow) {
    case EffectId::PLAY_FLOW::F012:
      pose = static_cast<int32_t>(std::floor(3.0f * a));
      break;
    case EffectId::PLAY_FLOW::F0121: {
      const int32_t b = static_cast<int32_t>(std::floor(4.0f * a));
      pose = b == 3 ? 1 : b;
      break;
    }
    default:
      pose = 0;
      break;
  }
  if (pose != mPose) {
    mPose = pose;
    if (IMG_PIC) IMG_PIC->AddImage().picture = OtherSpriteMaster::GetEffectSprite(mBasePicNo + pose);
  }
  if (mEffectId == EffectId::SLASH_LINE && IMG_PIC) {
    // The line stretches along itself and thins out as it fades.
    IMG_PIC->scale = {1.0f + 0.5f * a, 1.0f - 0.5f * a};
    IMG_PIC->AddImage().color.a = r;
  }
}
