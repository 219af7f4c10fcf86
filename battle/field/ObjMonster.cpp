#include "battle/field/ObjMonster.h"

ObjMonster::ObjMonster() = default;
ObjMonster::~ObjMonster() = default;
void ObjMonster::Build(bf::Node* parent, const std::string& name) {
  ROOT = parent->CreateChild(name);
  DIR_GROUP = ROOT->CreateChild("Dir");
  ROOT->SetActive(false);
}
void ObjMonster::InitMonster(MonsterId::ID id, int32_t level, bool bossFlg, bool petFlg) {
  mStatus.InitMonsterStatusData(id, level, bossFlg);
  mBossFlg = bossFlg;
  mPetFlg = petFlg;
}
void ObjMonster::DoEntry(bool leftFlg) { SetLeftFlg(leftFlg, true); }
void ObjMonster::DoStand() {}
void ObjMonster::DoJump() {}
void ObjMonster::DoHappy() {}
void ObjMonster::DoPetAttackGo() {}
void ObjMonster::DoPetAttackBack() {}
bool ObjMonster::AddDamageFromHero(ObjHero*, bool) { return false; }
bool ObjMonster::AddDamage(ObjHero*, bool, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }
void ObjMonster::AddDamageFromCounter(int32_t) {}
void ObjMonster::AddDamageFromPet(int32_t) {}
void ObjMonster::SubUpdate(float) {}
void ObjMonster::SubSetLeftFlg(bool, bool) {}
bool ObjMonster::IsJumping() const { return false; }
float ObjMonster::GetEdgePosX() const { return GetPosX() + (IsLeft() ? -mBodyWidthHalf : mBodyWidthHalf); }
void ObjMonster::InitAction(ACTION_TYPE) {}
void ObjMonster::UpdateAction(float) {}
