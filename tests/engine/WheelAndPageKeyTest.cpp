// The mouse wheel scrolls the scroll view under the pointer within its content, and the page
// keys reach the game like any key, from a script as from calls.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

class Plain : public bf::Scene {
 public:
  Plain() : bf::Scene("Plain") {}
  void Update(float) override {
    pageUp.push_back(bf::Engine::Get().IsKeyHeld(bf::Key::PageUp));
    pageDown.push_back(bf::Engine::Get().IsKeyHeld(bf::Key::PageDown));
  }
  std::vector<bool> pageUp, pageDown;
};

class WheelTest : public ::testing::Test {
 protected:
  WheelTest() : runner(engine) {
    engine.RegisterScene("Plain", [] { return std::make_unique<Plain>(); });
    engine.LoadScene("Plain");
    runner.Step();
    // A 40 x 40 viewport at the canvas centre over 100 units of content, with a row to hit.
    view = engine.CurrentScene()->Root().CreateChild("view");
    view->AddTouch().size = {40, 40};
    view->scroll = std::make_unique<bf::ScrollViewComponent>();
    view->scroll->contentHeight = 100;
    bf::Node* row = view->CreateChild("row");
    row->AddTouch().size = {40, 100};
    row->position = {0, -30};
  }
  Plain& Scene() { return *static_cast<Plain*>(engine.CurrentScene()); }
  bf::Engine engine;
  bf::HeadlessRunner runner;
  bf::Node* view = nullptr;
};

TEST_F(WheelTest, TheWheelScrollsTheViewUnderThePointerWithinItsContent) {
  struct Case {
    float notches;
    float expected;  // offset after the turn, from 30
  } cases[] = {{-1, 30 + bf::Engine::WHEEL_STEP}, {1, 30 - bf::Engine::WHEEL_STEP}, {-10, 60}, {10, 0}};
  for (const Case& c : cases) {
    view->scroll->offset = 30;
    runner.Wheel({0, 0}, c.notches);
    runner.Step();
    EXPECT_EQ(view->scroll->offset, c.expected) << c.notches;
  }
  // Away from the view nothing scrolls.
  view->scroll->offset = 30;
  runner.Wheel({70, 120}, -1);
  runner.Step();
  EXPECT_EQ(view->scroll->offset, 30.0f);
  // A hidden view does not take the wheel.
  view->SetActive(false);
  runner.Wheel({0, 0}, -1);
  runner.Step();
  EXPECT_EQ(view->scroll->offset, 30.0f);
}

TEST_F(WheelTest, AScriptTurnsTheWheelAndPressesThePageKeys) {
  std::vector<bf::ScriptEvent> ev;
  std::string err;
  ASSERT_TRUE(bf::ParseScript("0 wheel 0 0 -2\n0.05 key pagedown\n0.1 key pageup\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, bf::ScriptEvent::Kind::Wheel);
  EXPECT_EQ(ev[0].notches, -2.0f);
  EXPECT_EQ(ev[1].key, bf::Key::PageDown);
  EXPECT_EQ(ev[2].key, bf::Key::PageUp);
  for (const char* bad : {"0 wheel 0 0\n", "0 wheel 1\n", "0 key pageleft\n"}) {
    std::vector<bf::ScriptEvent> e;
    std::string msg;
    EXPECT_FALSE(bf::ParseScript(bad, e, msg)) << bad;
  }
  runner.SetScript(ev);
  Scene().pageUp.clear();
  Scene().pageDown.clear();
  runner.RunFrames(12);
  EXPECT_EQ(view->scroll->offset, 2 * bf::Engine::WHEEL_STEP);
  int downs = 0, ups = 0;
  for (bool b : Scene().pageDown) downs += b;
  for (bool b : Scene().pageUp) ups += b;
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

}  // namespace
