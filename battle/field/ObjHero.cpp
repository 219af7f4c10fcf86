/*
 * Drives the hero as a state machine of timed actions. DoAction decides whether a request may
 * interrupt the running action, InitAction resets the pose and starts the timer, and UpdateAction
 * draws the pose for a ratio that falls from 1 to 0 and picks the follow-up at 0. SubUpdate walks
 * him, starts an attack when a target is in reach and runs the timer. The end of ATTACK_GO leads
 * to ResolveBlow, where damage, experience, pet and wear of the equipment are settled; monsters'
 * attacks come in through AddDamage and MissDamage. Wearable values live in the status data, and
 * the board is refreshed after they change.
 */
#include "battle/field/ObjHero.h"

#include <algorithm>
#include <cmath>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/DamageLabelManager.h"
#include "battle/field/EffectManager.h"
#include "battle/field/FieldColor.h"
#include "battle/field/MonsterManager.h"
#include "battle/field/ObjMonster.h"
#include "data/GameConst.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "flow/GameStateManager.h"
#include "flow/WorldManager.h"
#include "menus/TopMenuManager.h"
#include "presentation/HeroDoll.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/StatusBoard.h"
#include "presentation/TopInfo.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The body picture's centre above the feet: a 21-pixel cell whose bottom row is the ground.
constexpr float kBodyCentreY = 10.5f;

// The parts of a weapon stroke, one for each of ATTACK_CHARGE, ATTACK_GO and ATTACK_BACK.
enum Phase { CHARGE = 0, STRIKE = 1, RECOIL = 2 };

bf::Node* ImageNode(bf::Node* parent, const char* name) {
  bf::Node* n = parent->CreateChild(name);
  n->AddImage();
  return n;
}

// The helpers here skip a null node, so a hero without nodes still runs his logic.
void SetPicture(bf::Node* n, const bf::Picture& pic) {
  if (n) n->AddImage().picture = pic;
}

void SetLocal(bf::Node* n, float x, float y) {
  if (n) n->position = {x, y};
}

void PlaySe(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

}  // namespace

void ObjHero::Build(bf::Node* parent) {
  ROOT = parent->CreateChild("OBJ_HERO");
  DIR_GROUP = ROOT->CreateChild("Dir");
  // Facing mirrors the outer node while actions move, scale and turn this inner one, so neither
  // overwrites the other.
  BODY_GROUP = DIR_GROUP->CreateChild("Body");
  bf::Node* centre = BODY_GROUP->CreateChild("Centre");
  centre->position = {0, kBodyCentreY};
  // The shield hangs on the back arm behind the body; the weapon is in the front hand; the
  // mouth marks are whole cells laid over the body.
  bf::Node* shieldBase = centre->CreateChild("ShieldBase");
  shieldBase->position = HeroDoll::SHIELD_POSITION;
  IMG_SHIELD = ImageNode(shieldBase, "Shield");
  IMG_BODY = ImageNode(centre, "Body");
  MOUTH_GROUP = centre->CreateChild("Mouth");
  IMG_MOUTH_1 = ImageNode(MOUTH_GROUP, "Mouth1");
  IMG_MOUTH_2 = ImageNode(MOUTH_GROUP, "Mouth2");
  SetPicture(IMG_MOUTH_1, HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::MOUTH_1_INDEX));
  SetPicture(IMG_MOUTH_2, HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::MOUTH_2_INDEX));
  // Holds the resting place of the attack type. The strokes move the child alone, so zeroing the
  // child brings the weapon back to rest.
  WEAPON_OFFSET = centre->CreateChild("WeaponOffset");
  IMG_WEAPON = ImageNode(WEAPON_OFFSET, "Weapon");
}

ObjHero::ObjHero() = default;
ObjHero::~ObjHero() = default;

// ---- Set-up -------------------------------------------------------------------------------

void ObjHero::InitObjHero(HeroStatusData* heroSt) {
  // With no status given he makes and owns one; otherwise he keeps a plain pointer, and the
  // caller's data must outlive its use here.
  if (!heroSt) {
    mOwnStatus = std::make_unique<HeroStatusData>();
    mOwnStatus->InitHeroStatusData(nullptr);
    heroSt = mOwnStatus.get();
  }
  mStatusData = heroSt;
  SetBodyPictures();
  ShowStepPicture(true);
  RefreshWeaponSprite();
  RefreshShieldSprite();
  RefreshPet();
  if (STATUS_BOARD) STATUS_BOARD->InitStatusBoard(*mStatusData);
  // Comes after the weapon is read, since action times depend on it. Forced, because the hero may
  // already be in STAND and the pose would not be set.
  InitAction(STAND, true);
}

