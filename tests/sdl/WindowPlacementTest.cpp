// The window opens with a remembered size fitted to the screen, and reports the size, place
// and fullscreen state the next start should open with.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/sdl/SdlPlatform.h"

TEST(SdlWindowPlacement, ATooLargeRememberedSizeOpensAtTheLargestWholeScaleAndIsRememberedAsLeft) {
  bf::Engine engine;
  bf::SdlPlatform platform;
  bf::SdlOptions opt;
  opt.windowWidth = engine.CanvasWidth() * 40;
  opt.windowHeight = engine.CanvasHeight() * 40;
  opt.fitToScreen = true;
  if (!platform.Open(engine, opt)) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  SDL_Rect area{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
  const int k = std::max(1, std::min(area.w / engine.CanvasWidth(), area.h / engine.CanvasHeight()));
  for (int i = 0; i < 5; ++i) platform.Pump(engine, 1.0f / 60);
  bf::WindowPlacement p = platform.Placement();
  EXPECT_EQ(p.width, engine.CanvasWidth() * k);
  EXPECT_EQ(p.height, engine.CanvasHeight() * k);
  EXPECT_FALSE(p.fullscreen);
  // In fullscreen the windowed size is what is remembered, with the fullscreen state.
  platform.ToggleFullscreen();
  for (int i = 0; i < 10; ++i) platform.Pump(engine, 1.0f / 60);
  p = platform.Placement();
  EXPECT_TRUE(p.fullscreen);
  EXPECT_EQ(p.width, engine.CanvasWidth() * k);
  EXPECT_EQ(p.height, engine.CanvasHeight() * k);
}

// A size asked for on the command line is taken as it is, even when it is larger than usual.
TEST(SdlWindowPlacement, ACommandLineSizeIsNotFitted) {
  bf::Engine engine;
  bf::SdlPlatform platform;
  bf::SdlOptions opt;
  opt.windowWidth = 200;
  opt.windowHeight = 330;
  if (!platform.Open(engine, opt)) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  platform.Pump(engine, 1.0f / 60);
  EXPECT_EQ(platform.Placement().width, 200);
  EXPECT_EQ(platform.Placement().height, 330);
}
