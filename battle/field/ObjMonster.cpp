/*
 * Runs one monster on the field, as the hero's enemy or as his pet: its nodes and pictures, its
 * actions and the damage it takes. SubUpdate counts mActionCount down and passes the share still
 * left, from 1 to 0, to UpdateAction, which poses the body; at 0 EndAction chooses the next action
 * and InitAction starts it. Leaps move only the body's offset, while the ground position stays put
 * except on entry and when a boss gains ground. InitMonster has to come before any action, because
 * it loads the speeds and distances the actions are computed from.
 */
#include "battle/field/ObjMonster.h"

#include <string_view>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/CoinManager.h"
#include "battle/field/DamageLabelManager.h"
#include "battle/field/EffectManager.h"
#include "battle/field/FieldColor.h"
#include "battle/field/ObjHero.h"
#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/MonsterSizeId.h"
#include "data/SoundId.h"
#include "data/StatusOptionId.h"
#include "data/StatusTypeId.h"
#include "presentation/LifeBar.h"
#include "presentation/MonsterSpriteMaster.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The shadow: a flat dark strip under the feet, one row narrower at its ends below.
constexpr float kShadowOpacity = 0.4f;
constexpr bf::Color kShadowColor{0.0f, 0.0f, 0.0f, kShadowOpacity};
constexpr bf::Color kFlashRed{1.0f, 0.0f, 0.0f, 1.0f};
// Labels pop this high above the monster's feet.
constexpr float kLabelY = 12.0f;
// Gap between the top of the picture and the life bar.
constexpr float kLifeBarGap = 2.0f;

// A missing hero gives a null status, and the three helpers below then answer 0, so the damage
// code can add bonuses without checking for him.
HeroStatusData* StatusOf(ObjHero* hero) { return hero ? hero->GetStatus() : nullptr; }
int32_t Skill(const HeroStatusData* st, JobId::ID id) { return st ? st->GetSkillLevel(id) : 0; }
int32_t Point(const HeroStatusData* st, StatusTypeId::ID id) { return st ? st->GetStatusPoint(id) : 0; }
int32_t Option(const HeroStatusData* st, StatusOptionId::ID id) { return st ? st->GetStatusOptionLevel(id) : 0; }

void PlaySe(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

// A resistance of 2 cancels an elemental damage, any other resistance of 1 or more halves it.
int32_t Resist(int32_t dmg, int32_t resistance) {
  if (dmg <= 0) return dmg;
  if (resistance == 2) return 0;
  // Integer division drops the remainder: 9 becomes 4 and 1 becomes 0, so a halved element can
  // vanish and then pops no label.
  if (resistance >= 1) return dmg / 2;
  return dmg;
}

}  // namespace

ObjMonster::ObjMonster() = default;
ObjMonster::~ObjMonster() = default;

// Each layer has its own task: DIR_GROUP is mirrored with the facing, FLY_OFFSET holds the flying
// height and the shake of a hit, BODY holds the offset and scale of the action. Kept apart, a
// shake and a leap add up instead of overwriting each other. The shadow hangs outside FLY_OFFSET,
// so it stays on the ground and must be moved along by SetShadowX.
void ObjMonster::Build(bf::Node* parent, const std::string& name) {
  ROOT = parent->CreateChild(name);
  DIR_GROUP = ROOT->CreateChild("DIR_GROUP");

  IMG_SHADOW = DIR_GROUP->CreateChild("IMG_SHADOW");
  IMG_SHADOW->position = {0.0f, -0.5f};
  IMG_SHADOW->AddImage().color = kShadowColor;
  mShadowCore = IMG_SHADOW->CreateChild("IMG_SHADOW_CORE");
  mShadowCore->position = {0.0f, -1.0f};
  mShadowCore->AddImage().color = kShadowColor;

  FLY_OFFSET = DIR_GROUP->CreateChild("FLY_OFFSET");
  mBodyGroup = FLY_OFFSET->CreateChild("BODY");
  IMG_BODY = mBodyGroup->CreateChild("IMG_BODY");
  IMG_BODY->AddImage();
  IMG_FLASH = mBodyGroup->CreateChild("IMG_FLASH");
  IMG_FLASH->AddImage().color = bf::Color{1.0f, 1.0f, 1.0f, 0.0f};

  // mOwnedLifeBar owns the bar; LIFE_BAR is only a pointer to it and is what the rest of the code
  // uses, with a null check.
  mOwnedLifeBar.reset(LifeBar::Build(DIR_GROUP, "LIFE_BAR", 16, 2));
  LIFE_BAR = mOwnedLifeBar.get();
  ShowLifeBar(false);

  ROOT->SetActive(false);
  // Room for the flash pictures of the largest monsters (two 40-pixel cells) and their name.
  mFlashSheet.path.reserve(96);
  // Two cells of 40 by 40 pixels at four bytes each make 12800 bytes. A larger cell would still
  // work, but would allocate when its flash pictures are made.
  mFlashSheet.image.pixels.reserve(static_cast<size_t>(2 * 40 * 40 * 4));
}

