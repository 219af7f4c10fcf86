#pragma once
// Gives a text label its English text: the label holds the Japanese text, and on its first shown
// frame, when the game is in English, it is replaced by STR_ENG. The owner ticks it.
#include <string>

#include "engine/Behaviour.h"

class InitEngText : public bf::Behaviour {
 public:
  explicit InitEngText(bf::Node* node, std::string strEng = "");

  // Set in the scene: the English text of the label on this node.
  std::string STR_ENG;

 protected:
  void Start() override;
};