void ObjHero::SetBodyPictures() {
  if (!mStatusData) return;
  // The two body pictures of a job are neighbours: p is the normal pose, p + 1 the step.
  const int32_t p = mStatusData->mJobParam->GetPicNo();
  mBodyPic1 = HeroSpriteMaster::GetHeroBodySprite(p);
  mBodyPic2 = HeroSpriteMaster::GetHeroBodySprite(p + 1);
  if (MOUTH_GROUP) MOUTH_GROUP->SetActive(JobId::HasMouth(mStatusData->mJobParam->mJobId));
}

void ObjHero::ShowStepPicture(bool step) { SetPicture(IMG_BODY, step ? mBodyPic2 : mBodyPic1); }

void ObjHero::OpenMouth(bool open) {
  if (IMG_MOUTH_1) IMG_MOUTH_1->SetActive(!open);
  if (IMG_MOUTH_2) IMG_MOUTH_2->SetActive(open);
}

// Must follow every change of weapon: it takes over not just the picture but also range, stroke
// type, hit sound and effect, and the three action times. Without it he would go on fighting with
// the old weapon's values.
void ObjHero::RefreshWeaponSprite() {
  if (!mStatusData) return;
  const WeaponParamData& w = *mStatusData->mWeaponParam;
  SetPicture(IMG_WEAPON, HeroSpriteMaster::GetHeroWeaponSprite(w.GetPicNo()));
  WEAPON_RANGE = w.GetRange();
  SetAttackMotionType(w.GetAttackType());
  mAttackHitSound = w.GetAttackHitSound();
  mAttackHitEffect = w.GetAttackHitEffect();
  ATTACK_CHARGE_TIME = w.GetAttackChargeTime();
  ATTACK_GO_TIME = w.GetAttackGoTime();
  ATTACK_BACK_TIME = w.GetAttackBackTime();
}

void ObjHero::SetAttackMotionType(AttackTypeId::ID type) {
  ATTACK_MOTION_TYPE = type;
  float x = 0, y = 0, rot = 0;
  switch (type) {
    case AttackTypeId::SWING: x = 6.0f, y = 2.0f; break;
    case AttackTypeId::BIG_SWING: x = 5.5f, y = 4.5f, rot = 90; break;
    case AttackTypeId::STING: x = 0.5f, y = 4.5f, rot = -90; break;
    case AttackTypeId::THRUST: x = -6.5f, y = 4.5f, rot = -90; break;
    case AttackTypeId::MAGIC_WAND: x = 6.0f, y = 1.0f; break;
    case AttackTypeId::THROW: x = 5.0f, y = 0.0f; break;
    default: break;
  }
  if (WEAPON_OFFSET) {
    WEAPON_OFFSET->position = {x, y};
    WEAPON_OFFSET->rotation = rot;
  }
}

void ObjHero::RefreshShieldSprite() {
  if (!mStatusData) return;
  SetPicture(IMG_SHIELD, HeroSpriteMaster::GetHeroShieldSprite(mStatusData->mShieldParam->GetPicNo()));
}

void ObjHero::RefreshPet() {
  if (!mStatusData || !OBJ_PET) return;
  const MonsterId::ID id = mStatusData->mPetParam->mMonsterId;
  OBJ_PET->InitMonster(id, mStatusData->mPetLevel, false, true);
  // The pet is turned towards the hero: with him at 0 and the pet at 8 it faces left. The init
  // flag applies this even when the facing is unchanged.
  OBJ_PET->SetLeftFlg(GetPosX() < OBJ_PET->GetPosX(), true);
  // Without a pet the actor holds the ZERO row and stays off the field.
  OBJ_PET->SetObjEnable(id != MonsterId::ZERO);
}

void ObjHero::ChangePet(const MonsterParamData& param, int32_t level) {
  if (!mStatusData) return;
  mStatusData->ChangePet(param, level);
  RefreshPet();
  if (STATUS_BOARD) {
    STATUS_BOARD->UpdateStatusPetCount(*mStatusData);
    STATUS_BOARD->UpdateStatusOptionLevels(*mStatusData);
  }
}

// Changes the pet's count. At 0 or below the pet leaves through ChangePet, above the maximum the
// count is cut back, and without a pet nothing happens.
void ObjHero::AddPetCount(int32_t value) {
  if (!mStatusData || mStatusData->mPetParam->mMonsterId == MonsterId::ZERO) return;
  mStatusData->mPetCount += value;
  if (mStatusData->mPetCount <= 0) {
    ChangePet(MonsterParamMaster::GetParam(MonsterId::ZERO), 1);
  } else if (mStatusData->mPetCount > GameConst::MAX_PET_COUNT) {
    mStatusData->mPetCount = GameConst::MAX_PET_COUNT;
  }
  if (STATUS_BOARD) STATUS_BOARD->UpdateStatusPetCount(*mStatusData);
}

// A new job also brings its starting weapon and shield, takes away the pet and fills the HP,
// because the change ends in RespawnHero.
void ObjHero::ChangeJob(JobId::ID id) {
  if (!mStatusData) return;
  mStatusData->mJobParam = &JobParamMaster::GetParam(id);
  mStatusData->UpdateSkillLevelMap();
  mStatusData->RefreshOptionLevels();
  SetBodyPictures();
  RespawnHero();
}