// ---------------------------------------------------------------------------------------------
// Presentation helpers: every node may be missing (an actor without nodes still plays).

void ObjMonster::ShowBodyPic(bool actionFlg) {
  // Remembered even without nodes: UpdateAction reads it to swap pictures only when needed, and a
  // stun saves it to restore the picture afterwards.
  mBodyPicActionFlg = actionFlg;
  if (IMG_BODY && IMG_BODY->image) IMG_BODY->image->picture = actionFlg ? mBodyPic2 : mBodyPic1;
  if (IMG_FLASH && IMG_FLASH->image) IMG_FLASH->image->picture = actionFlg ? mFlashPic2 : mFlashPic1;
}

// Needs both body pictures set beforehand. Without a valid normal picture the flash pictures stay
// empty.
void ObjMonster::MakeFlashPictures() {
  mFlashPic1 = {};
  mFlashPic2 = {};
  const bf::Sheet* src = mBodyPic1.sheet;
  if (!mBodyPic1.Valid() || !src) return;
  const int w = src->cellW, h = src->cellH;
  // Two cells side by side: the normal and the action picture, every drawn pixel white with
  // its own opacity, so a tint gives a flash of exactly the body's shape.
  // Rewritten only when the sheet changes, into room kept since the actor was built, so that a
  // monster joining as a pet in the middle of a fight allocates nothing.
  constexpr std::string_view kSuffix = "#flash";
  // This test spares only the rewriting of the name, and compares in place to avoid a temporary
  // string. The pixels below are refilled on every call, since they depend on the cells chosen as
  // well as on the sheet.
  if (mFlashSheet.path.size() != src->path.size() + kSuffix.size() ||
      mFlashSheet.path.compare(0, src->path.size(), src->path) != 0) {
    mFlashSheet.path.assign(src->path);
    mFlashSheet.path.append(kSuffix);
  }
  mFlashSheet.cellW = w;
  mFlashSheet.cellH = h;
  mFlashSheet.columns = 2;
  mFlashSheet.rows = 1;
  mFlashSheet.image.width = 2 * w;
  mFlashSheet.image.height = h;
  // Clearing to 0 wipes the shape of the previous monster and lets the copy loop skip transparent
  // pixels.
  mFlashSheet.image.pixels.assign(static_cast<size_t>(2 * w * h * 4), 0);
  const bf::Picture pics[2] = {mBodyPic1, mBodyPic2};
  for (int cell = 0; cell < 2; ++cell) {
    const bf::Picture& p = pics[cell];
    // An action picture that is missing or lies on another sheet leaves its cell transparent,
    // because the offsets below are only right for the sheet of the normal picture.
    if (!p.Valid() || p.sheet != src) continue;
    // Turns the cell number into the pixel corner of the cell: with 4 columns of 16-pixel cells,
    // index 6 is column 2, row 1, so the corner is 32, 16.
    const int sx = (p.index % src->columns) * w, sy = (p.index / src->columns) * h;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t from = (static_cast<size_t>(sy + y) * src->image.width + sx + x) * 4;
        // cell * w shifts the action picture into the right half of the flash sheet.
        const size_t to = (static_cast<size_t>(y) * mFlashSheet.image.width + cell * w + x) * 4;
        const uint8_t a = src->image.pixels[from + 3];
        if (a == 0) continue;
        mFlashSheet.image.pixels[to + 0] = 255;
        mFlashSheet.image.pixels[to + 1] = 255;
        mFlashSheet.image.pixels[to + 2] = 255;
        mFlashSheet.image.pixels[to + 3] = a;
      }
    }
  }
  // Both pictures point into this object's own sheet, so they hold only as long as the monster
  // stays alive at the same address.
  mFlashPic1 = bf::Picture{&mFlashSheet, 0};
  mFlashPic2 = bf::Picture{&mFlashSheet, 1};
}

// The offset is stored even when there is no node, since IsJumping and GetEdgePosX work from it.
// Positive x is forward, whichever way the monster faces.
void ObjMonster::SetBodyPos(float x, float y) {
  mBodyPosX = x;
  mBodyPosY = y;
  if (mBodyGroup) mBodyGroup->position = {x, y};
}

void ObjMonster::SetBodyScale(float sx, float sy) {
  if (mBodyGroup) mBodyGroup->scale = {sx, sy};
}

void ObjMonster::SetBodyOpacity(float a) {
  if (IMG_BODY && IMG_BODY->image) IMG_BODY->image->color = bf::Color{1.0f, 1.0f, 1.0f, a};
}

void ObjMonster::SetShadowX(float x) {
  if (IMG_SHADOW) IMG_SHADOW->position.x = x;
}

void ObjMonster::SetShadowOpacity(float a) {
  if (IMG_SHADOW) IMG_SHADOW->alpha = a;
}

