#pragma once
// A button that closes something: a click plays the closing sound and hides CLOSE_TARGET.
// The click is added after the button's own click handling.
#include "engine/Node.h"
#include "presentation/WidgetLink.h"

class CloseButton {
 public:
  // button: the node whose clicks close the target (its TouchTarget is made when missing);
  // null leaves the wiring to the caller.
  explicit CloseButton(bf::Node* button = nullptr, bf::Node* closeTarget = nullptr);
  CloseButton(const CloseButton&) = delete;
  CloseButton& operator=(const CloseButton&) = delete;

  // Set in the scene: the object the button hides.
  bf::Node* CLOSE_TARGET = nullptr;

  void BtnClose();

 private:
  WidgetLink<CloseButton> mLink{this};
};
