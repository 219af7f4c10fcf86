#include "battle/field/ObjEffect.h"

void ObjEffect::Build(bf::Node* parent) { ROOT = parent->CreateChild("Effect"); ROOT->SetActive(false); }
void ObjEffect::PlayEffect(bool, EffectId::ID, bf::Color) {}
void ObjEffect::UpdateEffect(float) {}
