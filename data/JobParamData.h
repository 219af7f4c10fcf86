#pragma once
// One row of the job table. The numeric columns are packed ten-digit numbers behind a marker
// digit 1 at 10^9 that no getter reads:
//   mPicWeaponShield      1 PPP WWW SSS   picture, start weapon, start shield
//   mBgmStartStatusPoints 1 B HH S V I D L 0   stage tune, start HP ratio, STR VIT INT SPD LUK
//   mOptionLevels         the option-level word
#include <cstdint>
#include <string>

#include "data/JobId.h"
#include "data/ShieldId.h"
#include "data/StageBgmId.h"
#include "data/StatusOptionId.h"
#include "data/StatusTypeId.h"
#include "data/WeaponId.h"

class JobParamData {
 public:
  JobParamData(JobId::ID jobId, std::string nameEng, std::string nameJpn, int32_t picWeaponShield,
               int32_t bgmStartStatusPoints, int32_t optionLevels, std::string skillInfoEng,
               std::string skillInfoJpn)
      : mJobId(jobId),
        mNameEng(std::move(nameEng)),
        mNameJpn(std::move(nameJpn)),
        mPicWeaponShield(picWeaponShield),
        mBgmStartStatusPoints(bgmStartStatusPoints),
        mOptionLevels(optionLevels),
        mSkillInfoEng(std::move(skillInfoEng)),
        mSkillInfoJpn(std::move(skillInfoJpn)) {}

  const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }
  const std::string& GetSkillInfo(bool eng) const { return eng ? mSkillInfoEng : mSkillInfoJpn; }

  // First of the job's pictures in the hero sheets.
  int32_t GetPicNo() const { return mPicWeaponShield / 1000000 % 1000; }
  WeaponId::ID GetStartEquipWeaponId() const {
    return static_cast<WeaponId::ID>(mPicWeaponShield / 1000 - (mPicWeaponShield / 1000000) * 1000);
  }
  ShieldId::ID GetStartEquipShieldId() const { return static_cast<ShieldId::ID>(mPicWeaponShield % 1000); }

  StageBgmId::ID GetStageBgmId() const { return static_cast<StageBgmId::ID>(mBgmStartStatusPoints / 100000000 % 10); }
  // A new hero's maximum HP is ten times this.
  int32_t GetStartHpRatio() const { return mBgmStartStatusPoints / 1000000 % 100; }
  // Start points of STR..LUK; 0 for any other id.
  int32_t GetStartStatusPoint(int32_t id) const;

  int32_t GetStatusOptionLevel(int32_t id) const;

  const JobId::ID mJobId;
  const std::string mNameEng;
  const std::string mNameJpn;
  const int32_t mPicWeaponShield;
  const int32_t mBgmStartStatusPoints;
  const int32_t mOptionLevels;
  const std::string mSkillInfoEng;
  const std::string mSkillInfoJpn;
};