void ObjHero::RespawnHero() {
  if (!mStatusData) return;
  const JobParamData& job = *mStatusData->mJobParam;
  mStatusData->ChangeWeapon(WeaponParamMaster::GetParam(job.GetStartEquipWeaponId()));
  mStatusData->ChangeShield(ShieldParamMaster::GetParam(job.GetStartEquipShieldId()));
  mStatusData->ChangePet(MonsterParamMaster::GetParam(MonsterId::ZERO), 1);
  RefreshWeaponSprite();
  RefreshShieldSprite();
  RefreshPet();
  mStatusData->mHpNow = mStatusData->mHpMax;
  if (STATUS_BOARD) STATUS_BOARD->InitStatusBoard(*mStatusData);
  // Forced past DoAction, which would refuse STAND while DEATH is the current action.
  InitAction(STAND, true);
}

// ---- Queries ------------------------------------------------------------------------------

bool ObjHero::IsLive() const { return mStatusData && mStatusData->mHpNow > 0; }

// A combo may begin only during the recoil, and only while the target stored by the last search is
// still there. Null makes this a plain read.
bool ObjHero::IsAbleComboAttack() const {
  return mActionType == ATTACK_BACK && MNS_MANAGER && MNS_MANAGER->GetTargetMonster(nullptr) != nullptr;
}

int32_t ObjHero::Skill(JobId::ID id) const { return mStatusData ? mStatusData->GetSkillLevel(id) : 0; }
int32_t ObjHero::Point(StatusTypeId::ID id) const { return mStatusData ? mStatusData->GetStatusPoint(id) : 0; }

// ---- The per-frame step -------------------------------------------------------------------

void ObjHero::SubUpdate(float deltaTime) {
  if (!mStatusData) return;
  // This call refreshes the stored target, which the combo test, the pet and ResolveBlow later
  // read with null.
  ObjMonster* target = MNS_MANAGER ? MNS_MANAGER->GetTargetMonster(this) : nullptr;
  if (mActionType == FRONT_STEP || mActionType == BACK_STEP || mActionType == WALK) {
    if (!target) {
      AddPosX(mStatusData->mMoveSpeed * deltaTime * (IsLeft() ? -1.0f : 1.0f));
      PlayerSaveData* player = Global::Instance().GetPlayerSD();
      const int32_t f = player ? player->mCurrentFloor : 0;
      const float x = GetPosX();
      // The facing is part of the test, so a hero past the edge who walks inwards is left to walk
      // in.
      if (x < GameConst::FIELD_LEFT_EDGE && IsLeft()) {
        if (f <= GameConst::START_FLOOR) {
          SetPosX(-47.0f);
          // Entered directly and not through KnockBack, which would also shift him by the
          // knock-back distance after he was put at -47.
          InitAction(KNOCK_BACK, true);
          // UpdateHeroManager asks for this right after the step and turns an automatic walk to
          // the right.
          mCampWallHit = true;
        } else if (GAME_STATE_MANAGER) {
          GAME_STATE_MANAGER->MoveFloor(true);
        }
      } else if (x > GameConst::FIELD_RIGHT_EDGE && !IsLeft()) {
        if (f < GameConst::END_FLOOR) {
          if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->MoveFloor(false);
        } else {
          SetPosX(47.0f);
          InitAction(KNOCK_BACK, true);
        }
      }
    } else {
      // If one step carried him past the monster's edge, he is put back to weapon range: facing
      // right at 12 with the edge at 10 and range 8, he lands at 2.
      const float e = target->GetEdgePosX();
      if (IsLeft() && GetPosX() < e) SetPosX(e + WEAPON_RANGE);
      else if (!IsLeft() && GetPosX() > e) SetPosX(e - WEAPON_RANGE);
      // Accepted from WALK and FRONT_STEP; DoAction ignores it during BACK_STEP, which first plays
      // to its end.
      DoAction(ATTACK_CHARGE);
    }
  }
  // Follows the target test, so an attack begun above already uses this frame's time. The count
  // stops at exactly 0, giving one call with ratio 0; time left over is dropped. With 0.15 of 0.2
  // seconds left the ratio is 0.75.
  if (mActionCount > 0) {
    mActionCount = std::max(0.0f, mActionCount - deltaTime);
    UpdateAction(mActionTime > 0 ? mActionCount / mActionTime : 0.0f);
  }
}

// The gate for requests from outside. The first group interrupts whatever is running; the rest
// must wait for an action that lets them in, so STAND asked for in mid-blow has no effect.
void ObjHero::DoAction(ACTION_TYPE type) {
  switch (type) {
    case BACK_STEP:
    case KNOCK_BACK:
    case DEATH:
    case VICTORY:
    case JUMP:
      InitAction(type, false);
      return;
    default:
      break;
  }
  switch (mActionType) {
    case ATTACK_CHARGE:
    case ATTACK_GO:
    case BACK_STEP:
    case KNOCK_BACK:
    case DEATH:
    case VICTORY:
    case JUMP:
      return;
    // The recoil and the first step yield to a new attack and to nothing else from this group; the
    // former is what makes combos possible.
    case ATTACK_BACK:
    case FRONT_STEP:
      if (type != ATTACK_CHARGE) return;
      break;
    default:
      break;
  }
  InitAction(type, false);
}

