#include "battle/field/DamageLabelManager.h"

DamageLabelManager::DamageLabelManager() = default;
DamageLabelManager::~DamageLabelManager() = default;
void DamageLabelManager::Build(bf::Node* parent) { LABEL_ROOT = parent; }
void DamageLabelManager::InitDamageLabelManager() {}
void DamageLabelManager::UpdateDamageLabelManager(float) {}
void DamageLabelManager::PopDamageLabel(float, float, int32_t, bf::Color, bool) {}
void DamageLabelManager::PopMissLabel(float, float) {}
void DamageLabelManager::PopExpLabel(float, float, int32_t) {}
void DamageLabelManager::PopRecoveryLabel(float, float, int32_t) {}
void DamageLabelManager::PopSuckLabel(float, float, bool, int32_t) {}
void DamageLabelManager::PopStatusUpLabel(float, float, StatusTypeId::ID, int32_t) {}
DamageLabel* DamageLabelManager::GetFreeLabel() { return nullptr; }
int32_t DamageLabelManager::CountEnabledLabels() const { return 0; }
