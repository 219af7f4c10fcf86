#pragma once
// The effects on the field: a ring of 10 that play a few frames of pictures at a point.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/ObjEffect.h"
#include "data/AttackEffectId.h"
#include "data/EffectId.h"
#include "engine/Types.h"

class EffectManager {
 public:
  static constexpr int32_t MAX_EFFECT_NUM = 10;

  EffectManager();
  virtual ~EffectManager();

  bf::Node* EFFECT_ROOT = nullptr;
  std::vector<ObjEffect*> LIST_EFFECT;
  int32_t mCurrentIndex = -1;
  int32_t mAttackEffectCount = 0;

  // Makes the first effect under `parent` (the field).
  void Build(bf::Node* parent);
  // Makes the effects still missing, up to MAX_EFFECT_NUM, so that no play makes one later.
  // They are the same as those made on demand (hidden, in the same order).
  void FillPool();

  void InitEffectManager();
  void PlayEffect(bool leftFlg, float posX, float posY, EffectId::ID id, bf::Color color, float deg);
  void PlayAttackEffect(bool leftFlg, float posX, float posY, AttackEffectId::ID id, bf::Color color);
  void UpdateEffectManager(float deltaTime);

 private:
  // One more effect under EFFECT_ROOT, made like the first (at 0, 0, scale 1, hidden).
  ObjEffect* AddEffect();
  std::vector<std::unique_ptr<ObjEffect>> mOwned;
};
