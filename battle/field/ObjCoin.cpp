#include "battle/field/ObjCoin.h"

#include <cmath>

#include "battle/RandomManager.h"
#include "battle/field/ObjBase.h"
#include "presentation/StatusBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

// Two cells: the full face and the coin seen edge-on; switching between them spins it.
constexpr const char* kCoinSheet = "Sprites/Unit/unit_coin8x8";
// The face is drawn 3 px above the cell's centre line, so a coin at y = 0 lies on the ground.
constexpr float kPicLift = 3.0f;

// Bouncing: the first bounce time and the ground rules.
constexpr float kRestSpeed = -40.0f;
constexpr float kBounceY = 0.1f;
constexpr float kBounceRatio = -0.8f;
// Flying to the hero: the first flight, the short re-aims, and the point aimed at.
constexpr float kFlyTime = 0.2f;
constexpr float kReaimTime = 0.06f;
constexpr float kFlyOffset = 2.0f;
constexpr float kReaimOffset = 1.0f;
constexpr float kTargetY = 2.0f;
// A coin lower than this touches the hero when it is within GET_RANGE sideways.
constexpr float kTouchHeight = 7.0f;

}  // namespace

void ObjCoin::Build(bf::Node* parent) {
  PIC_1 = bf::Resources::GetPicture(kCoinSheet, 0);
  PIC_2 = bf::Resources::GetPicture(kCoinSheet, 1);
  IMG_BODY = parent->CreateChild("Coin");
  mPicNode = IMG_BODY->CreateChild("Pic");
  mPicNode->position = {0.0f, kPicLift};
  mPicNode->AddImage(PIC_1);
  IMG_BODY->SetActive(false);
}

void ObjCoin::ShowPicture(bool second) {
  mPicFlg = second;
  if (mPicNode && mPicNode->image) mPicNode->image->picture = second ? PIC_2 : PIC_1;
}

bool ObjCoin::HeroAt(float& heroX, bool& heroLeft) const {
  if (!TARGET_HERO) return false;
  heroX = TARGET_HERO->GetPosX();
  heroLeft = TARGET_HERO->IsLeft();
  return true;
}

void ObjCoin::AimAtHero(float heroX, bool heroLeft, float offset, float time) {
  const float targetX = heroLeft ? heroX - offset : heroX + offset;
  mMoveX = (targetX - mPosX) / time;
  mMoveY = (kTargetY - mPosY) / time;
}

void ObjCoin::InitCoin(float posX, float posY, float jumpTime) {
  RandomManager& rnd = RandomManager::Instance();
  mPosX = posX;
  mPosY = posY;
  mMoveX = rnd.GetFloatRand(-15.0f, 15.0f);
  mMoveY = rnd.GetFloatRand(100.0f, 120.0f);
  mJumpTime = jumpTime;
  mFlyTime = 0.0f;
  ShowPicture(false);
  mPicChangeCount = rnd.GetRand() * PIC_CHANGE_TIME;
  if (IMG_BODY) {
    IMG_BODY->position = {mPosX, mPosY};
    IMG_BODY->SetActive(true);
  }
}

void ObjCoin::UpdateCoin(float deltaTime) {
  // Spin while moving; a coin at rest shows its face.
  if (mMoveY != 0.0f) {
    mPicChangeCount -= deltaTime;
    if (mPicChangeCount <= 0.0f) {
      mPicChangeCount = PIC_CHANGE_TIME;
      ShowPicture(!mPicFlg);
    }
  }

  float heroX = 0.0f;
  bool heroLeft = false;
  const bool hero = HeroAt(heroX, heroLeft);

  // A low coin at the hero's feet is picked up at once, bouncing or flying.
  if (hero && mPosY < kTouchHeight && std::fabs(heroX - mPosX) <= GET_RANGE) {
    mJumpTime = 0.0f;
    mFlyTime = 0.0f;
  }

  if (mJumpTime > 0.0f) {
    mPosX += mMoveX * deltaTime;
    mPosY += mMoveY * deltaTime;
    mMoveY -= GRAVITY * deltaTime;
    mJumpTime -= deltaTime;
    if (mJumpTime <= 0.0f) {
      if (hero) {
        mFlyTime = kFlyTime;
        AimAtHero(heroX, heroLeft, kFlyOffset, kFlyTime);
      }
    } else if (mPosY < 0.0f) {
      if (mMoveY > kRestSpeed) {
        mMoveX = 0.0f;
        mMoveY = 0.0f;
        mPosY = 0.0f;
        ShowPicture(false);
      } else {
        mPosY = kBounceY;
        mMoveY = mMoveY * kBounceRatio;
      }
    }
  } else if (mFlyTime > 0.0f) {
    mFlyTime -= deltaTime;
    mPosX += mMoveX * deltaTime;
    mPosY += mMoveY * deltaTime;
  } else if (hero) {
    if (std::fabs(heroX - mPosX) > GET_RANGE) {
      // The hero walked on: chase it in short hops until it is within reach.
      mFlyTime = kReaimTime;
      AimAtHero(heroX, heroLeft, kReaimOffset, kReaimTime);
    } else {
      GetCoin(true);
    }
  }

  if (IMG_BODY) IMG_BODY->position = {mPosX, mPosY};
}

void ObjCoin::GetCoin(bool sound) {
  if (IMG_BODY) IMG_BODY->SetActive(false);
  Global& global = Global::Instance();
  if (PlayerSaveData* player = global.GetPlayerSD()) player->AddCoinNum(1);
  global.GetShareData().mAnalyzeData.AddCoinValue(1);
  if (STATUS_BOARD) STATUS_BOARD->UpdateCoin();
  if (sound) AudioManager::Instance().PlayOneShotSe(SoundId::SE_GET_COIN);
}