// Changes the tint and keeps the opacity, so a colour can be chosen before the flash begins;
// SetFlashOpacity does the opposite.
void ObjMonster::SetFlashColor(bf::Color c) {
  mFlashColor = c;
  if (IMG_FLASH && IMG_FLASH->image) {
    const float a = IMG_FLASH->image->color.a;
    IMG_FLASH->image->color = bf::Color{c.r, c.g, c.b, a};
  }
}

void ObjMonster::SetFlashOpacity(float a) {
  if (IMG_FLASH && IMG_FLASH->image) IMG_FLASH->image->color.a = std::clamp(a, 0.0f, 1.0f);
}

void ObjMonster::SetFlyOffsetX(float x) {
  if (FLY_OFFSET) FLY_OFFSET->position.x = x;
}

void ObjMonster::ShowLifeBar(bool show) {
  if (LIFE_BAR && LIFE_BAR->GetNode()) LIFE_BAR->GetNode()->SetActive(show);
}

void ObjMonster::SetLifeRatio(float ratio, bool instant) {
  if (LIFE_BAR) LIFE_BAR->SetLifeRatio(ratio, instant);
}

void ObjMonster::PopLabel(int32_t value, bf::Color color, bool criticalFlg) {
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopDamageLabel(GetPosX(), kLabelY, value, color, criticalFlg);
}

// ---------------------------------------------------------------------------------------------
// Set-up and the actions asked for from outside.

void ObjMonster::InitMonster(MonsterId::ID id, int32_t level, bool bossFlg, bool petFlg) {
  // Must come first: the parameters read below and the hit points belong to the status it fills.
  // The counters after it are cleared so that a reused actor does not inherit a stun or poison.
  mStatus.InitMonsterStatusData(id, level, bossFlg);
  mBossFlg = bossFlg;
  mPetFlg = petFlg;
  mSlowCount = 0;
  mSlowWait = 0;
  mPoisonValue = 0;
  mDamageReactionCount = 0;
  const MonsterParamData& param = mStatus.mMonsterParam;
  const int32_t width = param.GetWidth();
  mBodyWidthHalf = static_cast<float>(width) * 0.5f;

  // Pictures of the size class: the normal one and the action one after it.
  mBodyPic1 = MonsterSpriteMaster::GetSprite(param, 0);
  mBodyPic2 = MonsterSpriteMaster::GetSprite(param, 1);
  // Runs after both body pictures are known and before ShowBodyPic hands the pictures to the
  // nodes.
  MakeFlashPictures();
  const float size = static_cast<float>(MonsterSizeId::GetImageSize(param.GetSizeId()));
  for (bf::Node* img : {IMG_BODY, IMG_FLASH}) {
    if (!img || !img->image) continue;
    img->image->size = {size, size};
    img->position = {0.0f, size * 0.5f};  // feet on the ground line
  }
  ShowBodyPic(false);

  if (IMG_SHADOW && IMG_SHADOW->image) IMG_SHADOW->image->size = {static_cast<float>(width), 1.0f};
  if (mShadowCore && mShadowCore->image)
    mShadowCore->image->size = {static_cast<float>(std::max(1, width - 4)), 1.0f};
  SetShadowX(0.0f);
  const float flyY = mStatus.mFlyFlg ? static_cast<float>(param.GetFlyHeight()) : 0.0f;
  if (LIFE_BAR && LIFE_BAR->GetNode()) {
    bf::Node* bar = LIFE_BAR->GetNode();
    // Upright again after a death motion, and turned back against the direction group.
    bar->scale = {IsLeft() ? -1.0f : 1.0f, 1.0f};
    // The bar hangs under DIR_GROUP, not FLY_OFFSET, so the flying height is added here: height 8,
    // picture 16 and gap 2 put it at 26.
    bar->position = {0.0f, flyY + size + kLifeBarGap};
  }
  SetLifeRatio(1.0f, true);
  ShowLifeBar(false);
  if (FLY_OFFSET) FLY_OFFSET->position = {0.0f, flyY};

  // These must be set before InitAction below, which derives the length of the first stand from
  // them.
  WAIT_PUNI_LEVEL = param.GetWaitPuniLevel();
  WAIT_ACTION_SPEED = param.GetWaitActionSpeed();
  ATTACK_DISTANCE = param.GetAttackDistance();
  ATTACK_HEIGHT = param.GetAttackHeight();
  ATTACK_SPEED = param.GetAttackSpeed();

  RandomManager& rnd = RandomManager::Instance();
  // A draw of 0 or 1 makes an enemy leap at the end of its very first STAND_1.
  mAttackWaitCnt = rnd.GetIntRand(0, mStatus.mAttackIntervalMax);
  // The first motion is cut short by a random share so that the monsters of a floor bob out
  // of step.
  InitAction(STAND_1);
  // Only the count is shortened, not mActionTime, so the motion starts part-way through: a stand
  // of 0.8 seconds cut by 0.5 begins at ratio 0.5.
  mActionCount = mActionCount * rnd.GetFloatRand(0.1f, 0.9f);
}

