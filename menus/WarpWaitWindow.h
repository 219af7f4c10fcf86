#pragma once
// The window shown during a taxi ride or the return to the camp.
#include <cstdint>

class WarpWaitWindow {
 public:
  enum TYPE : int32_t { ZERO = 0, BACK_CAMP = 1, BACK_CAMP_AD = 2, GO_TAXI = 3 };
  virtual ~WarpWaitWindow() = default;
  // Prepares and shows the window.
  virtual void InitWarpWaitWindow(TYPE type, int rightFloor) { (void)type; (void)rightFloor; }
  // Draws the window for a state ratio running from 1 down to 0; hides it at 0.
  virtual void UpdateWarpWaitWindow(float stateRatio) { (void)stateRatio; }
};
