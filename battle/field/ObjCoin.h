#pragma once
// One coin on the field.
#include "engine/Node.h"
#include "engine/Resources.h"

class StatusBoard;
class ObjBase;

class ObjCoin {
 public:
  static constexpr float PIC_CHANGE_TIME = 0.1f;
  static constexpr float GET_RANGE = 5.0f;
  static constexpr float GRAVITY = 280.0f;

  bf::Picture PIC_1;
  bf::Picture PIC_2;
  StatusBoard* STATUS_BOARD = nullptr;
  ObjBase* TARGET_HERO = nullptr;
  bf::Node* IMG_BODY = nullptr;  // the coin's node (shown while the coin is on the field)

  bool mPicFlg = false;
  float mPicChangeCount = 0;
  float mPosX = 0, mPosY = 0;
  float mMoveX = 0, mMoveY = 0;
  float mJumpTime = 0;
  float mFlyTime = 0;

  // Makes the coin's node under `parent`, hidden.
  void Build(bf::Node* parent);
  void InitCoin(float posX, float posY, float jumpTime);
  void UpdateCoin(float deltaTime);
  void GetCoin(bool sound);
  bool IsShown() const { return IMG_BODY && IMG_BODY->active; }

 private:
  // Where the hero stands and which way it faces; false when no hero is wired.
  bool HeroAt(float& heroX, bool& heroLeft) const;
  // Speeds that bring the coin to (hero x + offset toward the facing, 2) in `time` seconds.
  void AimAtHero(float heroX, bool heroLeft, float offset, float time);
  void ShowPicture(bool second);
  bf::Node* mPicNode = nullptr;  // the picture, lifted so that y is the coin's bottom edge
};
