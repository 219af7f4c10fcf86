#pragma once
// The hero's complete battle state during play: job, weapon, shield and pet, level and
// experience, hit points, the five status points, the values derived from them, the skill
// level of every job and the level of every status option. One instance lives in the shared
// data for the whole run of the app; it is filled from the player record when a slot is loaded
// or a new game is made and copied back into it before every player save. Between saves it is
// the only authority.
//
// The four table rows are held by address: they always point at rows of the master tables,
// which live for the whole process, and are never null.
#include <cstdint>
#include <map>

#include "data/JobId.h"
#include "data/StatusOptionId.h"
#include "data/StatusTypeId.h"

class JobParamData;
class WeaponParamData;
class ShieldParamData;
class MonsterParamData;
class PlayerSaveData;
class RecordSaveData;

class HeroStatusData {
 public:
  // Job ZERO, a club, a pot lid, no pet, 1 of 1 HP, the next level out of reach; everything
  // else 0. InitHeroStatusData always follows before use.
  HeroStatusData();

  const JobParamData* mJobParam;
  const WeaponParamData* mWeaponParam;
  const ShieldParamData* mShieldParam;
  // The pet's monster row; the ZERO row means no pet.
  const MonsterParamData* mPetParam;
  int32_t mAttackRatio = 0;  // percent, 0..500
  int32_t mGuardRatio = 0;   // percent, 0..500
  int32_t mMagicRatio = 0;   // percent, 0..500
  int32_t mPetLevel = 0;
  int32_t mPetCount = 0;  // floor changes the pet still stays, 0..6
  int32_t mLevel = 0;
  int32_t mCurrentExp = 0;
  int32_t mNextLevelExp = 999999999;
  int32_t mHpMax = 1;
  int32_t mHpNow = 1;
  int32_t mFreeStatusPoint = 0;
  std::map<StatusTypeId::ID, int32_t> mStatusPointMap;
  std::map<JobId::ID, int32_t> mSkillLevelMap;
  std::map<StatusOptionId::ID, int32_t> mOptionLevelMap;
  bool mHasElementalOption = false;
  float mMoveSpeed = 0.0f;
  int32_t mAttackValue = 0;
  int32_t mGuardValue = 0;
  int32_t mMagicValue = 0;  // per elemental level

  // Fills everything from the player record; without one (a hero actor started with no
  // status) a level-1 knight with its start equipment. Skill levels come from the record of
  // best clear times: Global, which owns it, passes it in; the one-argument form reads it
  // from Global's instance.
  void InitHeroStatusData(const PlayerSaveData* pData);
  void InitHeroStatusData(const PlayerSaveData* pData, const RecordSaveData& record);

  // Equipment and pet. The rows must be rows of the master tables (their addresses are kept).
  void ChangeWeapon(const WeaponParamData& param);
  void ChangeShield(const ShieldParamData& param);
  void ChangePet(const MonsterParamData& param, int32_t level);
  void ChangeWeapon(const WeaponParamData&&) = delete;
  void ChangeShield(const ShieldParamData&&) = delete;
  void ChangePet(const MonsterParamData&&, int32_t) = delete;
  // Add (or with a negative value take away) ratio points, kept in 0..500.
  void AddAttackRatio(int32_t value);
  void AddGuardRatio(int32_t value);
  void AddMagicRatio(int32_t value);
  void RefreshAttackValue();
  void RefreshGuardValue();
  void RefreshMagicValue();
  // Option levels (job + weapon + shield + pet row, at most 9), the elemental flag and the
  // walking speed.
  void RefreshOptionLevels();

  // Skill levels: 1 for a job the last boss has been beaten with, +1 for the current job.
  void UpdateSkillLevelMap();
  void UpdateSkillLevelMap(const RecordSaveData& record);
  int32_t GetSkillLevel(JobId::ID id) const;
  int32_t GetStatusOptionLevel(StatusOptionId::ID id) const;
  void SetStatusOptionLevel(StatusOptionId::ID id, int32_t level);

  // Adds experience; returns the number of levels gained (one free point each).
  int32_t AddExp(int32_t value);
  float CalcExpRatio() const;
  float CalcHpRatio() const;
  // Raises the maximum (and the current) HP, up to 9,999,999; false at the cap or for value <= 0.
  bool AddMaxHp(int32_t value);
  // value <= 0 is damage: true exactly when HP is 0 afterwards. value > 0 heals: false (and no
  // change) at full HP.
  bool AddHp(int32_t value);

  int32_t GetStatusPoint(StatusTypeId::ID id) const;
  // Raw write; nothing is recomputed.
  void SetStatusPoint(StatusTypeId::ID id, int32_t point);
  // Refused above 99,999 points. VIT also raises the maximum HP by 10 a point. Free points are
  // the caller's business.
  bool AddStatusPoint(StatusTypeId::ID id, int32_t addPoint);
  // Puts every point back to the job's start value and returns the difference as free points;
  // the maximum HP loses what the VIT points gave, and HP is refilled.
  void ResetStatusPoints();
  // Potions drunk so far: every point no level-up explains, and every 20 maximum HP that
  // neither VIT nor the job's start HP explains.
  int32_t CalcUsePotionNum() const;

 private:
  void CopyFromSave(const PlayerSaveData& pData);
  void SetUpWithoutSave();
  static int32_t ClampRatio(int64_t ratio);
};
