#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRunner.h"

using bf::Engine;
using bf::Node;
using bf::Vec2;

namespace {

// A scene that records its hooks and keeps whatever buttons a test puts on it.
class ProbeScene : public bf::Scene {
 public:
  explicit ProbeScene(std::string name, std::vector<std::string>* log) : bf::Scene(name), mLog(log) {}
  void Awake() override { mLog->push_back(Name() + ".Awake"); }
  void Start() override { mLog->push_back(Name() + ".Start"); }
  void Update(float) override {
    mLog->push_back(Name() + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnApplicationPause(bool p) override { mLog->push_back(Name() + (p ? ".Pause" : ".Resume")); }
  std::function<void()> onUpdate;
  std::vector<std::string>* mLog;
};

Node* Button(Node& parent, const std::string& name, Vec2 pos, Vec2 size, std::vector<std::string>* log) {
  Node* n = parent.CreateChild(name);
  n->position = pos;
  bf::TouchTarget& t = n->AddTouch();
  t.size = size;
  auto rec = [log, name](const char* what) { return [log, name, what](const bf::TouchEventData&) { log->push_back(name + "." + what); }; };
  t.onPress = rec("press");
  t.onRelease = rec("release");
  t.onClick = rec("click");
  t.onEnter = rec("enter");
  t.onLeave = rec("leave");
  return n;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : runner(engine) {
    engine.RegisterScene("A", [this] { return std::make_unique<ProbeScene>("A", &log); });
    engine.RegisterScene("B", [this] { return std::make_unique<ProbeScene>("B", &log); });
    engine.LoadScene("A");
  }
  ProbeScene& Scene() { return *static_cast<ProbeScene*>(engine.CurrentScene()); }
  Engine engine;
  bf::HeadlessRunner runner;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(EngineTest, SceneLoadTakesEffectAtTheEndOfTheFrame) {
  runner.Step();
  Scene().onUpdate = [this] { engine.LoadScene("B"); };
  log.clear();
  runner.Step();  // A updates, asks for B; B is created after the frame
  EXPECT_EQ(engine.CurrentSceneName(), "B");
  runner.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Awake", "B.Start", "B.Update"}));
}

TEST_F(EngineTest, UnknownSceneIsLoggedOnceAndChangesNothing) {
  runner.Step();
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  for (int i = 0; i < 3; ++i) {
    engine.LoadScene("NoSuchScene");  // a caller retrying every frame
    runner.Step();
  }
  engine.LoadScene("OtherMissingScene");
  bf::Log::SetStderr(true);
  EXPECT_EQ(engine.CurrentSceneName(), "A");
  ASSERT_EQ(cap.Lines().size(), 2u);
  EXPECT_NE(cap.Lines()[0].find("NoSuchScene"), std::string::npos);
  EXPECT_NE(cap.Lines()[1].find("OtherMissingScene"), std::string::npos);
}

TEST_F(EngineTest, RoutinesRunNextFrameAndEndWithTheScene) {
  runner.Step();
  int runs = 0;
  engine.StartRoutine([&] { ++runs; return true; });
  EXPECT_EQ(runs, 0);
  runner.Step();
  runner.Step();
  EXPECT_EQ(runs, 2);
  engine.LoadScene("B");
  runner.Step();  // still runs in the frame that leaves A
  runner.Step();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(EngineTest, PauseAndResumeReachTheScene) {
  runner.Step();
  log.clear();
  runner.Pause();
  runner.Resume();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Pause", "A.Resume"}));
}

TEST_F(EngineTest, HitTestPicksTheFrontMostTarget) {
  runner.Step();
  Node& root = Scene().Root();
  Node* back = Button(root, "back", {0, 0}, {40, 40}, &log);
  Node* front = Button(root, "front", {10, 0}, {20, 20}, &log);
  Node* hidden = Button(root, "hidden", {0, 0}, {10, 10}, &log);
  hidden->SetActive(false);
  Node* ghost = Button(root, "ghost", {0, 0}, {10, 10}, &log);
  ghost->touch->raycast = false;
  EXPECT_EQ(engine.HitTest({10, 0}), front);
  EXPECT_EQ(engine.HitTest({-10, 0}), back);
  EXPECT_EQ(engine.HitTest({0, 0}), front);  // inactive and non-raycast targets are skipped
  EXPECT_EQ(engine.HitTest({30, 0}), nullptr);
  // A child of a scaled, rotated parent is hit where it is drawn.
  Node* holder = root.CreateChild("holder");
  holder->position = {-50, -100};
  holder->scale = {2, 2};
  holder->rotation = 90;
  Node* child = Button(*holder, "child", {5, 0}, {4, 2}, &log);
  EXPECT_EQ(engine.HitTest({-50, -90}), child);  // (5, 0) scaled by 2 and turned to (0, 10)
  EXPECT_EQ(engine.HitTest({-40, -100}), nullptr);
  // A full-screen guard drawn last wins over everything.
  Node* guard = root.CreateChild("guard");
  guard->AddImage().size = {180, 320};
  guard->AddTouch();
  EXPECT_EQ(engine.HitTest({10, 0}), guard);
  guard->SetActive(false);
  EXPECT_EQ(engine.HitTest({10, 0}), front);
}

TEST_F(EngineTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
  runner.Step();
  Button(Scene().Root(), "b", {0, 0}, {20, 20}, &log);
  log.clear();
  runner.Tap({0, 0});
  runner.RunFrames(2);
  std::vector<std::string> want = {"b.enter", "b.press", "b.release", "b.click", "b.leave"};
  std::vector<std::string> got;
  for (auto& l : log)
    if (l.rfind("b.", 0) == 0) got.push_back(l);
  EXPECT_EQ(got, want);

  log.clear();
  runner.TouchDown({0, 0});
  runner.Step();
  runner.TouchMove({50, 0});
  runner.Step();
  runner.TouchUp({50, 0});
  runner.Step();
  got.clear();
  for (auto& l : log)
    if (l.rfind("b.", 0) == 0) got.push_back(l);
  EXPECT_EQ(got, (std::vector<std::string>{"b.enter", "b.press", "b.leave", "b.release"}));
}

TEST_F(EngineTest, SingleTouchModeIgnoresASecondFinger) {
  runner.Step();
  Button(Scene().Root(), "b", {0, 0}, {20, 20}, &log);
  engine.multiTouch = false;
  log.clear();
  runner.TouchDown({0, 0}, 1);
  runner.TouchDown({0, 0}, 2);
  runner.TouchUp({0, 0}, 2);
  runner.TouchUp({0, 0}, 1);
  runner.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.press"), 1);
}

TEST_F(EngineTest, SliderFollowsTheFingerWithinItsRange) {
  runner.Step();
  Node* s = Scene().Root().CreateChild("slider");
  s->AddTouch().size = {100, 10};
  s->slider = std::make_unique<bf::SliderComponent>();
  s->slider->minValue = 0;
  s->slider->maxValue = 100;
  s->slider->wholeNumbers = true;
  std::vector<float> seen;
  s->slider->onValueChanged = [&](float v) { seen.push_back(v); };
  runner.TouchDown({0, 0});
  runner.Step();
  runner.TouchMove({25, 0});
  runner.Step();
  runner.TouchMove({500, 0});  // beyond the end clamps
  runner.Step();
  EXPECT_EQ(seen, (std::vector<float>{50, 75, 100}));
}

TEST_F(EngineTest, TextFieldTakesTypedTextUpToItsLength) {
  runner.Step();
  Node* f = Scene().Root().CreateChild("field");
  f->AddTouch().size = {60, 10};
  f->textField = std::make_unique<bf::TextFieldComponent>();
  f->textField->maxLength = 4;
  std::string ended;
  f->textField->onEndEdit = [&](const std::string& s) { ended = s; };
  runner.Tap({0, 0});
  runner.Step();
  EXPECT_TRUE(engine.TextInputActive());
  engine.QueueText("ゆうしゃX");
  engine.QueueBackspace();
  engine.QueueText("!");
  engine.QueueTextConfirm();
  runner.Step();
  EXPECT_EQ(f->textField->text, "ゆうし!");
  EXPECT_EQ(ended, "ゆうし!");
  EXPECT_FALSE(engine.TextInputActive());
}

TEST(NodeTest, CloneIsADeepIndependentCopy) {
  Node tmpl("coin");
  tmpl.position = {3, 4};
  tmpl.AddImage().color = bf::Color::Rgb255(255, 0, 0);
  int clicks = 0;
  tmpl.AddTouch().onClick = [&](const bf::TouchEventData&) { ++clicks; };
  tmpl.CreateChild("shine")->AddText("*");
  Node pool("pool");
  Node* a = tmpl.Instantiate(&pool);
  Node* b = tmpl.Instantiate(&pool);
  a->position.x = 50;
  a->image->color.a = 0;
  a->Find("shine")->text->text = "changed";
  EXPECT_EQ(pool.Children().size(), 2u);
  EXPECT_EQ(b->position, (Vec2{3, 4}));
  EXPECT_EQ(b->image->color.a, 1.0f);
  EXPECT_EQ(b->Find("shine")->text->text, "*");
  EXPECT_EQ(tmpl.Find("shine")->text->text, "*");
  EXPECT_EQ(a->Parent(), &pool);
  b->touch->onClick({});
  EXPECT_EQ(clicks, 1);  // callbacks come along with the copy
}

TEST(NodeTest, FindWalksNamesAndActiveFollowsParents) {
  Node root("root");
  Node* menu = root.CreateChild("MENU");
  Node* list = menu->CreateChild("LIST");
  Node* line = list->CreateChild("LINE");
  EXPECT_EQ(root.Find("LINE"), line);
  EXPECT_EQ(root.Find("MENU/LIST/LINE"), line);
  EXPECT_EQ(root.Find("LIST/MENU"), nullptr);
  menu->SetActive(false);
  EXPECT_FALSE(line->ActiveInHierarchy());
  EXPECT_TRUE(line->active);
}

TEST(ScriptTest, ParsesEventsAndRejectsBadLines) {
  std::vector<bf::ScriptEvent> ev;
  std::string err;
  ASSERT_TRUE(bf::ParseScript("# start\n1.5 tap 10 -20\n0.5 key back\n2 screenshot out.png\n3 quit # end\n\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].kind, bf::ScriptEvent::Kind::KeyPress);  // sorted by time
  EXPECT_EQ(ev[1].position, (Vec2{10, -20}));
  EXPECT_EQ(ev[2].arg, "out.png");
  // A word too many is a mistake too (a lost line break, a typo), not something to skip.
  const char* bad[] = {"x tap 1 2", "1 tap 1", "1 fly", "1 key sideways", "-1 pause", "1 screenshot", "nan pause",
                       "1 tap 1 2 3", "1 key back 2 key back", "1 quit now", "1 screenshot a.png b.png"};
  for (const char* line : bad) {
    std::vector<bf::ScriptEvent> e;
    std::string msg;
    EXPECT_FALSE(bf::ParseScript(std::string("0 pause\n") + line, e, msg)) << line;
    EXPECT_NE(msg.find("line 2"), std::string::npos) << msg;
  }
}

TEST(ScriptTest, EventsApplyOnTheFirstFrameAtOrAfterTheirTime) {
  Engine engine;
  std::vector<std::string> log;
  engine.RegisterScene("A", [&] { return std::make_unique<ProbeScene>("A", &log); });
  engine.LoadScene("A");
  bf::HeadlessRunner runner(engine);
  std::vector<bf::ScriptEvent> ev;
  std::string err;
  ASSERT_TRUE(bf::ParseScript("0.05 pause\n", ev, err));
  runner.SetScript(ev);
  runner.RunFrames(3);  // frames start at 0, 1/60, 2/60 s: not yet
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Pause"), 0);
  runner.RunFrames(1);  // starts at 3/60 = 0.05 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Pause"), 1);
}

TEST_F(EngineTest, AKeyTapBetweenTwoFramesIsStillSeen) {
  // Each step lists the key changes a back end reports before one frame; `seen` is whether
  // the scene finds the key held in each frame. A press and its release that arrive together
  // (a back gesture, a slow frame) must still show as one frame of holding.
  struct Case { const char* what; std::vector<std::vector<bool>> steps; std::vector<bool> seen; };
  const Case cases[] = {
      {"press and release together", {{true, false}, {}}, {true, false}},
      {"two taps together", {{true, false, true, false}, {}, {}, {}}, {true, false, true, false}},
      {"release and press again together", {{true}, {false, true}, {false}, {}}, {true, false, true, false}},
      {"held with key repeat", {{true}, {true}, {true}, {false}}, {true, true, true, false}},
      {"slow press", {{true}, {}, {false}, {}}, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    runner.Step();
    std::vector<bool> seen;
    Scene().onUpdate = [&] { seen.push_back(engine.IsKeyHeld(bf::Key::Back)); };
    for (const auto& step : c.steps) {
      for (bool held : step) engine.SetKeyHeld(bf::Key::Back, held);
      runner.Step();
    }
    Scene().onUpdate = nullptr;
    EXPECT_EQ(seen, c.seen) << c.what;
    engine.SetKeyHeld(bf::Key::Back, false);
    runner.RunFrames(3);
  }
}

TEST_F(EngineTest, CapturedKeysReachOnlyTheCaptureAndTheClosingPressStaysThere) {
  // A layer takes the keys: the scene sees every key let go, the layer sees them as they are.
  engine.SetKeyHeld(bf::Key::Right, true);
  runner.Step();
  ASSERT_TRUE(engine.IsKeyHeld(bf::Key::Right));
  engine.SetKeysCaptured(true);
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Right));
  EXPECT_TRUE(engine.IsKeyHeldUnderCapture(bf::Key::Right));
  engine.SetKeyHeld(bf::Key::Back, true);
  runner.Step();
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Back));
  EXPECT_TRUE(engine.IsKeyHeldUnderCapture(bf::Key::Back));
  // The press that ends the capture stays let go for the scene until it is released; a key
  // pressed afresh afterwards shows as usual.
  engine.SetKeysCaptured(false);
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Back));
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Right));
  runner.Step();
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Back));
  engine.SetKeyHeld(bf::Key::Back, false);
  runner.Step();
  engine.SetKeyHeld(bf::Key::Back, true);
  runner.Step();
  EXPECT_TRUE(engine.IsKeyHeld(bf::Key::Back));
  EXPECT_FALSE(engine.IsKeyHeld(bf::Key::Right)) << "still the press from before the capture";
  engine.SetKeyHeld(bf::Key::Back, false);
  engine.SetKeyHeld(bf::Key::Right, false);
  runner.RunFrames(2);
}