// The facing is set first because ENTRY chooses the starting side from it.
void ObjMonster::DoEntry(bool leftFlg) {
  SetLeftFlg(leftFlg, true);
  InitAction(ENTRY);
}
void ObjMonster::DoStand() { InitAction(STAND_1); }
void ObjMonster::DoJump() { InitAction(JUMP); }
void ObjMonster::DoHappy() {
  PlaySe(SoundId::SE_MONSTER_VOICE);
  InitAction(HAPPY);
}
// PET_ATTACK_GO runs into PET_ATTACK_WAIT, which has no successor of its own, so a call from
// outside such as DoPetAttackBack must end it.
void ObjMonster::DoPetAttackGo() {
  mAttackWaitCnt = mStatus.LotteryAttackWaitCnt();
  InitAction(PET_ATTACK_GO);
}
void ObjMonster::DoPetAttackBack() {
  mAttackWaitCnt = mStatus.LotteryAttackWaitCnt();
  InitAction(PET_ATTACK_BACK);
}

// ---------------------------------------------------------------------------------------------
// Damage.

bool ObjMonster::AddDamageFromHero(ObjHero* hero, bool criticalFlg) {
  const HeroStatusData* st = StatusOf(hero);
  if (!st) return false;
  const int32_t attack = st->mAttackValue;
  const int32_t m = st->mMagicValue;
  // Without magic no element is dealt, whatever the options. Otherwise each element is magic times
  // its option level: magic 5 with FIRE at 2 adds 10 fire damage.
  if (m <= 0) return AddDamage(hero, criticalFlg, attack, 0, 0, 0, 0);
  return AddDamage(hero, criticalFlg, attack, m * Option(st, StatusOptionId::FIRE), m * Option(st, StatusOptionId::WATER),
                   m * Option(st, StatusOptionId::ELEC), m * Option(st, StatusOptionId::EARTH));
}

