#pragma once
// A small display of a hero outside the battle field (save slots, job selection, the warp
// window, the tutorial): body, weapon, shield, mouth and sweat marks. It stands, walks or runs
// in place, faces either way and can be shown as a black silhouette (a locked job).
//
// The doll's parts are nodes of its scene, found by name under the doll's root:
//   Dir                 direction group, mirrored when facing left
//   Dir/Body            body group, lifted by one unit in the step pose
//   Dir/Body/Shield     shield image (drawn behind the body)
//   Dir/Body/Body       body image
//   Dir/Body/Weapon     weapon image, moved and turned by how the weapon is held
//   Dir/Body/Mouth      mouth group with Mouth1 and Mouth2
//   Dir/Body/Ase        sweat group with Ase1 and Ase2
//   <image>/Silhouette  a black copy over each of the three images
// Build() makes that tree; the constructor binds to an existing one (a copy of a template).
#include <memory>
#include <string>

#include "data/AttackTypeId.h"
#include "data/JobId.h"
#include "engine/Behaviour.h"

class HeroStatusData;
class JobParamData;
class ShieldParamData;
class WeaponParamData;

class HeroDoll : public bf::Behaviour {
 public:
  enum class STATE : int32_t { ZERO = 0, STAND = 1, WALK = 2, RUN = 3 };

  static constexpr float WALK_POSE_TIME = 0.2f;
  static constexpr float RUN_POSE_TIME = 0.1f;
  // Where Build() puts the shield image on the body.
  static constexpr bf::Vec2 SHIELD_POSITION{-5, -1};

  // Binds to the parts under root (see above); missing parts are logged and left alone.
  explicit HeroDoll(bf::Node* root);
  // Makes a doll's nodes as a new child of parent and binds a doll to them.
  static std::unique_ptr<HeroDoll> Build(bf::Node* parent, const std::string& name = "HeroDoll");

  void InitHeroDoll(const JobParamData& job, const WeaponParamData& weapon, const ShieldParamData& shield);
  // With the job's start weapon and shield.
  void InitHeroDoll(const JobParamData& job);
  // With the hero's current job, weapon and shield.
  void InitHeroDoll(const HeroStatusData& hero);

  void SetSilhouetteFlg(bool flg);
  STATE GetHeroDollState() const { return mState; }
  void SetHeroDollState(STATE state) { ChangeState(state); }
  void SetLeftFlg(bool flg);

  // Parts, set in the scene.
  bf::Node* DIR_GROUP = nullptr;
  bf::Node* BODY_GROUP = nullptr;
  bf::Node* IMG_BODY = nullptr;
  bf::Node* IMG_WEAPON = nullptr;
  bf::Node* IMG_SHIELD = nullptr;
  bf::Node* MOUTH_GROUP = nullptr;
  bf::Node* IMG_MOUTH_1 = nullptr;
  bf::Node* IMG_MOUTH_2 = nullptr;
  bf::Node* ASE_GROUP = nullptr;
  bf::Node* IMG_ASE_1 = nullptr;
  bf::Node* IMG_ASE_2 = nullptr;
  bf::Node* IMG_SILHOUETTE_BODY = nullptr;
  bf::Node* IMG_SILHOUETTE_WEAPON = nullptr;
  bf::Node* IMG_SILHOUETTE_SHIELD = nullptr;

  STATE mState = STATE::ZERO;
  float mStateCount = 0.0f;
  float mStateTime = 0.0f;
  bool mLeftFlg = false;
  bf::Picture mBodyPic1;
  bf::Picture mBodyPic2;
  bool mPoseFlg = false;
  AttackTypeId::ID mAttackTypeId = AttackTypeId::SWING;

 protected:
  void Update(float deltaTime) override;

 private:
  void SetPoseFlg(bool secondPose);
  void ChangeState(STATE state);
};
