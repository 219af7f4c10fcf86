/*
 * Shows a hero as layered sprites (shield, body, weapon, mouth, sweat) and animates it by swapping
 * between two poses. Build makes the node tree and the constructor finds its parts by path, so the
 * names in both must match. InitHeroDoll then picks the pictures for a job and its equipment and
 * leaves the doll standing. ChangeState sets the weapon's placing and the pose timer, and Update
 * calls it again each time the timer runs out, which keeps a run or walk going.
 */
#include "presentation/HeroDoll.h"

#include "battle/HeroStatusData.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "engine/Log.h"
#include "presentation/HeroSpriteMaster.h"

namespace {

// A missing part is logged and left null; the helpers below and the methods skip null parts, so an
// incomplete tree still works with what it has.
bf::Node* Part(bf::Node* root, const char* path) {
  bf::Node* n = root ? root->Find(path) : nullptr;
  if (!n) bf::Log::Format("HeroDoll: part '%s' missing under '%s'", path, root ? root->name.c_str() : "(none)");
  return n;
}

void SetActive(bf::Node* n, bool on) {
  if (n) n->active = on;
}

void SetPicture(bf::Node* n, const bf::Picture& pic) {
  if (n) n->AddImage().picture = pic;
}

void SetOpacity(bf::Node* n, float a) {
  if (n && n->image) n->image->color.a = a;
}

bf::Node* AddImageNode(bf::Node* parent, const char* name, const bf::Picture& pic = {}) {
  bf::Node* n = parent->CreateChild(name);
  n->AddImage(pic);
  return n;
}

// A shadow copy drawn over an image, following it wherever it moves: the darkest ink of the
// interface rather than pure black, so a locked job reads as a figure in shade.
void AddSilhouette(bf::Node* image) {
  bf::Node* s = AddImageNode(image, "Silhouette");
  s->image->color = bf::Color::Rgb255(18, 16, 30);
  s->active = false;
}

}  // namespace

// The whole tree must exist before this runs, since the parts are looked up only here.
HeroDoll::HeroDoll(bf::Node* root) : bf::Behaviour(root) {
  DIR_GROUP = Part(root, "Dir");
  BODY_GROUP = Part(root, "Dir/Body");
  IMG_BODY = Part(root, "Dir/Body/Body");
  IMG_WEAPON = Part(root, "Dir/Body/Weapon");
  IMG_SHIELD = Part(root, "Dir/Body/Shield");
  MOUTH_GROUP = Part(root, "Dir/Body/Mouth");
  IMG_MOUTH_1 = Part(root, "Dir/Body/Mouth/Mouth1");
  IMG_MOUTH_2 = Part(root, "Dir/Body/Mouth/Mouth2");
  ASE_GROUP = Part(root, "Dir/Body/Ase");
  IMG_ASE_1 = Part(root, "Dir/Body/Ase/Ase1");
  IMG_ASE_2 = Part(root, "Dir/Body/Ase/Ase2");
  IMG_SILHOUETTE_BODY = Part(root, "Dir/Body/Body/Silhouette");
  IMG_SILHOUETTE_WEAPON = Part(root, "Dir/Body/Weapon/Silhouette");
  IMG_SILHOUETTE_SHIELD = Part(root, "Dir/Body/Shield/Silhouette");
}

// The body, shield and weapon have no pictures yet; the doll needs an InitHeroDoll call before it
// is shown.
std::unique_ptr<HeroDoll> HeroDoll::Build(bf::Node* parent, const std::string& name) {
  bf::Node* root = parent->CreateChild(name);
  bf::Node* dir = root->CreateChild("Dir");
  bf::Node* body = dir->CreateChild("Body");
  // The shield hangs on the back arm, behind the body; the weapon is in the front hand.
  bf::Node* shield = AddImageNode(body, "Shield");
  shield->position = SHIELD_POSITION;
  AddSilhouette(shield);
  AddSilhouette(AddImageNode(body, "Body"));
  AddSilhouette(AddImageNode(body, "Weapon"));
  bf::Node* mouth = body->CreateChild("Mouth");
  AddImageNode(mouth, "Mouth1", HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::MOUTH_1_INDEX));
  AddImageNode(mouth, "Mouth2", HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::MOUTH_2_INDEX));
  bf::Node* ase = body->CreateChild("Ase");
  AddImageNode(ase, "Ase1", HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::SWEAT_1_INDEX));
  AddImageNode(ase, "Ase2", HeroSpriteMaster::GetHeroBodySprite(HeroSpriteMaster::SWEAT_2_INDEX));
  ase->active = false;
  return std::make_unique<HeroDoll>(root);
}