// Returns true when this blow kills. The order counts: poison is taken from the raw blow, then the
// physical part goes through critical, first strike and guard, the elements through their
// resistances, and only then are the hit points reduced.
bool ObjMonster::AddDamage(ObjHero* hero, bool criticalFlg, int32_t normalDmg, int32_t fireDmg, int32_t waterDmg,
                           int32_t elecDmg, int32_t earthDmg) {
  // A monster already beaten takes no more blows: it would fall and drop its coins twice.
  if (mStatus.mHpNow <= 0) return false;
  const HeroStatusData* st = StatusOf(hero);
  RandomManager& rnd = RandomManager::Instance();
  int32_t n = normalDmg, f = fireDmg, w = waterDmg, e = elecDmg, t = earthDmg;

  // Poison: the accumulated value, or a share of the raw blow when that is more.
  int32_t q = 0;
  if (mPoisonValue > 0) {
    const int32_t raw = n + f + w + e + t;
    // With a poison value of 20, a raw blow of 30 gives a share of 6, so 20 is used; a raw blow of
    // 200 gives 40. The stored value is not used up, so it adds to each later blow, and neither
    // guard nor resistance lowers it.
    q = std::max(mPoisonValue, GameCalcUtil::Round2Int(static_cast<float>(mPoisonValue * raw) * 0.01f));
  }

  // Critical hit: two to four times (with the gambler's luck) the blow plus STR and LUK.
  if (criticalFlg) {
    const float u = rnd.GetRand();
    const float ug = u * static_cast<float>(Skill(st, JobId::GAMBLER));
    // Without the gambler's skill the factor is exactly 2. With skill 1 and a draw of 0.5 it is 3,
    // so a blow of 10 with 5 STR and 5 LUK becomes 60.
    const float factor = 2.0f + 2.0f * ug;
    const int32_t sum = n + Point(st, StatusTypeId::STR) + Point(st, StatusTypeId::LUK);
    n = GameCalcUtil::Round2Int(factor * static_cast<float>(sum));
  }

  // The samurai's first strike against an unhurt monster.
  const int32_t samurai = Skill(st, JobId::SAMURAI);
  // Has to be asked before AddHp lowers the hit points. It multiplies the result of a critical
  // hit: skill 2 doubles the blow, skill 1 makes it one and a half times.
  if (mStatus.IsFullHp() && samurai > 0) {
    n = GameCalcUtil::Round2Int((static_cast<float>(samurai) * 0.5f + 1.0f) * static_cast<float>(n));
  }

  // Guard: a share of the physical blow is blocked, but at least 1 always gets through.
  n = std::max(1, n - GameCalcUtil::Round2Int(mStatus.mGuardRatio * static_cast<float>(n)));

  // Elements pass the guard untouched and are reduced by their own resistance alone.
  f = Resist(f, mStatus.mResistanceFire);
  w = Resist(w, mStatus.mResistanceWater);
  e = Resist(e, mStatus.mResistanceElec);
  t = Resist(t, mStatus.mResistanceEarth);

  // Suck: the hero drinks a twentieth of what the blow takes.
  const int32_t suck = Option(st, StatusOptionId::SUCK);
  if (suck > 0 && GameCalcUtil::CheckSuckHit(suck)) {
    const int32_t base = std::max(
        1, GameCalcUtil::Round2Int(static_cast<float>(std::min(n, mStatus.mHpNow)) * 0.05f));
    // A suck level above 0 can only come from an existing status, so hero is not null here. The
    // share counts the physical part only, capped at the hit points left: 100 against 60 gives 3,
    // and VAMPIRE 2 raises that to 9.
    hero->SuckHp(base * (Skill(st, JobId::VAMPIRE) + 1));
  }

  // At least 1, since the physical part never falls below it. The whole sum is recorded, even
  // where it exceeds the hit points left.
  const int32_t total = q + n + f + w + e + t;
  Global::Instance().GetShareData().mAnalyzeData.AddDmgValue(total);
  const bool dead = mStatus.AddHp(-total);

  const float x = GetPosX();
  if (dead) {
    InitAction(DEATH);
    PlaySe(SoundId::SE_MONSTER_DEATH);
    const int32_t coins = mStatus.mMonsterParam.GetCoin() +
                          (GameCalcUtil::CheckBonusCoin(Point(st, StatusTypeId::LUK), mStatus.mLevel) ? 1 : 0) +
                          Skill(st, JobId::THIEF);
    if (COIN_MANAGER) COIN_MANAGER->CreateCoins(x, 0.0f, coins);
    // SubUpdate holds the action still while a stun lasts, so a leftover stun would delay the
    // death motion.
    mSlowCount = 0;
    mSlowWait = 0;
  } else {
    // Stun: not while one lasts, nor in the second of action time after it.
    if (mSlowCount <= 0 && mSlowWait <= 0 && GameCalcUtil::CheckSlowHit(Option(st, StatusOptionId::SLOW))) {
      // Lasts 0.8 seconds without the SHAMAN skill and 2 seconds at level 3.
      mSlowCount = 0.8f + 0.4f * static_cast<float>(Skill(st, JobId::SHAMAN));
      // SubUpdate does not count this down during the stun, so the full pause follows it.
      mSlowWait = SLOW_WAIT_TIME;
      mStunPicActionFlg = mBodyPicActionFlg;
      if (EFFECT_MANAGER) EFFECT_MANAGER->PlayEffect(!IsLeft(), x, 0.0f, EffectId::STUN, bf::Color::White(), 0.0f);
      PlaySe(SoundId::SE_STUN);
    }
    if (GameCalcUtil::CheckPoisonHit(Option(st, StatusOptionId::POISON))) {
      // Added after the total was formed, so new poison first hurts with the next blow. Repeated
      // hits pile up, by 3 each time at SCIENTIST 2.
      mPoisonValue += Skill(st, JobId::SCIENTIST) + 1;
      if (EFFECT_MANAGER) EFFECT_MANAGER->PlayEffect(!IsLeft(), x, 0.0f, EffectId::POISON, bf::Color::White(), 0.0f);
      PlaySe(SoundId::SE_POISON);
    }
    // Only the colour is set here; SubUpdate drives the opacity from mDamageReactionCount.
    SetFlashColor(bf::Color::White());
    mDamageReactionCount = DMG_REACTION_TIME;
  }

  ShowLifeBar(true);
  SetLifeRatio(mStatus.CalcHpRatio(), false);

  // Elemental numbers, each with a spark somewhere on the body.
  const struct {
    int32_t value;
    const GameColor& color;
  } elements[] = {{t, GameConst::OPT_COLOR_EARTH},
                  {e, GameConst::OPT_COLOR_ELEC},
                  {w, GameConst::OPT_COLOR_WATER},
                  {f, GameConst::OPT_COLOR_FIRE}};
  for (const auto& el : elements) {
    // An element that resistance brought to 0 shows neither number nor spark.
    if (el.value <= 0) continue;
    PopLabel(el.value, ToColor(el.color), false);
    const int32_t i = rnd.GetIntRand(-3, 4);
    const int32_t j = rnd.GetIntRand(-3, 4);
    if (EFFECT_MANAGER)
      EFFECT_MANAGER->PlayAttackEffect(!IsLeft(), x + static_cast<float>(i), static_cast<float>(j - 1),
                                       AttackEffectId::IMPACT, ToColor(el.color));
  }
  PopLabel(n, bf::Color::White(), criticalFlg);
  if (q > 0) PopLabel(q, ToColor(GameConst::OPT_COLOR_POISON), false);
  if (hero) {
    if (EFFECT_MANAGER)
      EFFECT_MANAGER->PlayAttackEffect(!IsLeft(), x, 0.0f, hero->GetAttackHitEffect(), bf::Color::White());
    PlaySe(hero->GetAttackHitSound());
  }
  return dead;
}

