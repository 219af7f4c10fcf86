#include "battle/field/MonsterManager.h"

#include "data/StageParamMaster.h"

MonsterManager::MonsterManager() = default;
MonsterManager::~MonsterManager() = default;
void MonsterManager::Build(bf::Node* parent) { MONSTER_ROOT = parent; }
void MonsterManager::InitMonsterManager() {}
void MonsterManager::InitMonsterManager(int32_t, bool, bool) {}
void MonsterManager::UpdateMonsterManager(float) {}
ObjMonster* MonsterManager::GetTargetMonster(ObjHero*) { return mTargetMonster; }
bool MonsterManager::HeroDamageCheck(ObjHero*) { return false; }
void MonsterManager::Attack2Hero(ObjMonster*, ObjHero*) {}
const StageParamData& MonsterManager::GetStageParam() const { return StageParamMaster::GetParam(0); }
void MonsterManager::EnsureMonsters() {}
void MonsterManager::SearchFrontMonster() {}
bool MonsterManager::InAttackArea(const ObjMonster*, const ObjHero*) const { return false; }
