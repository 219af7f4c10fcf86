/*
 * A formatted log line must reach a capture while stderr output is off.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(Log, CaptureSeesLines) {
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  bf::Log::Format("save: %s is %d bytes", "x", 3);
  bf::Log::SetStderr(true);
  EXPECT_TRUE(cap.Contains("x is 3 bytes"));
}
