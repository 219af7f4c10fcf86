/*
 * Keeps the hero's base values (table rows, ratios, points, HP, experience) in step with the
 * values derived from them. A change to equipment, a ratio or a point writes the base value first
 * and then calls the matching Refresh method, which recomputes from the current fields and so can
 * be repeated without drift. Loading fills the base values before any refresh runs. SetStatusPoint
 * and SetStatusOptionLevel stand apart: they write one map entry and leave the derived values
 * alone until a later refresh.
 */
#include "battle/HeroStatusData.h"

#include <algorithm>
#include <limits>

#include "battle/GameCalcUtil.h"
#include "data/GameConst.h"
#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"

namespace {

// Drives the loops that load, default, reset and count points, so a type left out here would be
// neither restored from a save nor given back by a reset.
constexpr StatusTypeId::ID kStatusTypes[] = {StatusTypeId::STR, StatusTypeId::VIT,
                                             StatusTypeId::INT, StatusTypeId::SPD,
                                             StatusTypeId::LUK};

// Walking speed: 25 units per second plus 5 per level of the move option.
constexpr float kBaseMoveSpeed = 25.0f;
constexpr float kMoveSpeedPerLevel = 5.0f;
constexpr int32_t kMaxOptionLevel = 9;

// Looks up without inserting, unlike operator[], so the const getters can use it and a key never
// written reads as 0.
template <class K>
int32_t ReadMap(const std::map<K, int32_t>& map, K key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

int32_t SaturatedInt(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

HeroStatusData::HeroStatusData()
    : mJobParam(&JobParamMaster::GetParam(JobId::ZERO)),
      mWeaponParam(&WeaponParamMaster::GetParam(WeaponId::CLUB)),
      mShieldParam(&ShieldParamMaster::GetParam(ShieldId::POTLID)),
      mPetParam(&MonsterParamMaster::GetParam(MonsterId::ZERO)) {}

void HeroStatusData::InitHeroStatusData(const PlayerSaveData* pData) {
  InitHeroStatusData(pData, Global::Instance().GetRecordSD());
}

void HeroStatusData::InitHeroStatusData(const PlayerSaveData* pData,
                                        const RecordSaveData& record) {
  if (pData) {
    CopyFromSave(*pData);
  } else {
    SetUpWithoutSave();
  }
  // The base values must be in place by now: the refreshes read the ratios, points and table rows,
  // and the skill map needs the current job.
  RefreshOptionLevels();
  RefreshAttackValue();
  RefreshGuardValue();
  RefreshMagicValue();
  UpdateSkillLevelMap(record);
}

// Attack, guard, magic, option levels and speed are not taken from the record; InitHeroStatusData
// recomputes them afterwards.
void HeroStatusData::CopyFromSave(const PlayerSaveData& pData) {
  mJobParam = &JobParamMaster::GetParam(static_cast<JobId::ID>(pData.mJobId));
  mWeaponParam = &WeaponParamMaster::GetParam(static_cast<WeaponId::ID>(pData.mWeaponId));
  mShieldParam = &ShieldParamMaster::GetParam(static_cast<ShieldId::ID>(pData.mShieldId));
  mPetParam = &MonsterParamMaster::GetParam(static_cast<MonsterId::ID>(pData.mPetId));
  mAttackRatio = pData.mAttackRatio;
  mGuardRatio = pData.mGuardRatio;
  mMagicRatio = pData.mMagicRatio;
  mPetLevel = pData.mPetLevel;
  mPetCount = pData.mPetCount;
  mLevel = pData.mLevel;
  mCurrentExp = pData.mCurrentExp;
  mNextLevelExp = pData.mNextLevelExp;
  mHpMax = pData.mHpMax;
  mHpNow = pData.mHpNow;
  mFreeStatusPoint = pData.mStPtFree;
  mStatusPointMap.clear();
  for (StatusTypeId::ID id : kStatusTypes) {
    mStatusPointMap[id] = pData.GetStatusPoint(id);
  }
}

void HeroStatusData::SetUpWithoutSave() {
  mJobParam = &JobParamMaster::GetParam(JobId::KNIGHT);
  // The job row must be chosen before this step, because the start weapon and shield ids are read
  // from it.
  mWeaponParam = &WeaponParamMaster::GetParam(
      static_cast<WeaponId::ID>(mJobParam->GetStartEquipWeaponId()));
  mShieldParam = &ShieldParamMaster::GetParam(
      static_cast<ShieldId::ID>(mJobParam->GetStartEquipShieldId()));
  mPetParam = &MonsterParamMaster::GetParam(MonsterId::ZERO);
  mFreeStatusPoint = 0;
  mHpMax = 10;
  mHpNow = 10;
  mAttackRatio = 1;
  mGuardRatio = 1;
  mMagicRatio = 1;
  mPetLevel = 1;
  mPetCount = 1;
  mLevel = 1;
  mCurrentExp = 1;
  mNextLevelExp = 10;
  mStatusPointMap.clear();
  for (StatusTypeId::ID id : kStatusTypes) {
    mStatusPointMap[id] = 1;
  }
}

void HeroStatusData::ChangeWeapon(const WeaponParamData& param) {
  mWeaponParam = &param;
  // Taking both ratios from the new row discards whatever AddAttackRatio and AddMagicRatio did to
  // the old ones; the guard ratio belongs to the shield and stays.
  mAttackRatio = param.GetAttackRatio();
  mMagicRatio = param.GetMagicRatio();
  RefreshAttackValue();
  RefreshMagicValue();
  // The whole sum is redone rather than adjusted: once a level has been cut to 9, the old weapon's
  // share could not be subtracted correctly.
  RefreshOptionLevels();
}

void HeroStatusData::ChangeShield(const ShieldParamData& param) {
  mShieldParam = &param;
  mGuardRatio = param.GetGuardRatio();
  RefreshGuardValue();
  RefreshOptionLevels();
}

void HeroStatusData::ChangePet(const MonsterParamData& param, int32_t level) {
  mPetParam = &param;
  mPetLevel = level;
  // A real pet starts with the full stay even when it replaces another. Attack, guard and magic
  // need no refresh, since the pet row feeds only the option levels.
  mPetCount = param.mMonsterId != MonsterId::ZERO ? GameConst::MAX_PET_COUNT : 0;
  RefreshOptionLevels();
}

// Takes a 64-bit sum so that the addition cannot wrap before the clamp: 480 + 50 gives 500, and 20
// - 50 gives 0.
int32_t HeroStatusData::ClampRatio(int64_t ratio) {
  return static_cast<int32_t>(std::clamp<int64_t>(ratio, 0, GameConst::MAX_EQUIP_RATIO));
}

void HeroStatusData::AddAttackRatio(int32_t value) {
  mAttackRatio = ClampRatio(static_cast<int64_t>(mAttackRatio) + value);
  RefreshAttackValue();
}

void HeroStatusData::AddGuardRatio(int32_t value) {
  mGuardRatio = ClampRatio(static_cast<int64_t>(mGuardRatio) + value);
  RefreshGuardValue();
}

void HeroStatusData::AddMagicRatio(int32_t value) {
  mMagicRatio = ClampRatio(static_cast<int64_t>(mMagicRatio) + value);
  RefreshMagicValue();
}

void HeroStatusData::RefreshAttackValue() {
  mAttackValue = GameCalcUtil::CalcAttackValue(GetStatusPoint(StatusTypeId::STR), mAttackRatio);
}

void HeroStatusData::RefreshGuardValue() {
  mGuardValue = GameCalcUtil::CalcGuardValue(GetStatusPoint(StatusTypeId::VIT), mGuardRatio);
}

void HeroStatusData::RefreshMagicValue() {
  mMagicValue = GameCalcUtil::CalcMagicValue(GetStatusPoint(StatusTypeId::INT), mMagicRatio);
}

void HeroStatusData::RefreshOptionLevels() {
  mHasElementalOption = false;
  for (int32_t n = StatusOptionId::FIRE; n <= StatusOptionId::SUCK; ++n) {
    const auto id = static_cast<StatusOptionId::ID>(n);
    int32_t level = GameCalcUtil::DecodeStatusOptionLevel(mJobParam->mOptionLevels, id) +
                    mWeaponParam->GetStatusOptionLevel(id) +
                    mShieldParam->GetStatusOptionLevel(id) +
                    GameCalcUtil::DecodeStatusOptionLevel(mPetParam->mPetOptionLevels, id);
    // Sources of 4, 3, 2 and 1 add up to 10 and are held at 9.
    if (level > kMaxOptionLevel) {
      level = kMaxOptionLevel;
    }
    mOptionLevelMap[id] = level;
    // Relies on the enum order: the loop starts at FIRE, so the ids up to EARTH are the ones that
    // count as elemental.
    if (id <= StatusOptionId::EARTH && level > 0) {
      mHasElementalOption = true;
    }
  }
  // Reads the stored, already capped MOVE level, so it has to follow the loop: level 3 gives 25 +
  // 5 x 3 = 40, and level 9 gives the top speed of 70.
  mMoveSpeed = kBaseMoveSpeed +
               kMoveSpeedPerLevel * static_cast<float>(GetStatusOptionLevel(StatusOptionId::MOVE));
}

void HeroStatusData::UpdateSkillLevelMap() { UpdateSkillLevelMap(Global::Instance().GetRecordSD()); }

void HeroStatusData::UpdateSkillLevelMap(const RecordSaveData& record) {
  mSkillLevelMap.clear();
  for (int32_t n = JobId::KNIGHT; n <= JobId::MINSTREL; ++n) {
    const auto id = static_cast<JobId::ID>(n);
    mSkillLevelMap[id] = record.GetBestClearTime(id) > 0 ? 1 : 0;
  }
  const JobId::ID current = mJobParam->mJobId;
  // Added on top of the clear's 1, so the current job stands at 2 with a recorded clear and at 1
  // without. A job outside the loop's range has no entry, reads as 0 and also ends at 1.
  mSkillLevelMap[current] = ReadMap(mSkillLevelMap, current) + 1;
}

int32_t HeroStatusData::GetSkillLevel(JobId::ID id) const { return ReadMap(mSkillLevelMap, id); }

int32_t HeroStatusData::GetStatusOptionLevel(StatusOptionId::ID id) const {
  return ReadMap(mOptionLevelMap, id);
}

// The cap of 9 is not applied here, and the next RefreshOptionLevels replaces the value.
void HeroStatusData::SetStatusOptionLevel(StatusOptionId::ID id, int32_t level) {
  mOptionLevelMap[id] = level;
}

// Spends the value one level at a time, so a large award can cross several levels. At level 1 with
// 1 of 10 experience, 12 points use 9 to reach level 2, and the remaining 3 count towards the next
// level.
int32_t HeroStatusData::AddExp(int32_t value) {
  if (value <= 0) {
    return 0;
  }
  int32_t gained = 0;
  while (true) {
    // A bar that is already over full (a damaged record) owes its level-up without giving
    // experience back.
    const int32_t need = std::max(0, mNextLevelExp - mCurrentExp);
    if (value < need) {
      mCurrentExp += value;
      break;
    }
    // At the level cap the bar still empties and starts again, but no level or free point is
    // given.
    if (mLevel < GameConst::MAX_HERO_LEVEL) {
      mLevel += 1;
      mFreeStatusPoint += 1;
      gained += 1;
    }
    // Must follow the level increase, because the requirement is that of the level just reached.
    mNextLevelExp = GameCalcUtil::CalcLevelUpExp(mLevel);
    mCurrentExp = 0;
    value -= need;
    if (value < 1) {
      break;
    }
  }
  return gained;
}

float HeroStatusData::CalcExpRatio() const {
  // A requirement of 0 or less shows as a full bar and avoids a division by zero.
  if (mNextLevelExp <= 0) {
    return 1.0f;
  }
  return static_cast<float>(mCurrentExp) / static_cast<float>(mNextLevelExp);
}

float HeroStatusData::CalcHpRatio() const {
  if (mHpMax <= 0) {
    return 0.0f;
  }
  return static_cast<float>(mHpNow) / static_cast<float>(mHpMax);
}

bool HeroStatusData::AddMaxHp(int32_t value) {
  if (value <= 0 || mHpMax >= GameConst::MAX_MAX_HP) {
    return false;
  }
  // Near the cap only the remaining room is added: 20 on top of 9,999,990 gives 9. Current HP
  // rises by the same trimmed amount, so the damage already taken stays the same.
  value = std::min(value, GameConst::MAX_MAX_HP - mHpMax);
  mHpMax += value;
  mHpNow = SaturatedInt(static_cast<int64_t>(mHpNow) + value);
  return true;
}

bool HeroStatusData::AddHp(int32_t value) {
  if (value <= 0) {
    // A value of 0 also comes here and simply reports whether HP is already 0.
    mHpNow = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(mHpNow) + value));
    return mHpNow == 0;
  }
  if (mHpNow >= mHpMax) {
    return false;
  }
  mHpNow = static_cast<int32_t>(std::min<int64_t>(mHpMax, static_cast<int64_t>(mHpNow) + value));
  return true;
}

int32_t HeroStatusData::GetStatusPoint(StatusTypeId::ID id) const {
  return ReadMap(mStatusPointMap, id);
}

void HeroStatusData::SetStatusPoint(StatusTypeId::ID id, int32_t point) {
  mStatusPointMap[id] = point;
}

bool HeroStatusData::AddStatusPoint(StatusTypeId::ID id, int32_t addPoint) {
  const int64_t sum = static_cast<int64_t>(GetStatusPoint(id)) + addPoint;
  // An addition past the limit is refused whole, not trimmed, so false means that nothing has
  // changed.
  if (sum > GameConst::MAX_STATUS_POINT) {
    return false;
  }
  // Stored before the switch, because the refreshes read the point back from the map.
  mStatusPointMap[id] = SaturatedInt(sum);
  switch (id) {
    case StatusTypeId::INT:
      RefreshMagicValue();
      break;
    case StatusTypeId::VIT: {
      RefreshGuardValue();
      // Three points of VIT add 30 to both maximum and current HP, or less near the cap. A
      // negative addPoint leaves both HP fields as they are.
      const int64_t hp = static_cast<int64_t>(addPoint) * GameConst::VIT_HP_INCREMENT_VALUE;
      if (hp > 0 && mHpMax < GameConst::MAX_MAX_HP) {
        const int32_t add = static_cast<int32_t>(std::min<int64_t>(hp, GameConst::MAX_MAX_HP - mHpMax));
        mHpMax += add;
        mHpNow = SaturatedInt(static_cast<int64_t>(mHpNow) + add);
      }
      break;
    }
    case StatusTypeId::STR:
      RefreshAttackValue();
      break;
    default:
      break;
  }
  return true;
}

void HeroStatusData::ResetStatusPoints() {
  // Read before the loop below overwrites it; the HP that VIT gave could not be worked out
  // afterwards. With 150 maximum HP, VIT 8 and a start of 3, the result is 150 - 80 + 30 = 100, so
  // HP from other sources is kept.
  const int32_t vit = GetStatusPoint(StatusTypeId::VIT);
  const int32_t startVit = mJobParam->GetStartStatusPoint(StatusTypeId::VIT);
  const int64_t hpMax = static_cast<int64_t>(mHpMax) -
                        static_cast<int64_t>(GameConst::VIT_HP_INCREMENT_VALUE) * vit +
                        static_cast<int64_t>(GameConst::VIT_HP_INCREMENT_VALUE) * startVit;
  // The maximum never drops below 1 (a hero with no HP to refill would be dead at the camp).
  mHpMax = static_cast<int32_t>(std::clamp<int64_t>(hpMax, 1, GameConst::MAX_MAX_HP));
  mHpNow = mHpMax;

  int64_t sum = 0;
  for (StatusTypeId::ID id : kStatusTypes) {
    const int32_t start = mJobParam->GetStartStatusPoint(id);
    // Points come back whether a level-up or a potion gave them: STR 12 with a start of 5 returns
    // 7.
    sum += static_cast<int64_t>(GetStatusPoint(id)) - start;
    mStatusPointMap[id] = start;
  }
  mFreeStatusPoint = SaturatedInt(mFreeStatusPoint + sum);

  RefreshAttackValue();
  RefreshGuardValue();
  RefreshMagicValue();
}

// At level 5 with 6 points above the start values, one of them VIT, and none free, 6 - 4 = 2
// points came from potions. With a start HP ratio of 10 and 150 maximum HP, 150 - 10 x (1 + 10) =
// 40 HP is unexplained, which is 2 more potions, 4 in all.
int32_t HeroStatusData::CalcUsePotionNum() const {
  int32_t pointPotions = 0;
  for (StatusTypeId::ID id : kStatusTypes) {
    pointPotions += GetStatusPoint(id) - mJobParam->GetStartStatusPoint(id);
  }
  const int32_t startVit = mJobParam->GetStartStatusPoint(StatusTypeId::VIT);
  const int32_t startHp = mJobParam->GetStartHpRatio();
  const int32_t hpPotions =
      (mHpMax - GameConst::VIT_HP_INCREMENT_VALUE *
                    (GetStatusPoint(StatusTypeId::VIT) - startVit + startHp)) /
      GameConst::POTION_HP_INCREMENT_VALUE;
  // Free points count like spent ones, so moving points back with ResetStatusPoints does not
  // change the result. Each level after the first accounts for one point, as AddExp grants it.
  return pointPotions + mFreeStatusPoint - (mLevel - 1) + hpPotions;
}
