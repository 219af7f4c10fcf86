#include "battle/field/DamageLabel.h"

void DamageLabel::Build(bf::Node* parent, const bf::Node*) { ROOT = parent->CreateChild("Label"); ROOT->SetActive(false); }
void DamageLabel::InitLabel(float, float, const std::string&, bf::Color, float, float, float, bool, float, float) {}
void DamageLabel::UpdateDamageLabel(float) {}
void DamageLabel::Disable() {}