namespace {
// Watches the captures of the handler under test without touching the handler itself.
std::weak_ptr<int> gHandlerToken;
bool gTokenAliveAfterDestroy = false;
}  // namespace

TEST_F(EngineTest, AHandlerMayDestroyItsOwnButton) {
  // A close button whose handler deletes its own window, in each of the touch events.
  enum Event { Enter, Press, Release, Click, Leave };
  const Event events[] = {Enter, Press, Release, Click, Leave};
  for (Event which : events) {
    runner.Step();
    Node* window = Scene().Root().CreateChild("window");
    Node* b = Button(*window, "close", {0, 0}, {20, 20}, &log);
    auto token = std::make_shared<int>(1);
    gHandlerToken = token;
    gTokenAliveAfterDestroy = false;
    auto destroy = [token, window](const bf::TouchEventData&) {
      Node* w = window;
      w->Parent()->RemoveChild(w);
      // Only globals from here on: the handler's own copy may be gone.
      gTokenAliveAfterDestroy = !gHandlerToken.expired();
    };
    token.reset();
    bf::TouchTarget& t = *b->touch;
    (which == Enter ? t.onEnter : which == Press ? t.onPress : which == Release ? t.onRelease
                    : which == Click ? t.onClick : t.onLeave) = destroy;
    log.clear();
    runner.TouchDown({0, 0});
    runner.Step();
    runner.TouchMove({1, 1});
    runner.Step();
    runner.TouchUp({1, 1});
    runner.Step();
    EXPECT_EQ(Scene().Root().Find("window"), nullptr) << which;
    EXPECT_TRUE(gTokenAliveAfterDestroy) << "the running handler was destroyed under itself, event " << which;
    // The events before the destroying one were heard, and nothing after it.
    const char* names[] = {"close.enter", "close.press", "close.release", "close.click", "close.leave"};
    std::vector<std::string> want(names, names + which), got;
    for (auto& l : log)
      if (l.rfind("close.", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, want) << which;
  }
}

TEST_F(EngineTest, ATargetThatLosesItsTouchWhilePressedGetsNoMoreEvents) {
  runner.Step();
  Node* b = Button(Scene().Root(), "b", {0, 0}, {20, 20}, &log);
  b->touch->onPress = [b](const bf::TouchEventData&) { b->touch.reset(); };
  runner.TouchDown({0, 0});
  runner.Step();
  runner.TouchMove({30, 0});
  runner.Step();
  runner.TouchUp({30, 0});
  runner.Step();
  EXPECT_EQ(b->touch, nullptr);
  EXPECT_EQ(engine.HitTest({0, 0}), nullptr);
}

TEST_F(EngineTest, AHiddenOrDestroyedTextFieldStopsTakingText) {
  for (bool destroy : {false, true}) {
    runner.Step();
    Node* f = Scene().Root().CreateChild("field");
    f->AddTouch().size = {60, 10};
    f->textField = std::make_unique<bf::TextFieldComponent>();
    int ended = 0;
    f->textField->onEndEdit = [&](const std::string&) { ++ended; };
    runner.Tap({0, 0});
    runner.RunFrames(2);
    ASSERT_TRUE(engine.TextInputActive());
    if (destroy) Scene().Root().RemoveChild(f);
    else f->SetActive(false);  // its window was closed
    runner.Step();
    EXPECT_FALSE(engine.TextInputActive()) << destroy;  // the keyboard goes away
    if (!destroy) {
      engine.QueueText("abc");
      runner.Step();
      EXPECT_EQ(f->textField->text, "") << "typing went into a hidden field";
      EXPECT_FALSE(f->textField->focused);
      EXPECT_EQ(ended, 1);
      Scene().Root().RemoveChild(f);
    }
  }
}

TEST(ScriptTest, ScreenshotsLandWhereTheScriptSaysEvenAtTheQuit) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("bf_shot_data_" + std::to_string(::getpid()));
  const std::string rel = "bf_shot_rel_" + std::to_string(::getpid()) + ".png";
  const fs::path last = fs::temp_directory_path() / ("bf_shot_last_" + std::to_string(::getpid()) + ".png");
  fs::create_directories(data);
  fs::remove(rel);
  fs::remove(last);
  bf::FakeDevice device;
  device.SetDataFolder(data.string());
  bf::Device::Set(&device);
  {
    Engine engine;
    std::vector<std::string> log;
    engine.RegisterScene("A", [&] { return std::make_unique<ProbeScene>("A", &log); });
    engine.LoadScene("A");
    bf::HeadlessRunner runner(engine, &device);
    std::vector<bf::ScriptEvent> ev;
    std::string err;
    // A relative path is taken from the working folder, like every other path on the command line.
    ASSERT_TRUE(bf::ParseScript("0.1 screenshot " + rel + "\n1 screenshot " + last.string() + "\n1 quit\n", ev, err)) << err;
    runner.SetScript(ev);
    runner.RunUntilQuit(600);
  }
  bf::Device::Set(nullptr);
  EXPECT_TRUE(fs::exists(rel)) << "the relative screenshot went elsewhere";
  EXPECT_FALSE(fs::exists(data / rel));
  EXPECT_TRUE(fs::exists(last)) << "the screenshot taken with the quit was lost";
  fs::remove(rel);
  fs::remove(last);
  fs::remove_all(data);
}

