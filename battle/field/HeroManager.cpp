/*
 * Runs the hero and the pet once per frame. The hero's own step comes first, so a wall hit or an
 * action that ended in it is known before the panel's direction is turned into a facing or an
 * action. The hero's DoAction refuses what the running action does not allow, which lets this code
 * repeat its requests frame after frame. The pet is stepped last, from the hero's new position,
 * and strikes the target that the hero's step stored in the monster manager.
 */
#include "battle/field/HeroManager.h"

#include <cmath>

#include "battle/HeroStatusData.h"
#include "battle/field/MonsterManager.h"
#include "data/JobId.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"

void HeroManager::InitHeroManager() {
  if (OBJ_HERO) OBJ_HERO->InitObjHero(&Global::Instance().GetShareData().mHeroStatusData);
}

void HeroManager::SetHeroAndPetPosX(float posX) {
  if (OBJ_HERO) OBJ_HERO->SetPosX(posX);
  if (OBJ_PET) {
    OBJ_PET->SetPosX(posX);
    OBJ_PET->DoStand();
  }
}

void HeroManager::UpdateHeroManager(float deltaTime) {
  if (!OBJ_HERO) return;
  ObjHero& hero = *OBJ_HERO;
  hero.SubUpdate(deltaTime);
  // The camp is entered facing left, towards its wall: the automatic walk would run into the
  // wall for ever. Knocked back by it, the walk turns to the dungeon (the hero turns once the
  // knock-back is over, as he does for a thumb on the right).
  if (hero.TakeCampWallHit() && INPUT_PANEL && INPUT_PANEL->IsAutoInput()) INPUT_PANEL->DoInput(false, 1);
  const int32_t dir = INPUT_PANEL ? INPUT_PANEL->GetInputDir() : 0;
  const ObjHero::ACTION_TYPE action = hero.GetActionType();
  // A held direction turns him directly just in these two actions; during a blow the turn comes
  // with the BACK_STEP below.
  if ((action == ObjHero::WALK || action == ObjHero::STAND) && dir != 0) hero.SetLeftFlg(dir < 0, false);
  if (dir != 0) {
    if (hero.GetActionType() == ObjHero::STAND) {
      hero.DoAction(ObjHero::FRONT_STEP);
    } else if (hero.IsAttacking() && (dir < 0) != hero.IsLeft()) {
      // Turning first drops the target, which has to face the hero, so the back step can move him.
      // BACK_STEP mirrors the body, so he still looks the old way.
      hero.SetLeftFlg(dir < 0, false);
      hero.DoAction(ObjHero::BACK_STEP);
    }
  } else {
    hero.DoAction(ObjHero::STAND);
  }
  // GetTapFlg clears the tap before the combo test, so a tap made too early is lost instead of
  // striking later.
  if (INPUT_PANEL && INPUT_PANEL->GetTapFlg(true) && hero.IsAbleComboAttack()) hero.DoAction(ObjHero::ATTACK_CHARGE);
  mPreInputDir = dir;
  UpdatePet(deltaTime);
}

void HeroManager::PetAttackIfTarget() {
  if (MNS_MANAGER && MNS_MANAGER->GetTargetMonster(nullptr)) OBJ_PET->DoPetAttackGo();
}

void HeroManager::UpdatePet(float deltaTime) {
  if (!OBJ_PET || !OBJ_HERO) return;
  ObjMonster& pet = *OBJ_PET;
  ObjHero& hero = *OBJ_HERO;
  if (pet.GetStatus().mMonsterParam.mMonsterId == MonsterId::ZERO) return;
  HeroStatusData* st = hero.GetStatus();
  pet.SubUpdate(deltaTime);
  const float p = hero.IsLeft() ? hero.GetPosX() + 8 : hero.GetPosX() - 8;
  const float q = pet.GetPosX();
  const float d = std::fabs(p - q);
  const bool heroAttacking = hero.IsAttacking();
  const bool heroStands = hero.GetActionType() == ObjHero::STAND;
  const int32_t petCount = st ? st->mPetCount : 0;
  if (!pet.IsPetAttacking()) {
    if (pet.IsHappy()) return;
    // Speed follows distance: 20 units away gives 60 units a second. A flying pet recomputes it as
    // it closes in, a hopping one keeps the speed of its take-off.
    const float fast = (p - q) * 3;
    const float normal = (p - q) * 2;
    if (pet.GetStatus().mFlyFlg) {
      if (pet.IsWaitingPet(false)) {
        if (d > 8) {
          mPetMoveX = fast;
        } else if (d > 1.5f) {
          mPetMoveX = normal;
        } else {
          mPetMoveX = 0;
          if (pet.IsWaitingPet(true)) {
            if (heroAttacking) {
              PetAttackIfTarget();
            } else if (heroStands && petCount <= 5) {
              pet.DoHappy();
              hero.AddPetCount(1);
            }
          }
        }
        pet.AddPosX(mPetMoveX * deltaTime);
      }
    } else {
      const bool w = pet.IsWaitingPet(true);
      if (d > 8) {
        if (w) {
          pet.DoJump();
          mPetMoveX = fast;
        }
      } else if (d > 1) {
        if (w) {
          if (heroAttacking) {
            PetAttackIfTarget();
          } else {
            pet.DoJump();
            mPetMoveX = normal;
          }
        }
      } else if (w) {
        if (heroAttacking) {
          PetAttackIfTarget();
        } else if (heroStands && pet.IsWaitingPet(false) && petCount <= 5) {
          pet.DoHappy();
          hero.AddPetCount(1);
        }
      }
      if (pet.IsJumping()) pet.AddPosX(mPetMoveX * deltaTime);
    }
    if (!hero.IsKnockBack()) pet.SetLeftFlg(hero.GetPosX() < q, false);
  }
  if (pet.IsPetAttackWait()) {
    if (ObjMonster* target = MNS_MANAGER ? MNS_MANAGER->GetTargetMonster(nullptr) : nullptr) {
      // Power 10 with a skill level of 2 deals 30.
      target->AddDamageFromPet(pet.GetStatus().mAttackPower * ((st ? st->GetSkillLevel(JobId::MINSTREL) : 0) + 1));
      if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->UpdateMonsterNowHp(target->GetStatus());
    }
    // Outside the target test, so the pet turns back even when its target has gone.
    pet.DoPetAttackBack();
  }
}