void ObjHero::InitAction(ACTION_TYPE type, bool force) {
  // Repeating a request must not restart its timer, or a repeated one would stay at its first
  // pose. Loops such as WALK restart themselves with force.
  if (!force && type == mActionType) return;
  // A weapon with a charge time below 1 goes straight to the strike.
  if (type == ATTACK_CHARGE && ATTACK_CHARGE_TIME < 1) type = ATTACK_GO;
  mActionType = type;
  // Each action sets just the parts it needs, so everything goes back to neutral first. Otherwise
  // the 90 degree turn of DEATH or the mirrored body of BACK_STEP would carry over.
  if (BODY_GROUP) {
    BODY_GROUP->position = {0, 0};
    BODY_GROUP->scale = {1, 1};
    BODY_GROUP->rotation = 0;
  }
  if (IMG_WEAPON) {
    IMG_WEAPON->position = {0, 0};
    IMG_WEAPON->rotation = 0;
  }
  SetLocal(IMG_SHIELD, 0, 0);
  OpenMouth(false);
  ShowStepPicture(false);
  switch (type) {
    case STAND: mActionTime = 0.7f; break;
    // The weapon's times are whole steps: a charge of 10 lasts 0.3 seconds, while a strike of 10,
    // at 0.02 a step, lasts 0.2.
    case ATTACK_CHARGE: mActionTime = ATTACK_CHARGE_TIME * 0.03f; break;
    case ATTACK_GO: {
      mActionTime = ATTACK_GO_TIME * 0.02f;
      // Draws 0 to 5 and splits it into x from -1 to 1 and y of 0 or 1, so the shield shifts a
      // little from blow to blow: 5 gives (1, 1).
      const int32_t d = RandomManager::Instance().GetIntRand(0, 6);
      SetLocal(IMG_SHIELD, static_cast<float>(d % 3 - 1), static_cast<float>(d / 3));
      OpenMouth(true);
      break;
    }
    case ATTACK_BACK: mActionTime = ATTACK_BACK_TIME * 0.03f; break;
    case FRONT_STEP:
      mActionTime = 0.15f;
      SetLocal(IMG_SHIELD, -1, 1);
      OpenMouth(true);
      ShowStepPicture(true);
      break;
    case BACK_STEP:
      mActionTime = 0.2f;
      // The facing already points the way he retreats; mirroring the body keeps his eyes on the
      // monster.
      if (BODY_GROUP) BODY_GROUP->scale = {-1, 1};
      SetLocal(IMG_SHIELD, -1, 1);
      OpenMouth(true);
      ShowStepPicture(true);
      break;
    case WALK:
      mActionTime = 0.2f;
      SetLocal(IMG_SHIELD, -1, 1);
      SetLocal(BODY_GROUP, 0, 1);
      OpenMouth(true);
      ShowStepPicture(true);
      break;
    case KNOCK_BACK:
      mActionTime = 0.5f;
      if (IMG_WEAPON) {
        IMG_WEAPON->rotation = -20;
        IMG_WEAPON->position = {-2, 0};
      }
      SetLocal(IMG_SHIELD, 5, 1);
      OpenMouth(true);
      break;
    case DEATH:
      mActionTime = 1.2f;
      OpenMouth(true);
      break;
    case VICTORY:
    case JUMP:
      mActionTime = 1.0f;
      // Holds the weapon at 60 percent of its strike; for SWING that is -54 degrees. UpdateAction
      // leaves the weapon alone in both actions.
      WeaponPose(STRIKE, 0.4f);
      ShowStepPicture(true);
      OpenMouth(true);
      break;
    default: mActionTime = 0; break;
  }
  mActionCount = mActionTime;
  // An action without duration ends at once instead of standing still for ever.
  UpdateAction(mActionTime > 0 ? 1.0f : 0.0f);
}

