#include "battle/field/EffectManager.h"

EffectManager::EffectManager() = default;
EffectManager::~EffectManager() = default;
void EffectManager::Build(bf::Node* parent) { EFFECT_ROOT = parent; }
void EffectManager::InitEffectManager() {}
void EffectManager::PlayEffect(bool, float, float, EffectId::ID, bf::Color, float) {}
void EffectManager::PlayAttackEffect(bool, float, float, AttackEffectId::ID, bf::Color) {}
void EffectManager::UpdateEffectManager(float) {}
