#pragma once
// Questions to the phone's operating system.
#include <cstdint>

struct MyGameUtil {
  // The Android API level, asked of the device (bf::Device::ApiLevel; 0 off Android). A device
  // whose query fails throws; the message goes to the debug log and the answer is 0.
  static int32_t GetApiLevel();
};
