/*
 * Fills the field with a floor's monsters and settles who can hit whom. Setting up a floor hides
 * all actors, places a boss or a row and picks the front monster; from then on the first
 * mMonsterNum entries of the list are in play. GetTargetMonster with a hero searches for or drops
 * the stored target, and with null just reads it, so the hero's call has to come first in a frame.
 * HeroDamageCheck finds a leap that reaches the hero and passes it to Attack2Hero, which the
 * hero's own blow can call too.
 */
#include "battle/field/MonsterManager.h"

#include <algorithm>
#include <string>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/ObjHero.h"
#include "data/JobId.h"
#include "data/StageParamMaster.h"
#include "data/StageSelectMaster.h"
#include "data/StatusTypeId.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"

namespace {

// Where the row starts: this far inside the placing edge on the hero's side.
constexpr int32_t kRowStartX = 36;

}  // namespace

MonsterManager::MonsterManager() : mStageParamData(&StageParamMaster::GetParam(0)) {}
MonsterManager::~MonsterManager() = default;

void MonsterManager::Build(bf::Node* parent) {
  MONSTER_ROOT = parent;
  if (LIST_MONSTER.empty()) {
    auto first = std::make_unique<ObjMonster>();
    if (MONSTER_ROOT) first->Build(MONSTER_ROOT, "OBJ_MONSTER_0");
    // The list holds plain pointers; mOwned keeps the actors alive, so both must grow together.
    LIST_MONSTER.push_back(first.get());
    mOwned.push_back(std::move(first));
  }
}

void MonsterManager::EnsureMonsters() {
  // Every actor is made the way the first one was, under the same node.
  while (static_cast<int32_t>(LIST_MONSTER.size()) < MAX_MONSTER_NUM) {
    auto m = std::make_unique<ObjMonster>();
    if (MONSTER_ROOT) m->Build(MONSTER_ROOT, "OBJ_MONSTER_" + std::to_string(LIST_MONSTER.size()));
    LIST_MONSTER.push_back(m.get());
    mOwned.push_back(std::move(m));
  }
  // Handed over on every set-up, so managers wired after Build still reach the first actor.
  for (ObjMonster* m : LIST_MONSTER) {
    m->EFFECT_MANAGER = EFFECT_MANAGER;
    m->COIN_MANAGER = COIN_MANAGER;
    m->DMG_LBL_MANAGER = DMG_LBL_MANAGER;
  }
}

void MonsterManager::InitMonsterManager() {
  EnsureMonsters();
  for (ObjMonster* m : LIST_MONSTER) m->SetObjEnable(false);
  mMonsterNum = 0;
  mFrontMonster = nullptr;
  mTargetMonster = nullptr;
}

void MonsterManager::InitMonsterManager(int32_t floor, bool mnsLeftFlg, bool bossFloor) {
  // The stage that rules the floor's area of five floors.
  const int32_t area = (floor - 1) / 5;
  const PlayerSaveData* save = Global::Instance().GetPlayerSD();
  const int32_t seed = save ? save->mRandomSeed : 0;
  // Floors 1 to 5 are area 0, floor 6 starts area 1. Without a save the seed is 0.
  mStageParamData = &StageParamMaster::GetParam(StageSelectMaster::GetStageBossId(floor, area, seed));
  mCacheArea = area;

  InitMonsterManager();

  if (bossFloor) {
    ObjMonster* boss = LIST_MONSTER[0];
    boss->InitMonster(mStageParamData->GetBossId(), floor, true, false);
    mMonsterNum = 1;
    boss->SetObjEnable(true);
    boss->DoEntry(mnsLeftFlg);
  } else {
    // The row runs away from the hero: the first monster stands nearest to his side.
    RandomManager& rnd = RandomManager::Instance();
    const int32_t s = mnsLeftFlg ? 1 : -1;
    int32_t x = mnsLeftFlg ? -kRowStartX : kRowStartX;
    int32_t prev = 0;
    for (ObjMonster* m : LIST_MONSTER) {
      m->InitMonster(mStageParamData->LotteryMonster(floor), floor, false, false);
      const int32_t width = m->GetStatus().mMonsterParam.GetWidth();
      // The random share of the gap shrinks with depth, to no less than 0..4.
      const int32_t r = rnd.GetIntRand(0, std::max(31 - floor, 5));
      // With a random share of 3, a width of 10 and a previous monster 8 wide, the step is
      // ATTACK_DISTANCE + 6 + 10 + 3.
      x += s * (m->ATTACK_DISTANCE + prev + width + r);
      // The first monster past an edge ends the row. Those after it stay hidden by the reset
      // above, and mMonsterNum counts the placed ones without a hole.
      if (static_cast<float>(x) < PUT_LEFT_EDGE || static_cast<float>(x) > PUT_RIGHT_EDGE) {
        m->SetObjEnable(false);
        break;
      }
      mMonsterNum += 1;
      m->SetLeftFlg(mnsLeftFlg, true);
      m->SetPos(static_cast<float>(x), 0.0f);
      m->SetObjEnable(true);
      prev = static_cast<int32_t>(static_cast<float>(width) * 0.75f);
    }
  }
  SearchFrontMonster();
}

