#include "battle/field/HeroManager.h"

void HeroManager::InitHeroManager() {}
void HeroManager::UpdateHeroManager(float) {}
void HeroManager::SetHeroAndPetPosX(float) {}
void HeroManager::UpdatePet(float) {}
void HeroManager::PetAttackIfTarget() {}
