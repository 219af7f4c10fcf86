#include "battle/field/ObjHero.h"

#include "battle/HeroStatusData.h"

void ObjHero::Build(bf::Node* parent) { ROOT = parent->CreateChild("OBJ_HERO"); DIR_GROUP = ROOT->CreateChild("Dir"); }
void ObjHero::InitObjHero(HeroStatusData* heroSt) { mStatusData = heroSt; }
void ObjHero::SubUpdate(float) {}
bool ObjHero::IsLive() const { return mStatusData && mStatusData->mHpNow > 0; }
bool ObjHero::IsAbleComboAttack() const { return false; }
void ObjHero::DoAction(ACTION_TYPE) {}
void ObjHero::ChangeJob(JobId::ID) {}
void ObjHero::RespawnHero() {}
void ObjHero::RefreshWeaponSprite() {}
void ObjHero::RefreshShieldSprite() {}
void ObjHero::RefreshPet() {}
void ObjHero::ChangePet(const MonsterParamData&, int32_t) {}
void ObjHero::AddPetCount(int32_t) {}
void ObjHero::AddExp(int32_t) {}
bool ObjHero::SuckHp(int32_t) { return false; }
bool ObjHero::RecoveryHp(int32_t) { return false; }
void ObjHero::MissDamage() {}
void ObjHero::AddDamage(int32_t) {}
void ObjHero::DoStatusUpReaction(StatusTypeId::ID, int32_t) {}
void ObjHero::InitAction(ACTION_TYPE, bool) {}
void ObjHero::UpdateAction(float) {}
void ObjHero::SetAttackMotionType(AttackTypeId::ID) {}
void ObjHero::WeaponPose(int, float) {}
void ObjHero::ResolveBlow() {}
void ObjHero::KnockBack() {}
void ObjHero::SetBodyPictures() {}
void ObjHero::ShowStepPicture(bool) {}
void ObjHero::OpenMouth(bool) {}
int32_t ObjHero::Skill(JobId::ID id) const { return mStatusData ? mStatusData->GetSkillLevel(id) : 0; }
int32_t ObjHero::Point(StatusTypeId::ID id) const { return mStatusData ? mStatusData->GetStatusPoint(id) : 0; }