void ObjMonster::AddDamageFromCounter(int32_t damage) {
  AddDamageWithoutKill(damage, ToColor(GameConst::OPT_COLOR_SLOW), true);
}

// Unlike a counter, a pet's hit does not bring up a hidden life bar, though its ratio is still
// updated.
void ObjMonster::AddDamageFromPet(int32_t damage) {
  AddDamageWithoutKill(damage, ToColor(GameConst::LBL_COLOR_PET_DMG), false);
}

void ObjMonster::AddDamageWithoutKill(int32_t damage, bf::Color labelColor, bool showLifeBar) {
  // Counters and the pet never kill: they stop at 1 HP.
  if (damage >= mStatus.mHpNow) damage = mStatus.mHpNow - 1;
  // Against 5 hit points a damage of 9 was cut to 4. A monster at 1 is left with 0 damage and a
  // beaten one with -1, so both stop here without label, flash or sound.
  if (damage <= 0) return;
  mStatus.AddHp(-damage);
  Global::Instance().GetShareData().mAnalyzeData.AddDmgValue(damage);
  SetFlashColor(bf::Color::White());
  mDamageReactionCount = DMG_REACTION_TIME;
  PopLabel(damage, labelColor, true);
  if (showLifeBar) ShowLifeBar(true);
  SetLifeRatio(mStatus.CalcHpRatio(), false);
  PlaySe(SoundId::SE_BLOW1);
}

// ---------------------------------------------------------------------------------------------
// The per-frame step and the action cycle.

void ObjMonster::SubUpdate(float deltaTime) {
  if (mSlowCount > 0) {
    // Stunned: the action holds still and the body shivers.
    mSlowCount -= deltaTime;
    if (mSlowCount > 0) {
      // The side changes every 0.05 seconds: 0.78 seconds left gives 15, odd, and 0.72 gives 14,
      // even.
      const int32_t phase = static_cast<int32_t>(mSlowCount * 20.0f);
      SetFlyOffsetX(phase % 2 != 0 ? 1.0f : -1.0f);
      if (!mBodyPicActionFlg) ShowBodyPic(true);
    } else {
      // The stun is over: back to the picture the action showed.
      SetFlyOffsetX(0.0f);
      // The frozen action then goes on from the ratio at which it stopped, even in mid-leap.
      ShowBodyPic(mStunPicActionFlg);
    }
  } else if (mActionCount > 0) {
    if (mSlowWait > 0) mSlowWait -= deltaTime;
    // Stopping at exactly 0 gives UpdateAction the ratio 0 that triggers EndAction.
    mActionCount = std::max(0.0f, mActionCount - deltaTime);
    UpdateAction(mActionTime > 0 ? mActionCount / mActionTime : 0.0f);
  }

  if (mDamageReactionCount > 0) {
    mDamageReactionCount = std::max(0.0f, mDamageReactionCount - deltaTime);
    // The hit reaction runs beside the action, even during a stun, and comes later so that its
    // offset wins over the shiver. The flash stays at 0.9 until k reaches 0.6, then fades with it;
    // the body is pushed one unit back and eases home. The last step has k at 0, which clears
    // both.
    const float k = mDamageReactionCount / DMG_REACTION_TIME;
    SetFlashOpacity(k > 0.6f ? 0.9f : k);
    SetFlyOffsetX(-k);
  }

  if (LIFE_BAR) LIFE_BAR->Tick(deltaTime);
}

void ObjMonster::SubSetLeftFlg(bool flg, bool init) {
  (void)init;
  // The direction group mirrors the monster; the bar is turned back so that it reads the
  // same way whichever way the monster faces.
  if (LIFE_BAR && LIFE_BAR->GetNode()) LIFE_BAR->GetNode()->scale.x = flg ? -1.0f : 1.0f;
}

// True only in the airborne part of JUMP, not in the landing squash nor in an attack leap.
bool ObjMonster::IsJumping() const { return mActionType == JUMP && mBodyPosY > 0; }

// The front edge of the body, including its leap: at x 20, facing left, half width 8 and offset 6
// give 6.
float ObjMonster::GetEdgePosX() const {
  const float reach = mBodyWidthHalf + mBodyPosX;
  return GetPosX() + (IsLeft() ? -reach : reach);
}

