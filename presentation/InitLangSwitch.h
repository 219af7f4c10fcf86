#pragma once
// Shows the English or the Japanese version of a scene element, by the game's language, on its
// first shown frame. The owner ticks it.
#include "engine/Behaviour.h"

class InitLangSwitch : public bf::Behaviour {
 public:
  InitLangSwitch(bf::Node* node, bf::Node* objEng = nullptr, bf::Node* objJpn = nullptr);

  // Set in the scene.
  bf::Node* OBJ_ENG = nullptr;
  bf::Node* OBJ_JPN = nullptr;

 protected:
  void Start() override;
};
