// The SDL2 window and the headless back end show the very same pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

// A small scene: two sprites from a sheet, English and Japanese text, a button that turns a
// lamp green when clicked, and a half-filled bar.
class DemoScene : public bf::Scene {
 public:
  // Builds the whole scene up front and has no Update, so its picture changes only through the
  // click. That is why a window frame and a headless frame can be compared even when the two
  // engines have run different numbers of frames.
  DemoScene() : bf::Scene("Demo") {
    bf::RgbaImage img;
    img.width = 16;
    img.height = 8;
    img.pixels.resize(16 * 8 * 4);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) {
        uint8_t* p = &img.pixels[(y * 16 + x) * 4];
        // The image holds two 8x8 pictures side by side; the right one differs in red and blue, so
        // a mix-up of the two would show.
        bool second = x >= 8;
        bool ring = (x % 8 == 0 || x % 8 == 7 || y == 0 || y == 7);
        p[0] = second ? 60 : 240;
        p[1] = ring ? 250 : 90;
        p[2] = second ? 230 : 40;
        // Cuts fully transparent pixels along diagonals, for example at 0,0 and 1,4. They test
        // transparency, and since the pattern looks different after a quarter turn, they also show
        // the second sprite's rotation.
        p[3] = (x % 8 + y) % 5 == 0 ? 0 : 255;
      }
    const bf::Sheet* sheet = bf::Resources::AddSheet("Test/demo8x8", img, 8, 8);
    bf::Node& root = Root();
    for (int i = 0; i < 2; ++i) {
      bf::Node* s = root.CreateChild("sprite");
      s->AddImage(bf::Picture{sheet, i});
      // Puts the sprites at x = -30 and x = 30.
      s->position = {-30.0f + 60 * i, 100};
      s->scale = {2, 2};
      s->rotation = i == 1 ? 90.0f : 0.0f;
    }
    root.CreateChild("en")->AddText("Hello, hero!").color = bf::Color::Rgb255(247, 216, 74);
    root.Find("en")->position = {0, 60};
    root.CreateChild("ja")->AddText("ゆうしゃ ﾌﾜﾄｺ 勇者").color = bf::Color::Rgb255(92, 182, 232);
    root.Find("ja")->position = {0, 45};
    bf::Node* bar = root.CreateChild("bar");
    bar->position = {0, 0};
    bf::ImageComponent& bi = bar->AddImage();
    bi.size = {100, 6};
    bi.color = bf::Color::Rgb255(200, 48, 60);
    bi.fillMethod = bf::FillMethod::Horizontal;
    // Half of the 100 wide bar is filled, which is 50 canvas units.
    bi.fillAmount = 0.5f;
    lamp = root.CreateChild("lamp");
    lamp->position = {0, -40};
    lamp->AddImage().size = {20, 20};
    lamp->image->color = bf::Color::Rgb255(106, 106, 142);
    bf::Node* button = root.CreateChild("button");
    button->position = {0, -90};
    button->AddImage().size = {60, 20};
    button->image->color = bf::Color::Rgb255(42, 110, 176);
    // The handler captures the scene and reads lamp only when clicked, so the scene has to stay at
    // the same address while the button exists.
    button->AddTouch().onClick = [this](const bf::TouchEventData&) { lamp->image->color = bf::Color::Rgb255(124, 204, 72); };
    button->CreateChild("label")->AddText("PUSH");
  }
  // Points into the scene's own node tree and is good only as long as the scene.
  bf::Node* lamp = nullptr;
};

bool LabelFontPresent() { return bf::Font::Default() != nullptr; }

// Draws the reference picture in an engine of its own. The scene runs one step before the tap, and
// three more frames give the click time to be handled and drawn. The image is returned by value,
// as the engine ends with this function.
bf::RgbaImage HeadlessFrame(bool click) {
  bf::Engine engine;
  engine.RegisterScene("Demo", [] { return std::make_unique<DemoScene>(); });
  engine.LoadScene("Demo");
  bf::HeadlessRunner runner(engine);
  runner.Step();
  if (click) runner.Tap({0, -90});
  runner.RunFrames(3);
  return engine.FrameBufferRef().ToImage();
}

}  // namespace