// Puts the whole pose back to neutral first, so each case sets only what differs and nothing is
// left over from an interrupted action.
void ObjMonster::InitAction(ACTION_TYPE type) {
  mActionType = type;
  SetFlashOpacity(0.0f);
  SetShadowOpacity(1.0f);
  if (IMG_SHADOW && IMG_SHADOW->image) IMG_SHADOW->image->color = kShadowColor;
  SetBodyOpacity(1.0f);
  SetBodyPos(0.0f, 0.0f);
  SetBodyScale(1.0f, 1.0f);
  SetShadowX(0.0f);
  mActionTime = 1.0f;

  const float u = static_cast<float>(ATTACK_SPEED);
  const float v = static_cast<float>(WAIT_ACTION_SPEED);
  const float d = static_cast<float>(3 * ATTACK_DISTANCE);
  switch (type) {
    case STAND_1:
      mActionTime = v * 0.1f;
      ShowBodyPic(false);
      break;
    case STAND_2:
      mActionTime = v * 0.1f;
      ShowBodyPic(true);
      if (mStatus.mFlyFlg) SetBodyPos(0.0f, 1.0f);
      break;
    case JUMP:
      mActionTime = u * 0.06f + 0.12f;
      ShowBodyPic(true);
      break;
    case ATTACK_GO:
      mActionTime = u * 0.08f;
      // Cleared for every leap, because EndAction reads it to decide how a boss returns.
      mAttackHitFlg = false;
      ShowBodyPic(true);
      break;
    case ATTACK_BACK:
      mActionTime = u * 0.04f;
      ShowBodyPic(false);
      break;
    case ATTACK_BOSS_BACK:
      mActionTime = u * 0.04f;
      ShowBodyPic(false);
      // The boss keeps three quarters of the leap's ground and springs back only a quarter.
      AddPosX((IsLeft() ? -0.75f : 0.75f) * d);
      break;
    case DEATH:
      mActionTime = 1.2f;
      ShowBodyPic(true);
      SetFlashColor(kFlashRed);
      SetShadowOpacity(0.0f);
      break;
    case ENTRY:
      mActionTime = 2.0f;
      // The body starts 60 units behind this point: facing left, it appears at 92 and hops in to
      // 32.
      SetPosX(IsLeft() ? 32.0f : -32.0f);
      ShowBodyPic(true);
      break;
    case HAPPY:
      mActionTime = 1.0f;
      ShowBodyPic(true);
      break;
    case PET_ATTACK_GO:
      mActionTime = u * 0.02f + 0.14f;
      ShowBodyPic(true);
      break;
    case PET_ATTACK_WAIT:
      mActionTime = 1.0f;
      break;
    case PET_ATTACK_BACK:
      mActionTime = u * 0.04f + 0.42f;
      ShowBodyPic(false);
      break;
    case ZERO:
      break;
  }
  mActionCount = mActionTime;
  // Places the starting pose at once; otherwise the neutral pose could show until the next step.
  UpdateAction(1.0f);
}

