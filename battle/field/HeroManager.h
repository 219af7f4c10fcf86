#pragma once
// Advances the hero every frame, turns the panel's input into hero actions, and moves and
// drives the pet.
#include <cstdint>

#include "battle/field/InputPanel.h"
#include "battle/field/ObjHero.h"
#include "battle/field/ObjMonster.h"

class HeroManager {
 public:
  virtual ~HeroManager() = default;

  InputPanel* INPUT_PANEL = nullptr;
  ObjHero* OBJ_HERO = nullptr;
  ObjMonster* OBJ_PET = nullptr;
  MonsterManager* MNS_MANAGER = nullptr;
  TopMenuManager* TOP_MENU_MANAGER = nullptr;

  int32_t mPreInputDir = 0;
  float mPetMoveX = 0;

  void InitHeroManager();
  void UpdateHeroManager(float deltaTime);
  void SetHeroAndPetPosX(float posX);

 private:
  void UpdatePet(float deltaTime);
  void PetAttackIfTarget();
};