// Sets the weapon for ratio r of a phase, with a running from 0 to 1 as r falls. Rotation starts
// where the phase before it ended, so the stroke does not jerk. Branches that leave rotation alone
// count on InitAction having zeroed it.
void ObjHero::WeaponPose(int phase, float r) {
  if (!IMG_WEAPON) return;
  const float a = 1.0f - r;
  bf::Vec2& p = IMG_WEAPON->position;
  float& rot = IMG_WEAPON->rotation;
  switch (ATTACK_MOTION_TYPE) {
    case AttackTypeId::SWING:
      // The weapon stays in place and turns: halfway through the strike it is at -45 degrees, at
      // the end at -90, and the recoil takes it back to 0.
      p = {-4, 2};
      rot = phase == CHARGE ? -20 * r : phase == STRIKE ? -90 * a : -90 * r;
      break;
    case AttackTypeId::BIG_SWING:
      // Raised by 3 in the charge, turned over half a circle in the strike, then lowered and
      // turned back together.
      if (phase == CHARGE) p = {0, 3 * a}, rot = 0;
      else if (phase == STRIKE) p = {0, 3}, rot = -180 * a;
      else p = {0, 3 * r}, rot = -180 * r;
      break;
    case AttackTypeId::STING:
      // Drawn back to -4, pushed to 1, returned to 0. The holder is turned by 90 degrees, so local
      // y runs sideways on the field.
      if (phase == CHARGE) p = {-1, -4 * a};
      else if (phase == STRIKE) p = {-1, 5 * a - 4};
      else p = {-1, r};
      break;
    case AttackTypeId::THRUST:
      // The same idea with more reach: y goes from 0 to -5, then to 8, then back to 0.
      if (phase == CHARGE) p = {0, -5 * a};
      else if (phase == STRIKE) p = {0, 13 * a - 5}, rot = 5 * a;
      else p = {0, 8 * r}, rot = 5 * r;
      break;
    case AttackTypeId::MAGIC_WAND:
      // Tilts to 15 degrees, sweeps to -45 in the strike and eases back to 0.
      if (phase == CHARGE) p = {-4, 0.5f}, rot = 15 * a;
      else if (phase == STRIKE) p = {-2, 0.5f}, rot = 15 - 60 * a;
      else p = {-2, 0.5f}, rot = -45 * r;
      break;
    case AttackTypeId::THROW:
      // As THRUST but along x, since this type's holder is not turned: 0, -5, 8 and back to 0.
      if (phase == CHARGE) p = {-5 * a, 0};
      else if (phase == STRIKE) p = {13 * a - 5, 0}, rot = 5 * a;
      else p = {8 * r, 0}, rot = 5 * r;
      break;
    default: break;
  }
}

// Draws the running action for ratio r, then starts what follows at 0. InitAction changes
// mActionType and calls back in here, so the follow-up must be the last thing a case does.
void ObjHero::UpdateAction(float r) {
  const bool end = r <= 0.0f;
  switch (mActionType) {
    case STAND:
      // Breathing: the first half swells the body by up to 10 percent, (1.1, 0.9) at r = 0.75, and
      // the second half lifts the weapon by 1.
      if (r > 0.5f) {
        const float k = 0.1f * std::sin((r - 0.5f) * 2 * kPi);
        if (BODY_GROUP) BODY_GROUP->scale = {1 + k, 1 - k};
        if (IMG_WEAPON) IMG_WEAPON->position.y = 0;
      } else {
        if (BODY_GROUP) BODY_GROUP->scale = {1, 1};
        if (IMG_WEAPON) IMG_WEAPON->position.y = 1;
      }
      // STAND follows itself, so without force the call would be ignored and the idle motion would
      // stop.
      if (end) InitAction(STAND, true);
      break;
    case ATTACK_CHARGE:
      WeaponPose(CHARGE, r);
      if (end) InitAction(ATTACK_GO, true);
      break;
    case ATTACK_GO:
      WeaponPose(STRIKE, r);
      if (end) ResolveBlow();
      break;
    case ATTACK_BACK:
      WeaponPose(RECOIL, r);
      if (end) InitAction(STAND, true);
      break;
    case FRONT_STEP:
      // A half sine: on the ground at both ends, 2.5 up in the middle.
      if (BODY_GROUP) BODY_GROUP->position.y = 2.5f * std::sin(r * kPi);
      if (end) InitAction(WALK, true);
      break;
    case BACK_STEP:
      if (BODY_GROUP) BODY_GROUP->position.y = 3.5f * std::sin(r * kPi);
      if (end) {
        // Turns him back to the side he was looking at. If the direction is still held,
        // UpdateHeroManager turns him round again in the same frame, now in WALK.
        SetLeftFlg(!IsLeft(), false);
        InitAction(WALK, true);
      }
      break;
    case WALK:
      // The first half shows the raised step, the second the lowered body with the mouth closed:
      // 0.1 seconds each.
      if (r < 0.5f) {
        OpenMouth(false);
        ShowStepPicture(false);
        if (BODY_GROUP) BODY_GROUP->position.y = 0;
      }
      if (end) InitAction(WALK, true);
      break;
    case KNOCK_BACK:
      if (r > 0.4f) {
        // KnockBack has already moved the actor, so the picture starts 15 ahead of it and slides
        // back in an arc: at r = 0.7 it is 7.5 ahead and 6 up.
        const float q = (r - 0.4f) / 0.6f;
        SetLocal(BODY_GROUP, 15 * q, 6 * std::sin(q * kPi));
      } else {
        // The landing squash starts near 0.106, peaks at 0.15 and is gone at r = 0.
        const float k = 0.15f * std::sin(r / 0.4f * 0.75f * kPi);
        SetLocal(BODY_GROUP, 0, 0);
        if (BODY_GROUP) BODY_GROUP->scale = {1 + k, 1 - k};
        if (IMG_WEAPON) {
          IMG_WEAPON->position = {-1, -1};
          IMG_WEAPON->rotation = 0;
        }
        SetLocal(IMG_SHIELD, -1, 0);
        OpenMouth(false);
      }
      if (end) {
        // A hero thrown past an edge changes floor only now, after the knock-back has been seen.
        // Left of the field passes true, right passes false.
        const float x = GetPosX();
        if ((x < GameConst::FIELD_LEFT_EDGE || x > GameConst::FIELD_RIGHT_EDGE) && GAME_STATE_MANAGER)
          GAME_STATE_MANAGER->MoveFloor(x < GameConst::FIELD_LEFT_EDGE);
        InitAction(STAND, true);
      }
      break;
    case DEATH:
      if (BODY_GROUP) {
        // Falls over in the first quarter: halfway he is at 45 degrees and 7.5 up, then he lies at
        // 90 degrees and 4.5.
        if (r > 0.75f) {
          const float q = (r - 0.75f) * 4;
          BODY_GROUP->rotation = (1 - q) * 90;
          BODY_GROUP->position.y = 3 * std::sin(q * kPi) + 4.5f;
        } else if (r > 0.5f) {
          // The body lies on its side, so local x is now its height: it flattens and lengthens by
          // up to 20 percent on impact.
          const float k = 0.2f * std::sin((r - 0.5f) * 4 * kPi);
          BODY_GROUP->rotation = 90;
          BODY_GROUP->position.y = 4.5f;
          BODY_GROUP->scale = {1 - k, 1 + k};
        } else {
          BODY_GROUP->scale = {1, 1};
        }
      }
      // No action follows. The timer stays at 0, so this runs once, and he lies there until a
      // forced action such as that of RespawnHero.
      if (end && GAME_STATE_MANAGER) GAME_STATE_MANAGER->MoveStartPoint();
      break;
    case VICTORY:
      if (BODY_GROUP) BODY_GROUP->position.y = 30 * std::sin(r * kPi);
      if (end) {
        AudioManager::Instance().PlayJingle(SoundId::JINGLE_VICTORY);
        InitAction(STAND, true);
      }
      break;
    case JUMP:
      if (BODY_GROUP) BODY_GROUP->position.y = 20 * std::sin(r * kPi);
      if (end) InitAction(STAND, true);
      break;
    default: break;
  }
}