TEST(SdlBackend, WindowShowsTheHeadlessPixels) {
  // Checked first, because two pictures that both lack their text could still match.
  ASSERT_TRUE(LabelFontPresent()) << "the baked label font is missing";
  bf::Engine engine;
  engine.RegisterScene("Demo", [] { return std::make_unique<DemoScene>(); });
  bf::SdlPlatform platform;
  bf::SdlOptions opt;
  // Three times the canvas in both directions gives the whole-number scale of 3 that compare
  // insists on.
  opt.windowWidth = engine.CanvasWidth() * 3;
  opt.windowHeight = engine.CanvasHeight() * 3;
  if (!platform.Open(engine, opt)) {
    // A missing display is a failure on CI, where one is expected, but only a skip on a
    // developer's machine.
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  engine.LoadScene("Demo");
  // Has to be on before the Pump whose pixels WindowPixels is asked for.
  platform.SetReadBack(true);
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));

  // Each canvas pixel must fill its scale x scale block in the window with exactly its colour. A
  // failed ASSERT in here leaves only the lambda, not the test.
  auto compare = [&](const bf::RgbaImage& want) {
    const bf::RgbaImage& win = platform.WindowPixels();
    int scale = platform.PresentScale();
    ASSERT_EQ(scale, 3);
    // The canvas is centred, so any spare window space is split evenly between opposite sides.
    int ox = (win.width - want.width * scale) / 2, oy = (win.height - want.height * scale) / 2;
    int diffs = 0;
    for (int y = 0; y < want.height; ++y)
      for (int x = 0; x < want.width; ++x)
        for (int k = 0; k < scale * scale; ++k) {  // every pixel of the block
          // k runs through the block row by row: at scale 3, k = 5 is column 2, row 1.
          int wx = ox + x * scale + k % scale, wy = oy + y * scale + k / scale;
          const uint8_t* a = &win.pixels[(static_cast<size_t>(wy) * win.width + wx) * 4];
          const uint8_t* b = &want.pixels[(static_cast<size_t>(y) * want.width + x) * 4];
          // Alpha is left out; only the visible colour counts.
          if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) {
            // Each difference is counted, but only the first five are printed, so a wholly wrong
            // frame does not flood the log.
            if (++diffs <= 5)
              ADD_FAILURE() << "pixel " << x << "," << y << " window " << int(a[0]) << "," << int(a[1]) << ","
                            << int(a[2]) << " headless " << int(b[0]) << "," << int(b[1]) << "," << int(b[2]);
          }
        }
    EXPECT_EQ(diffs, 0);
  };
  compare(HeadlessFrame(false));

  // A click through SDL's own mouse events, at the window pixel of the button's centre.
  int scale = platform.PresentScale();
  // Canvas y grows upwards from the centre and window y downwards from the top, so the button's
  // -90 becomes +90. On a canvas of 180 by 320 the click lands at 270, 750.
  int wx = engine.CanvasWidth() * scale / 2, wy = (engine.CanvasHeight() / 2 + 90) * scale;
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = wx;
    e.button.y = wy;
    e.button.windowID = 0;
    SDL_PushEvent(&e);
    // One Pump per event puts press and release in separate frames.
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  }
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  bf::RgbaImage clicked = HeadlessFrame(true);
  compare(clicked);
  bf::SavePng(BF_BINARY_DIR "/sdl_demo.png", clicked);
  // The lamp really changed.
  const uint8_t* lamp = &clicked.pixels[((160 + 40) * clicked.width + 90) * 4];
  // Lit green is 204 and unlit green is 106. Without this check the test would also pass if the
  // click did nothing on either side.
  EXPECT_EQ(lamp[1], 204);
}

