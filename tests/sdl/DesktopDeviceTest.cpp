#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/sdl/SdlPlatform.h"

// Only web addresses and the game's own pages (existing .html files) reach the browser:
// anything else could name a local file or program.
TEST(DesktopDevice, RefusesAddressesThatAreNotWebLinksOrShippedPages) {
  bf::DesktopDevice d;
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "/usr/bin/xterm", "",
                          "file:///no/such/folder/help.en.html", "file:///tmp/../etc/passwd.html",
                          "file:///usr/bin/xterm%00.html"})
    EXPECT_FALSE(d.OpenUrl(url)) << url;
  bf::Log::SetStderr(true);
  EXPECT_TRUE(cap.Contains("refusing"));
}
