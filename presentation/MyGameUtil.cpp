/*
 * Turns a failed device query into a log line and the answer 0, whatever type was thrown.
 */
#include "presentation/MyGameUtil.h"

#include <exception>

#include "engine/Device.h"
#include "engine/Log.h"

int32_t MyGameUtil::GetApiLevel() {
  try {
    return bf::Device::Get().ApiLevel();
  } catch (const std::exception& e) {
    bf::Log::Line(e.what());
  } catch (...) {
    bf::Log::Line("GetApiLevel failed");
  }
  return 0;
}