// ---- The blow -----------------------------------------------------------------------------

void ObjHero::ResolveBlow() {
  // The recoil comes first because the steps below may replace it with VICTORY or KNOCK_BACK;
  // started last, it would wipe those out. It also stands when the blow meets no target.
  InitAction(ATTACK_BACK, true);
  ObjMonster* m = MNS_MANAGER ? MNS_MANAGER->GetTargetMonster(nullptr) : nullptr;
  if (!m || !mStatusData) return;
  // The target leapt while he was striking: its attack is resolved instead, and his blow deals no
  // damage of its own.
  if (m->IsAttacking(false)) {
    MNS_MANAGER->Attack2Hero(m, this);
    return;
  }
  Global& g = Global::Instance();
  SystemSaveData& system = g.GetSystemSD();
  PlayerSaveData* player = g.GetPlayerSD();
  const bool critical =
      GameCalcUtil::CheckCritical(Point(StatusTypeId::SPD), Point(StatusTypeId::LUK), m->GetStatus().mLevel);
  const bool killed = m->AddDamageFromHero(this, critical);
  if (killed) {
    if (m->IsBoss()) {
      AudioManager::Instance().StopBgm();
      InitAction(VICTORY, false);
      if (player) {
        // Opens one more floor, and only from the deepest one reached: a boss beaten on floor 5
        // with a maximum of 5 makes it 6, while beating it again later changes nothing.
        if (player->mCurrentFloor == player->mMaxFloor) player->mMaxFloor = player->mCurrentFloor + 1;
        // The ending needs a clear time that is still unset, so a save with one does not play it
        // again.
        if (player->mCurrentFloor == GameConst::LAST_BOSS_FLOOR && player->mClearTime <= 0) {
          g.ResistClearData();
          mStatusData->UpdateSkillLevelMap();
          if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->PlayEnding();
        }
      }
    }
    if (player) player->AddKillNum();
    system.AddKillNum(m->GetStatus().mMonsterParam.mMonsterId);
    const int32_t x = m->GetStatus().mExp;
    // The bonus is 5 percent per skill level, at least 1: 100 at level 2 gives 110, 4 at level 2
    // gives 6, and level 0 adds nothing.
    AddExp(x + std::max(1, GameCalcUtil::Round2Int(x * 0.05f)) * Skill(JobId::KNIGHT));
    // A pet can join only when he has none, and a boss does not join; the roll is made after both
    // tests.
    if (mStatusData->mPetParam->mMonsterId == MonsterId::ZERO && !m->IsBoss() &&
        GameCalcUtil::CheckInvitationPet(Point(StatusTypeId::LUK), Skill(JobId::SUCCUBUS), m->GetStatus().mLevel)) {
      ChangePet(m->GetStatus().mMonsterParam, m->GetStatus().mLevel);
      if (OBJ_PET) {
        // The pet appears where the monster fell and with its facing, as if that monster had
        // changed sides.
        OBJ_PET->SetPosX(m->GetPosX());
        OBJ_PET->SetLeftFlg(m->IsLeft(), true);
        OBJ_PET->DoHappy();
      }
    }
    // Called for its effect: the target is dead, so this clears it and closes its info if open.
    MNS_MANAGER->GetTargetMonster(this);
    const int32_t kills = player ? player->mKillNum : 0;
    // Attack wears by 1 on every kill at level 0 and on every third at level 2. The + 1 also keeps
    // the divisor from being 0. Without a save the count is 0, which wears on each kill.
    if (kills % (Skill(JobId::GLADIATOR) + 1) == 0) {
      mStatusData->AddAttackRatio(-1);
      if (STATUS_BOARD) STATUS_BOARD->UpdateAttackRatioAndValue(*mStatusData);
    }
    // Magic wears by the same rule, but only while an elemental option is present.
    if (kills % (Skill(JobId::WIZARD) + 1) == 0 && mStatusData->mHasElementalOption) {
      mStatusData->AddMagicRatio(-1);
      if (STATUS_BOARD) STATUS_BOARD->UpdateMagicRatioAndValue(*mStatusData);
    }
    if (system.IsDisplayShake() && WORLD_MANAGER) {
      WORLD_MANAGER->StopWorld(0.1f);
      WORLD_MANAGER->ShakeWorld(0.1f);
    }
  } else if (TOP_MENU_MANAGER) {
    // The info opens on the hero's own hits only with the option set; once shown (also when a
    // monster's blow opened it), it follows every hit.
    if (system.IsDisplayBattleMonsterInfo()) TOP_MENU_MANAGER->OpenMonsterInfoMenu(m->GetStatus());
    TOP_MENU_MANAGER->UpdateMonsterNowHp(m->GetStatus());
  }
  if (critical && system.IsDisplayShake() && WORLD_MANAGER) {
    WORLD_MANAGER->StopWorld(0.1f);
    WORLD_MANAGER->ShakeWorld(0.1f);
  }
}

