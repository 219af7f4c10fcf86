#pragma once
// A board of 16 Japanese captions advanced by taps (not part of the main scene's flow).
#include <cstdint>

#include "engine/Behaviour.h"

class TelopBoard : public bf::Behaviour {
 public:
  static constexpr float FLASH_TIME = 0.5f;
  explicit TelopBoard(bf::Node* parent);

  bf::Node* IMG_BOARD = nullptr;
  bf::Node* IMG_FLASH_PANEL = nullptr;
  bf::Node* TXT_TELOP = nullptr;
  float mFlashCount = 0;
  int32_t mTelopIndex = 0;

  void TapAction();
  void SetTelopText(int32_t index);
  void Update(float deltaTime) override;
};
