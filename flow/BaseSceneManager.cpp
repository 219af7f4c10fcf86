#include "flow/BaseSceneManager.h"

#include "engine/Engine.h"
#include "save/Global.h"
#include "services/AdProvider.h"

void BaseSceneManager::Start() {
  mTimeMeter = 0;
  mEscapeKeyFlg = false;
  mPauseFlg = false;
  SubStart();
  SubUpdateBySec();
}

void BaseSceneManager::Update(float deltaTime) {
  mTimeMeter += deltaTime;
  if (mTimeMeter >= 1.0f) {
    SubUpdateBySec();
    // The excess over one second is dropped, not carried over.
    mTimeMeter = 0;
    Global::Instance().GetSystemSD().mTotalPlayTime += 1;
  }
  SubUpdate(deltaTime);
  // The ad networks' time passes in every scene; their events arrive here, on the game thread.
  ads::AdProvider::Get().Update(deltaTime);
  bool held = bf::Engine::Get().IsKeyHeld(bf::Key::Back);
  if (held && !mEscapeKeyFlg) SubBackKeyAction();
  mEscapeKeyFlg = held;
}

void BaseSceneManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    SubOnPauseAction();
    mPauseFlg = true;
  } else if (mPauseFlg) {
    SubOnResumeAction();
    mPauseFlg = false;
  }
}
