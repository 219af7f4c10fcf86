/*
 * Shows a number drawn from RandomManager, so each InitInfoBoard call uses up one draw.
 */
#pragma once
// A debug line.
#include "engine/Node.h"

class InfoBoard {
 public:
  explicit InfoBoard(bf::Node* parent);
  bf::Node* TXT_DEBUG = nullptr;
  void InitInfoBoard();
};