void ObjMonster::UpdateAction(float r) {
  const float p = static_cast<float>(WAIT_PUNI_LEVEL);
  const float h = static_cast<float>(ATTACK_HEIGHT);
  const float d = static_cast<float>(3 * ATTACK_DISTANCE);
  // Stretches the ratios from 1 down to 0.4 over the full range 1 to 0 for the airborne part: at
  // 0.7, b is 0.5 and the leap is at its highest. The last 0.4 is left for the landing.
  const float b = (r - 0.4f) / 0.6f;
  switch (mActionType) {
    case STAND_1:
      // The sine is 0 at both ends, so the squash blends into the poses before and after.
      Squash(0.02f * p * std::sin(r * kPi));
      break;
    case STAND_2:
      if (r > 0.5f) {
        const float k = 0.01f * p * std::sin((r - 0.5f) * 2.0f * kPi);
        SetBodyScale(1.0f - k, 1.0f + k);
      } else {
        SetBodyScale(1.0f, 1.0f);
      }
      break;
    case JUMP:
      if (r > 0.4f) {
        SetBodyPos(0.0f, h * std::sin(b * kPi));
      } else {
        SetBodyPos(0.0f, 0.0f);
        Squash(0.02f * p * std::sin(r / 0.4f * kPi));
        if (mBodyPicActionFlg) ShowBodyPic(false);
      }
      break;
    case ATTACK_GO:
      if (r > 0.4f) {
        SetBodyPos(d * (1.0f - b), h * std::sin(b * kPi));
        SetShadowX(mBodyPosX);
      } else {
        // Frames seldom hit 0.4 exactly, so the landing is pinned to the full distance, the point
        // from which ATTACK_BACK starts.
        SetBodyPos(d, 0.0f);
        SetShadowX(d);
        Squash(0.02f * p * std::sin(r / 0.4f * kPi));
      }
      break;
    case ATTACK_BACK:
      SetBodyPos(d * r, h * std::sin(r * kPi));
      SetShadowX(mBodyPosX);
      break;
    case ATTACK_BOSS_BACK:
      // Joins the end of the leap without a jerk: with d at 12 the body landed 12 ahead,
      // InitAction moved the ground position 9 forward, and this begins at the remaining 3.
      SetBodyPos(0.25f * d * r, 1.25f * h * std::sin(r * kPi));
      SetShadowX(mBodyPosX);
      break;
    case DEATH:
      if (r > 0.9f) {
        // The red flash grows from 0 at ratio 1 to 0.75 at 0.9, the value from which the next
        // phase fades it, while the body drifts backward.
        SetFlashOpacity(((r - 0.9f) / -0.1f + 1.0f) * 0.75f);
      } else if (r > 0.5f) {
        const float a = (r - 0.5f) / 0.4f;
        SetBodyPos(-4.0f * (1.0f - r), 0.0f);
        SetBodyOpacity(a);
        SetFlashOpacity(a * 0.5f + 0.25f);
      } else {
        // Frames rarely land on 0.5 exactly: the body has faded out by then.
        SetBodyOpacity(0.0f);
        if (r > 0.25f) {
          SetFlashOpacity(0.0f);
        } else if (LIFE_BAR && LIFE_BAR->GetNode()) {
          SetFlashOpacity(0.0f);
          // Flattens the bar from full height at 0.25 to nothing at 0; InitMonster sets it upright
          // again.
          LIFE_BAR->GetNode()->scale.y = 4.0f * r;
        }
      }
      break;
    case ENTRY:
      if (r > 0.3f) {
        const float q = (r - 0.3f) / 0.7f;
        // Two full waves, folded upward by fabs, make four hops. The sign before folding picks the
        // picture, so it alternates from hop to hop.
        const float y = h * std::sin(4.0f * kPi * q);
        if ((y >= 0.0f) != mBodyPicActionFlg) ShowBodyPic(y >= 0.0f);
        SetBodyPos(-60.0f * q, std::fabs(y));
        SetShadowX(-60.0f * q);
      } else {
        SetBodyPos(0.0f, 0.0f);
        SetShadowX(0.0f);
        const float k = 0.02f * p * std::sin(r / 0.3f * 2.0f * kPi);
        SetBodyScale(1.0f - k, 1.0f + k);
        if (mBodyPicActionFlg) ShowBodyPic(false);
      }
      break;
    case HAPPY:
      if (r > 0.4f) {
        SetBodyPos(0.0f, 14.0f * std::sin(b * kPi));
      } else {
        SetBodyPos(0.0f, 0.0f);
        Squash(0.02f * p * std::sin(r / 0.4f * kPi));
        if (mBodyPicActionFlg) ShowBodyPic(false);
      }
      break;
    case PET_ATTACK_GO:
      // The pet's leap covers a fixed 14 units and ignores ATTACK_DISTANCE.
      SetBodyPos(14.0f * (1.0f - r), h * std::sin(r * kPi));
      SetShadowX(mBodyPosX);
      break;
    case PET_ATTACK_BACK:
      // Three phases: a crouch at the far point, the leap home, and a squash on landing.
      if (r > 0.7f) {
        SetBodyPos(14.0f, 0.0f);
        Squash(0.02f * p * std::sin((r - 0.7f) / 0.3f * kPi));
        SetShadowX(14.0f);
      } else if (r > 0.3f) {
        const float q = (r - 0.3f) / 0.4f;
        // The crouch may have ended on a frame with some squash left, so the scale is reset for
        // the leap.
        SetBodyScale(1.0f, 1.0f);
        SetBodyPos(14.0f * q, h * std::sin(q * kPi));
        SetShadowX(mBodyPosX);
      } else {
        SetBodyPos(0.0f, 0.0f);
        SetShadowX(0.0f);
        Squash(0.02f * p * std::sin(r / 0.3f * kPi));
      }
      break;
    case PET_ATTACK_WAIT:
    case ZERO:
      break;
  }
  // Must stay last: EndAction may start a new action and pose it at once, and anything set after
  // that would spoil the new pose.
  if (r <= 0.0f) EndAction();
}

void ObjMonster::EndAction() {
  switch (mActionType) {
    case STAND_1:
      // Counted once per STAND_1: from 3, the monster goes through STAND_2 twice and leaps after
      // the third STAND_1.
      mAttackWaitCnt -= 1;
      if (mAttackWaitCnt > 0) {
        InitAction(STAND_2);
      } else {
        // The count has run out: draw the next one and leap (a pet only waits on).
        mAttackWaitCnt = mStatus.LotteryAttackWaitCnt();
        InitAction(mPetFlg ? STAND_2 : ATTACK_GO);
      }
      break;
    case STAND_2:
    case JUMP:
    case ATTACK_BACK:
    case ATTACK_BOSS_BACK:
    case HAPPY:
    case PET_ATTACK_BACK:
      InitAction(STAND_1);
      break;
    case ATTACK_GO:
      // A boss whose leap left mAttackHitFlg unset keeps most of the ground gained; all others
      // spring back to where they started.
      InitAction(mBossFlg && !mAttackHitFlg ? ATTACK_BOSS_BACK : ATTACK_BACK);
      break;
    case DEATH:
      // The actor stays enabled through the 1.2 seconds of the death motion, during which
      // AddDamage turns away further blows.
      SetObjEnable(false);
      break;
    case ENTRY:
      InitAction(JUMP);
      break;
    case PET_ATTACK_GO:
      InitAction(PET_ATTACK_WAIT);
      break;
    case PET_ATTACK_WAIT:
    case ZERO:
      // The pet's wait is ended by the hero manager; ZERO has no cycle.
      break;
  }
}
