/*
 * Applies the process settings, then requests the title scene; SetUpProcess() is static, so it
 * needs no instance of this class.
 */
#include "flow/PreTitleSceneManager.h"

#include "engine/Engine.h"
#include "services/VideoAdManager.h"

void PreTitleSceneManager::SetUpProcess() {
  bf::Engine& engine = bf::Engine::Get();
  engine.multiTouch = false;
  engine.targetFrameRate = 60;
  VideoAdManager::Instance().InitVideoAdManager(false);
}

void PreTitleSceneManager::Start() {
  SetUpProcess();
  bf::Engine::Get().LoadScene("TitleScene");
}
