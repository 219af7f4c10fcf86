#pragma once
// The hero on the field: runs the hero's action state machine (stand, step, walk, charge,
// strike, recoil, knock-back, death, cheer, jump), moves him, resolves his blows, takes damage,
// experience and healing, wears the equipment down, recruits pets and keeps his pictures in
// step with the status.
#include <cstdint>
#include <memory>

#include "battle/field/ObjBase.h"
#include "data/AttackEffectId.h"
#include "data/AttackTypeId.h"
#include "data/JobId.h"
#include "data/SoundId.h"
#include "data/StatusTypeId.h"
#include "engine/Resources.h"

class GameStateManager;
class MonsterManager;
class EffectManager;
class TopMenuManager;
class StatusBoard;
class TopInfo;
class WorldManager;
class ObjMonster;
class HeroStatusData;
class MonsterParamData;

class ObjHero : public ObjBase {
 public:
  enum ACTION_TYPE : int32_t {
    ZERO = 0,
    STAND = 1,
    ATTACK_CHARGE = 2,
    ATTACK_GO = 3,
    ATTACK_BACK = 4,
    FRONT_STEP = 5,
    BACK_STEP = 6,
    WALK = 7,
    KNOCK_BACK = 8,
    DEATH = 9,
    VICTORY = 10,
    JUMP = 11,
  };

  // The hero's half width: a monster's leap touches him 4 units before his x.
  static constexpr float BODY_HALF_WIDTH = 4.0f;

  // Wired when the field is built. Any of them may be missing in a test; the hero then
  // skips what would go there.
  GameStateManager* GAME_STATE_MANAGER = nullptr;
  WorldManager* WORLD_MANAGER = nullptr;
  MonsterManager* MNS_MANAGER = nullptr;
  EffectManager* EFFECT_MANAGER = nullptr;
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  StatusBoard* STATUS_BOARD = nullptr;
  TopInfo* TOP_INFO = nullptr;
  ObjMonster* OBJ_PET = nullptr;
  bf::Node* BODY_GROUP = nullptr;
  bf::Node* WEAPON_OFFSET = nullptr;
  bf::Node* IMG_BODY = nullptr;
  bf::Node* IMG_WEAPON = nullptr;
  bf::Node* IMG_SHIELD = nullptr;
  bf::Node* MOUTH_GROUP = nullptr;
  bf::Node* IMG_MOUTH_1 = nullptr;
  bf::Node* IMG_MOUTH_2 = nullptr;
  int32_t WEAPON_RANGE = 0;
  AttackTypeId::ID ATTACK_MOTION_TYPE = AttackTypeId::SWING;
  int32_t ATTACK_CHARGE_TIME = 0;
  int32_t ATTACK_GO_TIME = 5;
  int32_t ATTACK_BACK_TIME = 8;

  HeroStatusData* mStatusData = nullptr;
  ACTION_TYPE mActionType = ZERO;
  float mActionCount = 0;
  float mActionTime = 0;
  bf::Picture mBodyPic1;
  bf::Picture mBodyPic2;
  SoundId::ID mAttackHitSound = SoundId::SE_ZERO;
  AttackEffectId::ID mAttackHitEffect = AttackEffectId::ZERO;

  // Makes the hero's nodes under `parent` (the field) and wires the picture references.
  void Build(bf::Node* parent);

  void InitObjHero(HeroStatusData* heroSt);
  void SubUpdate(float deltaTime) override;

  HeroStatusData* GetStatus() const { return mStatusData; }
  bool IsLive() const;
  bool IsStand() const { return mActionType == STAND; }
  bool IsKnockBack() const { return mActionType == KNOCK_BACK; }
  bool IsMuteki() const { return mActionType == KNOCK_BACK || mActionType == DEATH; }
  bool IsAttacking() const {
    return mActionType == ATTACK_CHARGE || mActionType == ATTACK_GO || mActionType == ATTACK_BACK;
  }
  ACTION_TYPE GetActionType() const { return mActionType; }
  SoundId::ID GetAttackHitSound() const { return mAttackHitSound; }
  AttackEffectId::ID GetAttackHitEffect() const { return mAttackHitEffect; }
  bool IsAbleComboAttack() const;
  bool IsAbleChangeDir() const { return mActionType == STAND || mActionType == WALK; }
  float GetEdgePosX() const { return GetPosX() + (IsLeft() ? -WEAPON_RANGE : WEAPON_RANGE); }
  // Whether the camp's left wall has knocked the hero back since the last call (the hero
  // manager asks once a frame).
  bool TakeCampWallHit() {
    const bool hit = mCampWallHit;
    mCampWallHit = false;
    return hit;
  }

  void DoAction(ACTION_TYPE type);
  void ChangeJob(JobId::ID id);
  void RespawnHero();
  void RefreshWeaponSprite();
  void RefreshShieldSprite();
  void RefreshPet();
  void ChangePet(const MonsterParamData& param, int32_t level);
  void AddPetCount(int32_t value);
  void AddExp(int32_t value);
  bool SuckHp(int32_t value);
  bool RecoveryHp(int32_t value);
  void MissDamage();
  void AddDamage(int32_t damage);
  void DoStatusUpReaction(StatusTypeId::ID type, int32_t value);

  ObjHero();
  ~ObjHero() override;

 private:
  // The status made by InitObjHero when none was given.
  std::unique_ptr<HeroStatusData> mOwnStatus;
  bool mCampWallHit = false;
  void InitAction(ACTION_TYPE type, bool force);
  void UpdateAction(float ratio);
  void SetAttackMotionType(AttackTypeId::ID type);
  void WeaponPose(int phase, float ratio);
  void ResolveBlow();
  void KnockBack();
  void SetBodyPictures();
  void ShowStepPicture(bool step);
  void OpenMouth(bool open);
  int32_t Skill(JobId::ID id) const;
  int32_t Point(StatusTypeId::ID id) const;
};
