#pragma once
// Everything that stands on the field derives from ObjBase: a position on the field, a facing,
// a direction group whose picture is mirrored while the actor faces left, and visibility.
// Positions are field units: one unit is one canvas pixel, x = 0 is the middle of the field
// and y = 0 is the ground line. The owner (a manager) advances the actor every frame.
#include "engine/Node.h"

class DamageLabelManager;

class ObjBase {
 public:
  virtual ~ObjBase() = default;

  // Wired when the field is built.
  bf::Node* ROOT = nullptr;       // the actor's node: its position is the actor's position
  bf::Node* DIR_GROUP = nullptr;  // mirrored (scale x -1) while facing left
  DamageLabelManager* DMG_LBL_MANAGER = nullptr;

  bool mLeftFlg = false;

  virtual void SubAwake() {}
  virtual void SubStart() {}
  virtual void SubUpdate(float deltaTime) { (void)deltaTime; }
  virtual void SubUpdateBySec() {}
  virtual void SubSetLeftFlg(bool flg, bool init) { (void)flg; (void)init; }

  void SetObjEnable(bool flg) {
    if (ROOT) ROOT->SetActive(flg);
  }
  bool IsObjEnable() const { return ROOT && ROOT->active; }

  void SetLeftFlg(bool flg, bool init) {
    if (!init && flg == mLeftFlg) return;
    mLeftFlg = flg;
    if (DIR_GROUP) DIR_GROUP->scale.x = flg ? -1.0f : 1.0f;
    SubSetLeftFlg(flg, init);
  }
  bool IsLeft() const { return mLeftFlg; }

  void SetPos(float x, float y) {
    mPosX = x;
    mPosY = y;
    if (ROOT) ROOT->position = {x, y};
  }
  void SetPosX(float x) { SetPos(x, mPosY); }
  void AddPosX(float addX) { SetPos(mPosX + addX, mPosY); }
  float GetPosX() const { return mPosX; }
  float GetPosY() const { return mPosY; }

 private:
  // Kept apart from the node so that an actor without nodes (tests) still moves.
  float mPosX = 0;
  float mPosY = 0;
};