namespace {
// Notes in each Update whether the back key counts as held, so the list has one entry per frame.
class KeyProbeScene : public bf::Scene {
 public:
  KeyProbeScene() : bf::Scene("Keys") {}
  void Update(float) override { backHeld.push_back(bf::Engine::Get().IsKeyHeld(bf::Key::Back)); }
  std::vector<bool> backHeld;
};
}  // namespace

TEST(SdlBackend, ABackKeyTapWithinOneFrameIsNotLost) {
  bf::Engine engine;
  engine.RegisterScene("Keys", [] { return std::make_unique<KeyProbeScene>(); });
  bf::SdlPlatform platform;
  if (!platform.Open(engine, bf::SdlOptions{})) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  engine.LoadScene("Keys");
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  // The back gesture of a phone, or a tap during a slow frame: down and up in one batch.
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      SDL_PushEvent(&e);
    }
    // The cast relies on the factory registered above. Clearing the list leaves just the two
    // frames pumped next.
    auto& seen = static_cast<KeyProbeScene*>(engine.CurrentScene())->backHeld;
    seen.clear();
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    // The key must look held for one full frame although its release came in the same batch, and
    // must be released in the next.
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << key;
  }
}

TEST(SdlBackend, AMinimisedWindowHoldsTheGameUntilItIsBack) {
  // Like a phone app in the background: told it is paused, the game gets no frames (a hero on
  // automatic walking would otherwise fight on unseen) until the window returns.
  bf::Engine engine;
  engine.RegisterScene("Keys", [] { return std::make_unique<KeyProbeScene>(); });
  bf::SdlPlatform platform;
  if (!platform.Open(engine, bf::SdlOptions{})) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  // Each of the two trips away must add one true and one false, with no repeats during the five
  // idle pumps.
  std::vector<bool> paused;
  platform.onPause = [&](bool p) { paused.push_back(p); };
  engine.LoadScene("Keys");
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  auto push = [](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  };
  for (Uint8 away : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
    push(away);
    int before = engine.FrameCount();
    // Pump still returns true while the game is held: being away is not a request to quit.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    EXPECT_EQ(engine.FrameCount(), before) << int(away);
    push(away == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    // Exactly one frame more, so the frames missed while away are not made up.
    EXPECT_EQ(engine.FrameCount(), before + 1) << int(away);
  }
  // Opening the window (shown, hidden, shown at once) was no trip to the background.
  EXPECT_EQ(paused, (std::vector<bool>{true, false, true, false}));
}

namespace {
// Records both page keys side by side, one entry per Update in each list.
class PageScene : public bf::Scene {
 public:
  PageScene() : bf::Scene("Pages") {}
  void Update(float) override {
    up.push_back(bf::Engine::Get().IsKeyHeld(bf::Key::PageUp));
    down.push_back(bf::Engine::Get().IsKeyHeld(bf::Key::PageDown));
  }
  std::vector<bool> up, down;
};
}  // namespace

TEST(SdlBackend, PageKeysAndTheWheelReachTheGame) {
  bf::Engine engine;
  engine.RegisterScene("Pages", [] { return std::make_unique<PageScene>(); });
  bf::SdlPlatform platform;
  if (!platform.Open(engine, bf::SdlOptions{})) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  engine.LoadScene("Pages");
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  auto& scene = *static_cast<PageScene*>(engine.CurrentScene());
  struct Case {
    SDL_Keycode key;
    // Names the list that belongs to the key, so one loop body can check both.
    std::vector<bool> PageScene::*seen;
  } cases[] = {{SDLK_PAGEUP, &PageScene::up}, {SDLK_PAGEDOWN, &PageScene::down}};
  for (const Case& c : cases) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = c.key;
      SDL_PushEvent(&e);
    }
    scene.up.clear();
    scene.down.clear();
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
    EXPECT_EQ(scene.*c.seen, (std::vector<bool>{true, false})) << c.key;
  }
  // A wheel turn scrolls the view under the pointer: one far bigger than the window, so that
  // it lies under the pointer wherever the display put it.
  bf::Node* view = scene.Root().CreateChild("view");
  view->AddTouch().size = {100000, 100000};
  view->scroll = std::make_unique<bf::ScrollViewComponent>();
  // Content twice as tall as the view leaves room to scroll, so the end of the content does not
  // shorten the step.
  view->scroll->contentHeight = 200000;
  view->CreateChild("row")->AddTouch().size = {100000, 400000};
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  // In SDL a negative y is a turn towards the user, which moves the view down and so makes the
  // offset grow.
  w.wheel.y = -1;
  w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&w);
  ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  EXPECT_EQ(view->scroll->offset, bf::Engine::WHEEL_STEP);
}

