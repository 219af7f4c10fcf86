#pragma once
// The monsters of a floor: sets up a cave row or a boss, finds the hero's target, checks every
// frame whether a monster's leap touches the hero and resolves that attack.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/ObjMonster.h"
#include "data/StageParamData.h"

class TopMenuManager;
class ObjHero;
class EffectManager;
class CoinManager;
class DamageLabelManager;

class MonsterManager {
 public:
  static constexpr int32_t MAX_MONSTER_NUM = 6;
  static constexpr float PUT_LEFT_EDGE = -58.0f;
  static constexpr float PUT_RIGHT_EDGE = 58.0f;

  MonsterManager();
  virtual ~MonsterManager();

  // Wired when the field is built.
  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  EffectManager* EFFECT_MANAGER = nullptr;
  CoinManager* COIN_MANAGER = nullptr;
  DamageLabelManager* DMG_LBL_MANAGER = nullptr;
  // The node the monster actors are made under.
  bf::Node* MONSTER_ROOT = nullptr;
  // The six actors (made by Build, grown to six on first use).
  std::vector<ObjMonster*> LIST_MONSTER;

  int32_t mMonsterNum = 0;
  ObjMonster* mFrontMonster = nullptr;
  ObjMonster* mTargetMonster = nullptr;
  int32_t mCacheArea = -100;
  const StageParamData* mStageParamData = nullptr;

  // Makes the first monster actor under `parent`; the rest are copies made on demand.
  void Build(bf::Node* parent);

  void InitMonsterManager();
  void InitMonsterManager(int32_t floor, bool mnsLeftFlg, bool bossFloor);
  void UpdateMonsterManager(float deltaTime);
  // With no hero, the stored target unchanged.
  ObjMonster* GetTargetMonster(ObjHero* hero);
  bool HeroDamageCheck(ObjHero* hero);
  void Attack2Hero(ObjMonster* mns, ObjHero* hero);
  const StageParamData& GetStageParam() const;

 private:
  void EnsureMonsters();
  void SearchFrontMonster();
  bool InAttackArea(const ObjMonster* m, const ObjHero* hero) const;
  std::vector<std::unique_ptr<ObjMonster>> mOwned;
};
