/*
 * Plays short picture effects from a ring of slots, reusing the oldest slot once the ring has gone
 * round. PlayAttackEffect turns a kind of attack into one or two calls of PlayEffect with varied
 * positions, and PlayEffect picks the next slot, making it if needed, and starts it.
 * UpdateEffectManager advances the enabled effects. Build has to set the parent first, or no slot
 * can be made.
 */
#include "battle/field/EffectManager.h"

#include "battle/RandomManager.h"
#include "data/GameConst.h"

EffectManager::EffectManager() = default;
EffectManager::~EffectManager() = default;

void EffectManager::Build(bf::Node* parent) {
  EFFECT_ROOT = parent;
  if (LIST_EFFECT.empty()) AddEffect();
}

void EffectManager::FillPool() {
  if (!EFFECT_ROOT) return;
  LIST_EFFECT.reserve(MAX_EFFECT_NUM);
  mOwned.reserve(MAX_EFFECT_NUM);
  while (static_cast<int32_t>(LIST_EFFECT.size()) < MAX_EFFECT_NUM)
    if (!AddEffect()) return;
}

ObjEffect* EffectManager::AddEffect() {
  if (!EFFECT_ROOT) return nullptr;
  auto effect = std::make_unique<ObjEffect>();
  effect->Build(EFFECT_ROOT);
  LIST_EFFECT.push_back(effect.get());
  mOwned.push_back(std::move(effect));
  return LIST_EFFECT.back();
}

// The ring index is left as it is, so the next play goes on from the slot after the last one used.
void EffectManager::InitEffectManager() {
  for (ObjEffect* effect : LIST_EFFECT) effect->SetObjEnable(false);
}

void EffectManager::PlayEffect(bool leftFlg, float posX, float posY, EffectId::ID id, bf::Color color, float deg) {
  // A ring of ten: the eleventh effect in a row takes the first slot, cut short if it plays.
  mCurrentIndex = mCurrentIndex + 1;
  if (mCurrentIndex > MAX_EFFECT_NUM - 1) mCurrentIndex = 0;
  // After Build there is one slot: the first play uses it at index 0, and the second, at index 1,
  // makes another. Without a parent the play is dropped.
  while (static_cast<int32_t>(LIST_EFFECT.size()) < mCurrentIndex + 1)
    if (!AddEffect()) return;
  ObjEffect* effect = LIST_EFFECT[mCurrentIndex];
  effect->SetPos(posX, posY);
  // The rotation below is written on every play, since a reused slot may still carry the slant of
  // an earlier streak.
  effect->PlayEffect(leftFlg, id, color);
  // The picture turns about its own middle, so a turned slash line stays on the blow.
  if (effect->IMG_PIC) effect->IMG_PIC->rotation = deg;
}

void EffectManager::PlayAttackEffect(bool leftFlg, float posX, float posY, AttackEffectId::ID id, bf::Color color) {
  mAttackEffectCount = mAttackEffectCount + 1;
  if (mAttackEffectCount > GameConst::MAX_INT_VALUE) mAttackEffectCount = 0;
  const int32_t c = mAttackEffectCount;
  RandomManager& rnd = RandomManager::Instance();
  switch (id) {
    case AttackEffectId::SLASH: {
      // Three slashes in turn, with a streak across at a random slant.
      static constexpr EffectId::ID kSlashes[3] = {EffectId::STRAIGHT_SLASH, EffectId::CURVE_SLASH,
                                                   EffectId::SIDE_SLASH};
      // The count is shared by all kinds of attack, so a sting between two slashes also moves this
      // turn on. Count 1 gives CURVE_SLASH, 2 SIDE_SLASH and 3 STRAIGHT_SLASH.
      PlayEffect(leftFlg, posX, posY, kSlashes[c % 3], color, 0.0f);
      const float deg = rnd.GetFloatRand(-45.0f, 45.0f);
      // The streak takes a slot of its own, so five slashes in a row go once round the ring.
      PlayEffect(leftFlg, posX, posY - 2.0f, EffectId::SLASH_LINE, color, deg);
      break;
    }
    // The step runs from -3 to 2 as the count rises and is mirrored when facing left: a count of 4
    // gives 1 to the right, -1 to the left.
    case AttackEffectId::STING: {
      // Stings walk across the target in six steps, toward the facing.
      const float step = static_cast<float>(c % 6 - 3) * (leftFlg ? -1.0f : 1.0f);
      const float dy = static_cast<float>(rnd.GetIntRand(-2, 3));
      PlayEffect(leftFlg, posX + step, posY + dy, EffectId::SMALL_STING, color, 0.0f);
      break;
    }
    case AttackEffectId::BLOW: {
      const float dx = static_cast<float>(rnd.GetIntRand(-3, 4));
      const float dy = static_cast<float>(rnd.GetIntRand(-3, 4));
      PlayEffect(leftFlg, posX + dx, posY + dy, EffectId::SMALL_BLOW, color, 0.0f);
      break;
    }
    case AttackEffectId::IMPACT: {
      const float dx = static_cast<float>(rnd.GetIntRand(-5, 6));
      const float dy = static_cast<float>(rnd.GetIntRand(-5, 6));
      PlayEffect(leftFlg, posX + dx, posY + dy, EffectId::IMPACT, color, 0.0f);
      break;
    }
    case AttackEffectId::STUMP: {
      const float dx = static_cast<float>(rnd.GetIntRand(-1, 1));
      // The height is fixed at 0 and posY is ignored, whatever the height of the hit.
      PlayEffect(leftFlg, posX + dx, 0.0f, EffectId::PRESS_BLOW, color, 0.0f);
      break;
    }
    default:
      break;
  }
}

void EffectManager::UpdateEffectManager(float deltaTime) {
  for (ObjEffect* effect : LIST_EFFECT)
    if (effect->IsObjEnable()) effect->UpdateEffect(deltaTime);
}