TEST_F(EngineTest, AFlattenedTargetIsNotHitAnywhere) {
  // A window folding away shrinks to zero along one axis or both; while it is flat it shows
  // nothing and must not catch touches meant for what lies around it.
  struct Case { Vec2 own, parent; };
  const Case cases[] = {{{0, 0}, {1, 1}}, {{1, 0}, {1, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {0, 0}}, {{1, 1}, {1, 0}}};
  for (const Case& c : cases) {
    runner.Step();
    Node* holder = Scene().Root().CreateChild("window");
    holder->scale = c.parent;
    Node* b = Button(*holder, "flat", {0, 0}, {20, 20}, &log);
    b->scale = c.own;
    for (Vec2 at : {Vec2{0, 0}, Vec2{80, 150}, Vec2{-60, -100}})
      EXPECT_EQ(engine.HitTest(at), nullptr) << c.own.x << "," << c.own.y << " under " << c.parent.x << ","
                                             << c.parent.y << " at " << at.x << "," << at.y;
    Scene().Root().RemoveChild(holder);
  }
}

TEST_F(EngineTest, AScrollViewMovesAndClipsItsContent) {
  runner.Step();
  // A 40 x 20 viewport over 80 units of content; a line 30 below the top is out of view.
  Node* view = Scene().Root().CreateChild("view");
  view->AddTouch().size = {40, 20};
  view->scroll = std::make_unique<bf::ScrollViewComponent>();
  view->scroll->contentHeight = 80;
  Node* line = Button(*view, "line", {0, -30}, {10, 10}, &log);
  line->AddImage().size = {10, 10};
  line->image->color = bf::Color::Rgb255(0, 255, 0);
  auto greenAtCentre = [&] { return engine.FrameBufferRef().At(90, 160) == 0x00FF00FFu; };
  runner.Step();
  EXPECT_EQ(engine.HitTest({0, -30}), nullptr) << "content outside the viewport is clipped";
  EXPECT_EQ(engine.HitTest({0, 0}), view);
  EXPECT_FALSE(greenAtCentre());
  // Dragging up by 30 brings the line to the middle of the viewport.
  runner.TouchDown({0, 0});
  runner.Step();
  runner.TouchMove({0, 30});
  runner.Step();
  runner.TouchUp({0, 30});
  runner.Step();
  EXPECT_EQ(view->scroll->offset, 30.0f);
  EXPECT_EQ(engine.HitTest({0, 0}), line);
  EXPECT_EQ(line->WorldPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(greenAtCentre());
}

TEST(NodeTest, SetParentRefusesMovesThatWouldLoseOrLoopTheNode) {
  // Moving a node under itself or its own child would cut it off the tree in a loop, and
  // there is no owner for a node under no parent: such moves change nothing.
  Node root("root");
  Node* a = root.CreateChild("a");
  Node* child = a->CreateChild("child");
  Node* grandchild = child->CreateChild("grandchild");
  Node* other = root.CreateChild("other");
  for (Node* target : {static_cast<Node*>(nullptr), a, child, grandchild}) {
    a->SetParent(target);
    EXPECT_EQ(a->Parent(), &root);
    EXPECT_EQ(root.Find("a/child/grandchild"), grandchild);
  }
  a->SetParent(other);  // an ordinary move still works
  EXPECT_EQ(a->Parent(), other);
  EXPECT_EQ(root.Find("other/a/child"), child);
}