TEST(SdlBackend, AFrameCountClosesTheWindowAfterThatManyFrames) {
  bf::Engine engine;
  engine.RegisterScene("Keys", [] { return std::make_unique<KeyProbeScene>(); });
  bf::SdlPlatform platform;
  bf::SdlOptions opt;
  opt.frames = 60;
  if (!platform.Open(engine, opt)) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  engine.LoadScene("Keys");
  platform.Run(engine);
  EXPECT_EQ(platform.RunFrames(), 60);
  EXPECT_EQ(engine.FrameCount(), 60);
  // Once, and again only when the window system asks for the picture (the window shown while it
  // opens, other test windows on the same display coming and going).
  EXPECT_EQ(platform.PresentedFrames() - platform.RepaintedFrames(), 1) << "a still screen is presented again";
}

namespace {
// A scene whose square moves only when told to.
class StillScene : public bf::Scene {
 public:
  StillScene() : bf::Scene("Still") {
    square = Root().CreateChild("square");
    square->AddImage().size = {20, 20};
  }
  bf::Node* square = nullptr;
};
}  // namespace

// A still screen costs nothing: a frame that equals the one on the screen is not presented, a
// change is, and so is the same frame again when the window lost its picture.
TEST(SdlBackend, AStillScreenIsPresentedOnceAndAChangeAtOnce) {
  bf::Engine engine;
  engine.RegisterScene("Still", [] { return std::make_unique<StillScene>(); });
  bf::SdlPlatform platform;
  if (!platform.Open(engine, bf::SdlOptions{})) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  engine.LoadScene("Still");
  platform.SetReadBack(true);
  auto pump = [&](int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(platform.Pump(engine, 1.0f / 60));
  };
  // Presents of the game's own frames: the window system's requests for the picture again
  // (the window shown, other test windows on the same display) come when they come.
  auto own = [&] { return platform.PresentedFrames() - platform.RepaintedFrames(); };
  pump(30);
  const long settled = own();
  EXPECT_EQ(settled, 1);
  pump(60);
  EXPECT_EQ(own(), settled) << "an unchanged frame was presented again";
  EXPECT_EQ(platform.RunFrames(), 90) << "the game must run on while nothing is presented";

  auto& square = static_cast<StillScene*>(engine.CurrentScene())->square;
  square->position.x += 10;
  pump(1);
  EXPECT_EQ(own(), settled + 1) << "a change was not presented";
  // The window shows the moved square: its pixel at the square's new right edge is lit.
  const bf::RgbaImage& win = platform.WindowPixels();
  const int scale = platform.PresentScale();
  const int wx = win.width / 2 + 15 * scale, wy = win.height / 2;
  EXPECT_EQ(win.pixels[(static_cast<size_t>(wy) * win.width + wx) * 4], 255) << "the window does not show the change";
  pump(10);
  EXPECT_EQ(own(), settled + 1);

  for (Uint8 lost : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = lost;
    SDL_PushEvent(&e);
    const long before = platform.RepaintedFrames();
    pump(5);
    EXPECT_GE(platform.RepaintedFrames(), before + 1) << "the window lost its picture (event " << int(lost)
                                                      << ") and did not get it again";
  }
}