// ---- Damage taken -------------------------------------------------------------------------

void ObjHero::KnockBack() {
  // Pushes him against his facing at once; the picture catches up during the action.
  AddPosX(IsLeft() ? GameConst::KNOCK_BACK_DISTANCE : -GameConst::KNOCK_BACK_DISTANCE);
  InitAction(KNOCK_BACK, false);
}

void ObjHero::AddDamage(int32_t damage) {
  if (!mStatusData) return;
  // Read before the wear below, so this hit is still reduced by the full old guard.
  const int32_t g = mStatusData->mGuardValue;
  if (g > 0) {
    const int32_t s = Skill(JobId::GUARDIAN);
    // The guard wears by 5 at skill level 0, by 3 at level 1 and by 1 from level 2 on.
    mStatusData->AddGuardRatio(std::min(2 * s - 5, -1));
    if (STATUS_BOARD) STATUS_BOARD->UpdateGuardRatioAndValue(*mStatusData);
    // Guard leaves at least 1: damage 5 against guard 8 costs 1 HP. With no guard the damage
    // passes unchanged and nothing wears.
    damage = std::max(1, damage - g);
  }
  const float x = GetPosX();
  if (DMG_LBL_MANAGER)
    DMG_LBL_MANAGER->PopDamageLabel(IsLeft() ? x + 4 : x - 4, 8, damage, bf::Color{1, 0, 0, 1}, false);
  if (EFFECT_MANAGER)
    EFFECT_MANAGER->PlayAttackEffect(!IsLeft(), IsLeft() ? x + 5 : x - 5, 3, AttackEffectId::IMPACT,
                                     bf::Color::White());
  // For a loss, true is taken as death; the healing methods below take true as HP gained.
  if (mStatusData->AddHp(-damage)) {
    Global& g2 = Global::Instance();
    SystemSaveData& system = g2.GetSystemSD();
    // Compared with the limit after adding 1, so the counter stays at the limit once it gets
    // there.
    system.mTotalDeathNum = std::min(system.mTotalDeathNum + 1, GameConst::MAX_INT_VALUE);
    if (PlayerSaveData* player = g2.GetPlayerSD())
      player->mDeathNum = std::min(player->mDeathNum + 1, GameConst::MAX_INT_VALUE);
    InitAction(DEATH, false);
    AudioManager::Instance().StopBgm();
  } else {
    KnockBack();
  }
  if (STATUS_BOARD) STATUS_BOARD->UpdateHp(*mStatusData, false);
  PlaySe(SoundId::SE_DAMAGE);
}