// The order matters: the body pictures must be set before SetPoseFlg shows one, and mAttackTypeId
// before ChangeState places the weapon by it. The silhouette is switched off here, so a caller
// that wants it must ask for it afterwards. The facing set by SetLeftFlg is kept.
void HeroDoll::InitHeroDoll(const JobParamData& job, const WeaponParamData& weapon, const ShieldParamData& shield) {
  SetActive(MOUTH_GROUP, JobId::HasMouth(job.mJobId));
  const int32_t p = job.GetPicNo();
  mBodyPic1 = HeroSpriteMaster::GetHeroBodySprite(p);
  // The two poses are neighbouring sprites: a job with picture number 8 uses 8 and 9.
  mBodyPic2 = HeroSpriteMaster::GetHeroBodySprite(p + 1);
  SetPoseFlg(false);
  const bf::Picture weaponPic = HeroSpriteMaster::GetHeroWeaponSprite(weapon.GetPicNo());
  const bf::Picture shieldPic = HeroSpriteMaster::GetHeroShieldSprite(shield.GetPicNo());
  SetPicture(IMG_WEAPON, weaponPic);
  SetPicture(IMG_SILHOUETTE_WEAPON, weaponPic);
  SetPicture(IMG_SHIELD, shieldPic);
  SetPicture(IMG_SILHOUETTE_SHIELD, shieldPic);
  mAttackTypeId = weapon.GetAttackType();
  SetSilhouetteFlg(false);
  ChangeState(STATE::STAND);
}

void HeroDoll::InitHeroDoll(const JobParamData& job) {
  InitHeroDoll(job, WeaponParamMaster::GetParam(job.GetStartEquipWeaponId()),
               ShieldParamMaster::GetParam(job.GetStartEquipShieldId()));
}

// The hero's job, weapon and shield pointers must all be set.
void HeroDoll::InitHeroDoll(const HeroStatusData& hero) {
  InitHeroDoll(*hero.mJobParam, *hero.mWeaponParam, *hero.mShieldParam);
}

void HeroDoll::SetSilhouetteFlg(bool flg) {
  SetActive(IMG_SILHOUETTE_BODY, flg);
  SetActive(IMG_SILHOUETTE_WEAPON, flg);
  SetActive(IMG_SILHOUETTE_SHIELD, flg);
  // The mouths are hidden by opacity because SetPoseFlg switches their active flags at each pose
  // change and would bring them back.
  SetOpacity(IMG_MOUTH_1, flg ? 0.0f : 1.0f);
  SetOpacity(IMG_MOUTH_2, flg ? 0.0f : 1.0f);
}

void HeroDoll::SetLeftFlg(bool flg) {
  mLeftFlg = flg;
  // Mirrors all that hangs under Dir, held items included: a weapon at x 4 appears at -4. The
  // root's own scale stays free for the caller.
  if (DIR_GROUP) DIR_GROUP->scale.x = flg ? -1.0f : 1.0f;
}

// One call flips the pose at most once, and time left over is dropped: with 0.1 s to go and a
// deltaTime of 0.3, the pose flips and a full pose time starts again. Standing leaves the count at
// 0, so the call returns at once.
void HeroDoll::Update(float deltaTime) {
  if (mStateCount <= 0.0f) return;
  mStateCount -= deltaTime;
  if (mStateCount < 0.0f) mStateCount = 0.0f;
  if (mStateCount <= 0.0f && (mState == STATE::RUN || mState == STATE::WALK)) ChangeState(mState);
}

void HeroDoll::SetPoseFlg(bool secondPose) {
  mPoseFlg = secondPose;
  const bf::Picture& pic = secondPose ? mBodyPic2 : mBodyPic1;
  SetPicture(IMG_BODY, pic);
  SetPicture(IMG_SILHOUETTE_BODY, pic);
  // The second pose lifts the whole body group by one unit, so weapon, shield, mouth and sweat bob
  // along with the body.
  if (BODY_GROUP) BODY_GROUP->position.y = secondPose ? 1.0f : 0.0f;
  SetActive(IMG_MOUTH_1, !secondPose);
  SetActive(IMG_ASE_1, !secondPose);
  SetActive(IMG_MOUTH_2, secondPose);
  SetActive(IMG_ASE_2, secondPose);
}

void HeroDoll::ChangeState(STATE state) {
  mState = state;
  mStateTime = 0.0f;
  // Sweat goes off on every change, and only RUN turns it back on below.
  SetActive(ASE_GROUP, false);
  if (IMG_WEAPON) {
    // These places are relative to the body group, so the one-unit lift of the second pose adds to
    // them.
    switch (mAttackTypeId) {
      case AttackTypeId::THRUST: IMG_WEAPON->position = {2, -7}; IMG_WEAPON->rotation = -90; break;
      case AttackTypeId::STING: IMG_WEAPON->position = {10, -6}; IMG_WEAPON->rotation = -90; break;
      default: IMG_WEAPON->position = {4, 2}; IMG_WEAPON->rotation = 0; break;
    }
  }
  switch (state) {
    case STATE::RUN:
      mStateTime = RUN_POSE_TIME;
      // Flipping the current pose makes a repeated call with the same state alternate the two
      // pictures. From standing, the first step therefore shows the second pose at once.
      SetPoseFlg(!mPoseFlg);
      SetActive(ASE_GROUP, true);
      break;
    case STATE::WALK:
      mStateTime = WALK_POSE_TIME;
      SetPoseFlg(!mPoseFlg);
      break;
    case STATE::STAND:
      SetPoseFlg(false);
      break;
    // Other states keep the current pose, and their time stays 0, so Update leaves them alone.
    default:
      break;
  }
  mStateCount = mStateTime;
}
