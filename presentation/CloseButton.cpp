/*
 * Hooks BtnClose onto a button's click through mLink; without a target, a click still plays the
 * sound.
 */
#include "presentation/CloseButton.h"

#include "data/SoundId.h"
#include "services/AudioManager.h"

CloseButton::CloseButton(bf::Node* button, bf::Node* closeTarget) : CLOSE_TARGET(closeTarget) {
  if (button) mLink.Append(button->AddTouch().onClick, &CloseButton::BtnClose);
}

void CloseButton::BtnClose() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_MENU_CLOSE);
  if (CLOSE_TARGET) CLOSE_TARGET->SetActive(false);
}