// Moves him like a hit, but touches neither HP nor guard.
void ObjHero::MissDamage() {
  const float x = GetPosX();
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopMissLabel(IsLeft() ? x + 4 : x - 4, 6);
  KnockBack();
  PlaySe(SoundId::SE_MISS);
}

// ---- Experience and healing ---------------------------------------------------------------

void ObjHero::AddExp(int32_t value) {
  if (!mStatusData) return;
  Global& g = Global::Instance();
  g.GetShareData().mAnalyzeData.AddExpValue(value);
  // The number of levels gained; one large sum can bring several, and the steps below scale with
  // it.
  const int32_t n = mStatusData->AddExp(value);
  if (n >= 1) {
    HeroStatusData& st = *mStatusData;
    // A tenth of the maximum per level gained, at least 10, times the skill: 200 HP, one level and
    // skill 2 heal 40; 50 HP would heal 20; skill 0 heals nothing.
    const int32_t h = std::max(10, GameCalcUtil::Round2Int((st.mHpMax * n) * 0.1f)) * Skill(JobId::MONK);
    // Added in 64 bits, so the sum cannot overflow before it is cut to the maximum.
    if (h >= 1 && st.mHpNow < st.mHpMax) st.mHpNow = static_cast<int32_t>(std::min<int64_t>(st.mHpMax, int64_t{st.mHpNow} + h));
    if (STATUS_BOARD) STATUS_BOARD->UpdateExpMeter(st, n);
    PlayerSaveData* player = g.GetPlayerSD();
    if (!player || player->mAutoPointNum <= 0) {
      if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->OpenStatusPointMenu(true);
    } else {
      // Goes through the levels just passed: reaching 7 with n = 2 asks for levels 5 and 6. It
      // stops early when no free point is left.
      for (int32_t k = 0; k < n && st.mFreeStatusPoint > 0; ++k) {
        const StatusTypeId::ID id = player->GetAutoPointByLevel(st.mLevel - n + k);
        // With ZERO, or when the status refuses the point, it stays free for the player to spend.
        if (id != StatusTypeId::ZERO && st.AddStatusPoint(id, 1)) {
          st.mFreeStatusPoint -= 1;
          DoStatusUpReaction(id, 1);
          if (STATUS_BOARD) STATUS_BOARD->UpdateStatusPoint(id, st, true);
        }
      }
      PlaySe(SoundId::JINGLE_LEVELUP);
    }
    if (TOP_INFO) TOP_INFO->SetLevel(st.mLevel);
    if (STATUS_BOARD) STATUS_BOARD->UpdateHp(st, false);
  } else if (STATUS_BOARD) {
    STATUS_BOARD->UpdateExpMeter(*mStatusData, 0);
  }
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopExpLabel(GetPosX(), 12, value);
}

void ObjHero::DoStatusUpReaction(StatusTypeId::ID type, int32_t value) {
  if (DMG_LBL_MANAGER)
    DMG_LBL_MANAGER->PopStatusUpLabel(IsLeft() ? GetPosX() - 0.5f : GetPosX() + 2.5f, 14, type, value);
}

bool ObjHero::RecoveryHp(int32_t value) {
  // When AddHp reports no gain, there is no sound, label or effect, and the caller gets false.
  if (!mStatusData || !mStatusData->AddHp(value)) return false;
  PlaySe(SoundId::SE_RECOVERY);
  if (STATUS_BOARD) STATUS_BOARD->UpdateHp(*mStatusData, false);
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopRecoveryLabel(GetPosX(), 8, value);
  if (EFFECT_MANAGER)
    EFFECT_MANAGER->PlayEffect(IsLeft(), GetPosX(), 0, EffectId::MAGIC_ALL, bf::Color{0, 1, 0, 1}, 0);
  return true;
}

bool ObjHero::SuckHp(int32_t value) {
  // The sign is tested before AddHp, so a negative value cannot cost HP here.
  if (!mStatusData || value <= 0 || !mStatusData->AddHp(value)) return false;
  PlaySe(SoundId::SE_RECOVERY);
  if (STATUS_BOARD) STATUS_BOARD->UpdateHp(*mStatusData, false);
  // The label and effect appear 4 beyond the weapon's reach: at 0, facing left with range 10, that
  // is -14.
  const float p = IsLeft() ? GetPosX() - WEAPON_RANGE - 4 : GetPosX() + WEAPON_RANGE + 4;
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopSuckLabel(p, 8, IsLeft(), value);
  if (EFFECT_MANAGER)
    EFFECT_MANAGER->PlayEffect(IsLeft(), p, -2, EffectId::MAGIC_LIGHT, ToColor(GameConst::OPT_COLOR_SUCK), 0);
  return true;
}
