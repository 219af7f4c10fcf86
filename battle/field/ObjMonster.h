#pragma once
// One monster on the field, or the hero's pet: its status, its action cycle and motions, and
// everything that happens when it is hit (guard, elements, critical hits, first strike, stun,
// poison, suck, death, the coin drop).
#include <cstdint>
#include <memory>
#include <string>

#include "battle/MonsterStatusData.h"
#include "battle/field/ObjBase.h"
#include "data/MonsterId.h"
#include "engine/Resources.h"

class EffectManager;
class CoinManager;
class LifeBar;
class ObjHero;

class ObjMonster : public ObjBase {
 public:
  enum ACTION_TYPE : int32_t {
    ZERO = 0,
    STAND_1 = 1,
    STAND_2 = 2,
    JUMP = 3,
    ATTACK_GO = 4,
    ATTACK_BACK = 5,
    ATTACK_BOSS_BACK = 6,
    DEATH = 7,
    ENTRY = 8,
    HAPPY = 9,
    PET_ATTACK_GO = 10,
    PET_ATTACK_WAIT = 11,
    PET_ATTACK_BACK = 12,
  };
  static constexpr float DMG_REACTION_TIME = 0.1f;
  static constexpr float SLOW_WAIT_TIME = 1.0f;

  ObjMonster();
  ~ObjMonster() override;

  // Wired when the field is built (Build makes the nodes; the managers are set by the owner).
  EffectManager* EFFECT_MANAGER = nullptr;
  CoinManager* COIN_MANAGER = nullptr;
  LifeBar* LIFE_BAR = nullptr;
  bf::Node* FLY_OFFSET = nullptr;
  bf::Node* IMG_BODY = nullptr;
  bf::Node* IMG_FLASH = nullptr;
  bf::Node* IMG_SHADOW = nullptr;
  int32_t WAIT_PUNI_LEVEL = 4;
  int32_t WAIT_ACTION_SPEED = 4;
  int32_t ATTACK_DISTANCE = 4;
  int32_t ATTACK_HEIGHT = 5;
  int32_t ATTACK_SPEED = 5;

  MonsterStatusData mStatus;
  bool mBossFlg = false;
  bool mPetFlg = false;
  bf::Picture mBodyPic1;
  bf::Picture mBodyPic2;
  bool mBodyPicActionFlg = false;
  ACTION_TYPE mActionType = ZERO;
  float mActionCount = 0;
  float mActionTime = 0;
  int32_t mAttackWaitCnt = 0;
  bool mAttackHitFlg = false;
  float mBodyWidthHalf = 0;
  float mDamageReactionCount = 0;
  float mSlowCount = 0;
  float mSlowWait = 0;
  int32_t mPoisonValue = 0;

  // Makes the monster's nodes (shadow, fly offset, body, flash, life bar) under `parent` and
  // wires them. The actor starts hidden.
  void Build(bf::Node* parent, const std::string& name);

  void InitMonster(MonsterId::ID id, int32_t level, bool bossFlg, bool petFlg);
  void DoEntry(bool leftFlg);
  void DoStand();
  void DoJump();
  void DoHappy();
  void DoPetAttackGo();
  void DoPetAttackBack();

  bool AddDamageFromHero(ObjHero* hero, bool criticalFlg);
  bool AddDamage(ObjHero* hero, bool criticalFlg, int32_t normalDmg, int32_t fireDmg, int32_t waterDmg,
                 int32_t elecDmg, int32_t earthDmg);
  void AddDamageFromCounter(int32_t damage);
  void AddDamageFromPet(int32_t damage);

  void SubUpdate(float deltaTime) override;
  void SubSetLeftFlg(bool flg, bool init) override;

  const MonsterStatusData& GetStatus() const { return mStatus; }
  MonsterStatusData& GetStatus() { return mStatus; }
  bool IsLive() const { return IsObjEnable() && mStatus.mHpNow > 0; }
  bool IsAttacking(bool containsBack) const {
    return mActionType == ATTACK_GO ||
           (containsBack && (mActionType == ATTACK_BACK || mActionType == ATTACK_BOSS_BACK));
  }
  bool IsHappy() const { return mActionType == HAPPY; }
  bool IsWaitingPet(bool isHurry) const { return mActionType == STAND_2 || (isHurry && mActionType == STAND_1); }
  bool IsJumping() const;
  bool IsBoss() const { return mBossFlg; }
  bool IsAttackHited() const { return mAttackHitFlg; }
  void SetAttackHitFlg(bool flg) { mAttackHitFlg = flg; }
  bool IsPetAttacking() const {
    return mActionType == PET_ATTACK_GO || mActionType == PET_ATTACK_WAIT || mActionType == PET_ATTACK_BACK;
  }
  bool IsPetAttackWait() const { return mActionType == PET_ATTACK_WAIT; }
  // x + (half width + the body's forward offset) in the facing direction.
  float GetEdgePosX() const;

 private:
  // A counter's or the pet's hit: never below 1 HP; its label in `labelColor`.
  void AddDamageWithoutKill(int32_t damage, bf::Color labelColor, bool showLifeBar);
  void InitAction(ACTION_TYPE type);
  void UpdateAction(float ratio);
  // The end of the current action: what comes next.
  void EndAction();
  // Shows the normal (false) or the action (true) picture, on the body and on the flash.
  void ShowBodyPic(bool actionFlg);
  // White copies of the two body pictures, for the flash overlay (tinted white or red).
  void MakeFlashPictures();
  // Body pose inside the direction group (+x forward, y up from the feet).
  void SetBodyPos(float x, float y);
  void SetBodyScale(float sx, float sy);
  // Squash by k: wider and lower (negative k: narrower and taller).
  void Squash(float k) { SetBodyScale(1.0f + k, 1.0f - k); }
  void SetBodyOpacity(float a);
  void SetShadowX(float x);
  void SetShadowOpacity(float a);
  void SetFlashColor(bf::Color c);
  void SetFlashOpacity(float a);
  void SetFlyOffsetX(float x);
  void ShowLifeBar(bool show);
  void SetLifeRatio(float ratio, bool instant);
  void PopLabel(int32_t value, bf::Color color, bool criticalFlg);

  std::unique_ptr<LifeBar> mOwnedLifeBar;
  // The pivot of the body at its feet: moved and squashed by the actions; holds IMG_BODY and
  // IMG_FLASH, which are centred half their height above it.
  bf::Node* mBodyGroup = nullptr;
  bf::Node* mShadowCore = nullptr;
  float mBodyPosX = 0;
  float mBodyPosY = 0;
  bool mStunPicActionFlg = false;
  bf::Sheet mFlashSheet;
  bf::Picture mFlashPic1;
  bf::Picture mFlashPic2;
  bf::Color mFlashColor = bf::Color::White();
};