void MonsterManager::UpdateMonsterManager(float deltaTime) {
  const int32_t n = std::min(mMonsterNum, static_cast<int32_t>(LIST_MONSTER.size()));
  for (int32_t i = 0; i < n; ++i) LIST_MONSTER[i]->SubUpdate(deltaTime);
}

void MonsterManager::SearchFrontMonster() {
  mFrontMonster = nullptr;
  const int32_t n = std::min(mMonsterNum, static_cast<int32_t>(LIST_MONSTER.size()));
  for (int32_t i = 0; i < n; ++i) {
    // List order is row order, so the first live one stands nearest to the hero's side.
    if (LIST_MONSTER[i]->IsLive()) {
      mFrontMonster = LIST_MONSTER[i];
      return;
    }
  }
}

// Tests one side alone: with the hero at 0, facing right with range 10, an edge at 10 or less
// counts, even one behind him. GetTargetMonster compares the facings before it asks.
bool MonsterManager::InAttackArea(const ObjMonster* m, const ObjHero* hero) const {
  const float range = static_cast<float>(hero->WEAPON_RANGE);
  if (hero->IsLeft()) return m->GetEdgePosX() >= hero->GetPosX() - range;
  return hero->GetPosX() + range >= m->GetEdgePosX();
}

ObjMonster* MonsterManager::GetTargetMonster(ObjHero* hero) {
  if (!hero) return mTargetMonster;
  if (!mTargetMonster) {
    if (mFrontMonster && !mFrontMonster->IsLive()) SearchFrontMonster();
    ObjMonster* m = mFrontMonster;
    // An attacking monster cannot become the target, but one already stored stays the target when
    // it attacks; ResolveBlow in the hero relies on that.
    if (m && m->IsLive() && m->IsLeft() != hero->IsLeft() && !m->IsAttacking(true) && InAttackArea(m, hero)) {
      mTargetMonster = m;
    }
    return mTargetMonster;
  }
  ObjMonster* t = mTargetMonster;
  if (t->IsLive() && t->IsLeft() != hero->IsLeft() && InAttackArea(t, hero)) return t;
  // A target lost by death closes the info; one lost by distance or by a turn leaves it open.
  if (!t->IsLive() && TOP_MENU_MANAGER && TOP_MENU_MANAGER->IsOpenMonsterInfoMenu()) {
    TOP_MENU_MANAGER->CloseMonsterInfoMenu();
  }
  // The next search waits for the next call, so the hero sees null at least once between two
  // targets.
  mTargetMonster = nullptr;
  return mTargetMonster;
}

bool MonsterManager::HeroDamageCheck(ObjHero* hero) {
  if (!hero) return false;
  for (ObjMonster* m : LIST_MONSTER) {
    if (!m->IsLive() || !m->IsAttacking(true)) continue;
    const float edge = m->GetEdgePosX();
    // With the hero at 0, a monster facing left touches him once its edge is at BODY_HALF_WIDTH or
    // lower.
    const bool touched = m->IsLeft() ? edge <= hero->GetPosX() + ObjHero::BODY_HALF_WIDTH
                                     : edge >= hero->GetPosX() - ObjHero::BODY_HALF_WIDTH;
    if (touched) {
      // One attack a frame: the first monster in the row that reaches the hero.
      Attack2Hero(m, hero);
      return true;
    }
  }
  return false;
}

void MonsterManager::Attack2Hero(ObjMonster* mns, ObjHero* hero) {
  if (!mns || !hero) return;
  // The monster leaps the way it faces, so the hero turns the other way to meet it.
  hero->SetLeftFlg(!mns->IsLeft(), false);
  const HeroStatusData* st = hero->GetStatus();
  const auto point = [st](StatusTypeId::ID id) { return st ? st->GetStatusPoint(id) : 0; };
  const auto skill = [st](JobId::ID id) { return st ? st->GetSkillLevel(id) : 0; };

  // A leap that already hit skips the avoidance roll.
  if (!mns->IsAttackHited() &&
      !GameCalcUtil::CheckAvoidance(point(StatusTypeId::SPD), point(StatusTypeId::INT), mns->GetStatus().mLevel)) {
    hero->AddDamage(mns->GetStatus().mAttackPower);
    // VIT 5 at skill level 2 gives 100; at level 0 the counter is 0.
    mns->AddDamageFromCounter(point(StatusTypeId::VIT) * skill(JobId::WEREWOLF) * 10);
  } else {
    // Avoided, or touched again by a leap that already hit: knocked back unhurt.
    hero->MissDamage();
    // SPD 4 at level 1 and LUK 3 at level 2 give (4 + 6) * 10 = 100.
    mns->AddDamageFromCounter(
        (point(StatusTypeId::SPD) * skill(JobId::NINJA) + point(StatusTypeId::LUK) * skill(JobId::BUNNYGIRL)) * 10);
  }
  // Set after an avoided leap as well, so no later touch of the same leap can hurt.
  mns->SetAttackHitFlg(true);
  if (TOP_MENU_MANAGER) {
    TOP_MENU_MANAGER->OpenMonsterInfoMenu(mns->GetStatus());
    // Already shown, the info counts the counter's damage too.
    TOP_MENU_MANAGER->UpdateMonsterNowHp(mns->GetStatus());
  }
}

const StageParamData& MonsterManager::GetStageParam() const {
  return mStageParamData ? *mStageParamData : StageParamMaster::GetParam(0);
}
