#pragma once
// How a scaling button moves: how far and how fast it swells while held, and the size and length
// of the pulse it gives when clicked. Screens change the values where a button needs it.

struct ScaleActionButtonSetting {
  // Scale while the button is held and the finger is over it.
  float BTN_ON_SCALE = 1.1f;
  // Scale change per second while growing to or shrinking from BTN_ON_SCALE.
  float BTN_ON_SPEED = 1.5f;
  // Peak scale of the click pulse.
  float BTN_ACT_SCALE = 1.1f;
  // Length of the click pulse in seconds.
  float BTN_ACT_TIME = 0.15f;
};
