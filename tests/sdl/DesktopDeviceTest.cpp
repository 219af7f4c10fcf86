#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/sdl/SdlPlatform.h"

// Only web addresses reach the browser: anything else could name a local file or program.
TEST(DesktopDevice, RefusesAddressesThatAreNotWebLinks) {
  bf::DesktopDevice d;
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "/usr/bin/xterm", ""})
    EXPECT_FALSE(d.OpenUrl(url)) << url;
  bf::Log::SetStderr(true);
  EXPECT_TRUE(cap.Contains("refusing"));
}
