// The small screen widgets driven through the engine's own touch routing and frame loop, and
// the static object, image, comparison and platform helpers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/SoundId.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "presentation/BlinkImage.h"
#include "presentation/CloseButton.h"
#include "presentation/FlashImage.h"
#include "presentation/InitEngText.h"
#include "presentation/InitLangSwitch.h"
#include "presentation/LabelMoveButton.h"
#include "presentation/MyCompareUtil.h"
#include "presentation/MyGameUtil.h"
#include "presentation/MyGameobjectUtil.h"
#include "presentation/MyImageUtil.h"
#include "presentation/ScaleActionButton.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "tests/GameSandboxTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene that ticks the widgets put on it, after the frame's touches have been routed.
class WidgetScene : public bf::Scene {
 public:
  WidgetScene() : bf::Scene("WidgetScene") {}
  // The scene does not own these. They point at widgets that live on a test's stack, so a test
  // that goes on after a widget's end must take it off the list first.
  std::vector<bf::Behaviour*> ticked;
  void Update(float deltaTime) override {
    for (bf::Behaviour* b : ticked) b->Tick(deltaTime);
  }
};

// Runs one WidgetScene in a real engine on top of the game sandbox. A test makes nodes, attaches
// widgets, lists those that need ticking, queues touches and then runs frames; nothing happens to
// a touch until a frame runs.
class WidgetsTest : public GameSandboxTest {
 protected:
  WidgetsTest() : GameSandboxTest("bf_widgets") {
    engine.RegisterScene("WidgetScene", [] { return std::make_unique<WidgetScene>(); });
    engine.LoadScene("WidgetScene");
    // The engine owns the scene and this is a borrowed pointer. The cast holds because WidgetScene
    // is the one scene registered here.
    scene = static_cast<WidgetScene*>(engine.CurrentScene());
  }

  // A 20 x 10 button centred at pos (canvas coordinates, origin at the centre, y up).
  bf::Node* MakeButton(const std::string& name, bf::Vec2 pos = {0, 0}) {
    bf::Node* n = scene->Root().CreateChild(name);
    n->position = pos;
    // The touch area gets a size of its own because these buttons have no image whose size it
    // could follow.
    n->AddTouch().size = {20, 10};
    return n;
  }
  // Queues the touch without delivering it. Several touches queued before one frame are handled in
  // that frame, in order.
  void Touch(bf::TouchPhase phase, bf::Vec2 pos) { engine.QueueTouch({0, phase, pos}); }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }

  bf::Engine engine;
  WidgetScene* scene = nullptr;
};

const bf::Vec2 kOn{0, 0};
const bf::Vec2 kOff{60, 100};  // well away from every button

// ---------------------------------------------------------------------------------------------
// ScaleActionButton

TEST_F(WidgetsTest, HeldButtonGrowsInAboutFourFramesAndShrinksBackAtTheSameSpeed) {
  bf::Node* btn = MakeButton("Btn");
  btn->scale = {1.3f, 1.3f};  // whatever the layout left: the first shown frame resets it
  ScaleActionButton sab(btn);
  scene->ticked.push_back(&sab);
  // The first tick sets the scale to 1, which is why the tests run a frame before they touch
  // anything.
  Frames(1);
  EXPECT_EQ(btn->scale, (bf::Vec2{1, 1}));

  // 0.1 at 1.5 per second: 0.067 s, four frames at 60 fps.
  Touch(bf::TouchPhase::Down, kOn);
  Frames(1);
  EXPECT_TRUE(sab.IsHold());
  // One frame adds 1.5 / 60 = 0.025. The touch is routed before the scene's Update, so the growth
  // starts in the very frame of the press.
  EXPECT_NEAR(sab.mCacheScale, 1.025f, 1e-5f);
  Frames(2);
  // Three frames of growth by now: 1 + 3 x 0.025.
  EXPECT_NEAR(sab.mCacheScale, 1.075f, 1e-5f);
  Frames(1);
  EXPECT_NEAR(sab.mCacheScale, 1.1f, 1e-5f);
  // Unclamped growth would reach 1.225 after these five frames.
  Frames(5);
  EXPECT_FLOAT_EQ(sab.mCacheScale, 1.1f);  // held: stays at the held scale
  EXPECT_EQ(btn->scale, (bf::Vec2{1.1f, 1.1f}));

  // The finger slides off: still held, but the button shrinks; back over it, it grows again.
  Touch(bf::TouchPhase::Move, kOff);
  Frames(2);
  // Holding and being over the button are separate flags. Growth needs both, so sliding off
  // shrinks the button while the hold goes on.
  EXPECT_TRUE(sab.IsHold());
  EXPECT_FALSE(sab.mEnterFlg);
  // Two frames of shrinking from 1.1 at 0.025 each.
  EXPECT_NEAR(sab.mCacheScale, 1.05f, 1e-5f);
  Touch(bf::TouchPhase::Move, kOn);
  Frames(1);
  EXPECT_TRUE(sab.mEnterFlg);
  EXPECT_NEAR(sab.mCacheScale, 1.075f, 1e-5f);
  Frames(2);
  EXPECT_FLOAT_EQ(sab.mCacheScale, 1.1f);

  // Let go away from the button (no click): back to 1 at the same speed.
  Touch(bf::TouchPhase::Move, kOff);
  // The release lands outside the button, so there is no click. A click would start the pulse and
  // hide the plain shrinking that is measured here.
  Touch(bf::TouchPhase::Up, kOff);
  Frames(1);
  EXPECT_FALSE(sab.IsHold());
  EXPECT_NEAR(sab.mCacheScale, 1.075f, 1e-5f);
  Frames(3);
  EXPECT_NEAR(sab.mCacheScale, 1.0f, 1e-5f);
  Frames(2);
  EXPECT_FLOAT_EQ(sab.mCacheScale, 1.0f);
  EXPECT_EQ(btn->scale, (bf::Vec2{1, 1}));
  // The pulse counter stays at 0, which shows that the way back to 1 was the shrink alone.
  EXPECT_FLOAT_EQ(sab.mClickActionCount, 0.0f);
}

// The pulse over its nine frames (0.15 s): it starts part-way up the curve, peaks at 1.1 and
// ends at 1.
const float kPulse[] = {1.09272f, 1.09903f, 1.09945f, 1.09397f, 1.08290f,
                        1.06691f, 1.04695f, 1.02419f, 1.0f};

// Nine frames of 1/60 s do not quite use up 0.15 s in single precision: a last sliver of the
// pulse may take one more frame, at scale 1.
void FinishPulse(ScaleActionButton& sab, const std::function<void()>& frame) {
  // Allows two more frames at most, so a pulse that does not end fails the check below instead of
  // looping forever.
  for (int extra = 0; sab.mClickActionCount > 0.0f && extra < 2; ++extra) {
    EXPECT_LT(sab.mClickActionCount, 1e-6f);
    frame();
    EXPECT_NEAR(sab.mCacheScale, 1.0f, 1e-5f);
  }
  // Exactly 0 and not merely close, since a remaining sliver would still count as a running pulse.
  EXPECT_EQ(sab.mClickActionCount, 0.0f);
}

TEST_F(WidgetsTest, ClickPulseRunsAfterTheButtonsOwnHandlersAndEndsAtOne) {
  bf::Node* btn = MakeButton("Btn");
  std::vector<std::string> own;
  // These handlers are set before the widget is made. The widget hooks into the same touch
  // component and must keep calling them.
  btn->touch->onPress = [&](const bf::TouchEventData&) { own.push_back("press"); };
  // Notes the scale at the moment of the click, which proves the order: it must still be 1.1,
  // before the pulse has touched it.
  btn->touch->onClick = [&](const bf::TouchEventData&) { own.push_back("click " + std::to_string(btn->scale.x)); };
  ScaleActionButton sab(btn);
  scene->ticked.push_back(&sab);
  Frames(1);

  Touch(bf::TouchPhase::Down, kOn);
  // Growth takes four frames, so six leave the button settled at its held scale.
  Frames(6);
  ASSERT_FLOAT_EQ(sab.mCacheScale, 1.1f);
  Touch(bf::TouchPhase::Up, kOn);
  // One frame carries the release, the click and the first step of the pulse, so kPulse[0] is
  // already due after it.
  Frames(1);
  // The button's own handlers ran, the click before the pulse changed anything.
  EXPECT_EQ(own, (std::vector<std::string>{"press", "click " + std::to_string(1.1f)}));
  EXPECT_FALSE(sab.IsHold());
  // The pulse, not the shrink (which would give 1.075), decides the scale.
  EXPECT_NEAR(sab.mCacheScale, kPulse[0], 1e-4f);
  for (int k = 1; k < 9; ++k) {
    Frames(1);
    EXPECT_NEAR(sab.mCacheScale, kPulse[k], 1e-4f) << "frame " << k;
  }
  FinishPulse(sab, [&] { Frames(1); });
  EXPECT_NEAR(btn->scale.x, 1.0f, 1e-5f);
  // The pulse scales both axes alike.
  EXPECT_EQ(btn->scale.x, btn->scale.y);
  Frames(3);
  EXPECT_NEAR(sab.mCacheScale, 1.0f, 1e-5f);
}

TEST_F(WidgetsTest, PulseStartedWhileHeldRunsToItsEndBeforeTheHeldScaleResumes) {
  bf::Node* btn = MakeButton("Btn");
  ScaleActionButton sab(btn);
  scene->ticked.push_back(&sab);
  Frames(1);
  Touch(bf::TouchPhase::Down, kOn);
  Frames(6);
  ASSERT_FLOAT_EQ(sab.mCacheScale, 1.1f);

  // Starts the pulse directly, without a click, so the finger is still down and the held growth
  // competes with it for the scale.
  sab.BtnAction();  // e.g. the same action from a key while the finger stays down
  for (int k = 0; k < 9; ++k) {
    Frames(1);
    EXPECT_NEAR(sab.mCacheScale, kPulse[k], 1e-4f) << "frame " << k;
  }
  FinishPulse(sab, [&] { Frames(1); });
  // The hold was not lost during the pulse, so growth can resume without a new press.
  EXPECT_TRUE(sab.mEnterFlg);
  // Only now the held growth comes back, from 1.
  Frames(1);
  // The growth starts over from the pulse's end value: 1 + 0.025 after one frame, and 1.1 after
  // three more.
  EXPECT_NEAR(sab.mCacheScale, 1.025f, 1e-4f);
  Frames(3);
  EXPECT_NEAR(sab.mCacheScale, 1.1f, 1e-4f);
}

TEST_F(WidgetsTest, ButtonHandlersOutlivingTheirWidgetDoNothing) {
  bf::Node* btn = MakeButton("Btn");
  int clicks = 0;
  btn->touch->onClick = [&](const bf::TouchEventData&) { ++clicks; };
  {
    // The three widgets die at the end of this block, while the button and its touch component
    // live on. Whatever they attached to it must then do nothing when a touch arrives.
    ScaleActionButton sab(btn);
    LabelMoveButton lmb(btn);
    CloseButton close(btn, nullptr);
  }
  Touch(bf::TouchPhase::Down, kOn);
  Touch(bf::TouchPhase::Up, kOn);
  Frames(1);
  // The button's own click handler still runs, exactly once.
  EXPECT_EQ(clicks, 1);
  // A CloseButton that was still at work would have played its sound.
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT), 0);
}

// ---------------------------------------------------------------------------------------------
// LabelMoveButton

TEST_F(WidgetsTest, LabelSinksWhileHeldOverTheButton) {
  bf::Node* btn = MakeButton("Btn");
  bf::Node* label = btn->CreateChild("Label");
  // The x of 3 shows that the movement is vertical and leaves the rest of the layout alone.
  label->position = {3, 0};
  LabelMoveButton lmb(btn);
  // Nobody passes the label in. The widget finds it as the button's direct child named "Label".
  ASSERT_EQ(lmb.mLabel, label);

  struct Step {
    bf::TouchPhase phase;
    bf::Vec2 at;
    float labelY;
  };
  // The rows run in order on one button. The second Move over the button keeps the label at -1, so
  // the offset does not add up, and a Move after the release leaves it at 0.
  const Step steps[] = {
      {bf::TouchPhase::Down, kOn, -1},  {bf::TouchPhase::Move, kOff, 0}, {bf::TouchPhase::Move, kOn, -1},
      {bf::TouchPhase::Move, kOn, -1},  {bf::TouchPhase::Up, kOn, 0},    {bf::TouchPhase::Move, kOn, 0},
  };
  int i = 0;
  for (const Step& s : steps) {
    Touch(s.phase, s.at);
    Frames(1);
    EXPECT_EQ(label->position, (bf::Vec2{3, s.labelY})) << "step " << i++;
  }
}

TEST_F(WidgetsTest, ButtonWithoutALabelChildChangesNothing) {
  bf::Node* btn = MakeButton("Btn");
  bf::Node* text = btn->CreateChild("Text");
  bf::Node* deep = text->CreateChild("Label");  // a grandchild is not the button's label
  text->position = {1, 2};
  deep->position = {4, 5};
  LabelMoveButton lmb(btn);
  EXPECT_EQ(lmb.mLabel, nullptr);
  Touch(bf::TouchPhase::Down, kOn);
  Frames(1);
  // The widget still tracks the finger without a label; there is just nothing for it to move.
  EXPECT_TRUE(lmb.mEnterFlg);
  EXPECT_EQ(btn->position, (bf::Vec2{0, 0}));
  EXPECT_EQ(btn->scale, (bf::Vec2{1, 1}));
  EXPECT_EQ(text->position, (bf::Vec2{1, 2}));
  EXPECT_EQ(deep->position, (bf::Vec2{4, 5}));
  Touch(bf::TouchPhase::Up, kOn);
  Frames(1);
  EXPECT_EQ(deep->position, (bf::Vec2{4, 5}));
}

// ---------------------------------------------------------------------------------------------
// CloseButton

TEST_F(WidgetsTest, CloseButtonPlaysTheCloseSoundAndHidesItsTargetOnClickOnly) {
  bf::Node* window = scene->Root().CreateChild("Window");
  bf::Node* btn = MakeButton("BtnClose", {40, 0});
  int own = 0;
  // The handler set before the widget must still be called, next to the widget's own reaction.
  btn->touch->onClick = [&](const bf::TouchEventData&) { ++own; };
  CloseButton close(btn, window);
  const std::string closeSe = SoundId::GetResourcePath(SoundId::SE_MENU_CLOSE);

  // Pressed, then let go off the button: no click, nothing closes.
  Touch(bf::TouchPhase::Down, {40, 0});
  Touch(bf::TouchPhase::Move, kOff);
  Touch(bf::TouchPhase::Up, kOff);
  Frames(1);
  EXPECT_TRUE(window->active);
  // Together with the active check above, this shows that pressing alone neither hides the window
  // nor makes a sound.
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, closeSe), 0);

  Touch(bf::TouchPhase::Down, {40, 0});
  Touch(bf::TouchPhase::Up, {40, 0});
  Frames(1);
  EXPECT_FALSE(window->active);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, closeSe), 1);
  // Counts every one-shot sound, not just the closing one, so a second effect on the same click
  // would fail here.
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT), 1);

  // Without a target it still sounds and nothing breaks.
  close.CLOSE_TARGET = nullptr;
  device.runSeconds = 1.0;  // past the repeat guard of the effect
  // Called directly, because the aim is the missing target and not the touch.
  close.BtnClose();
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, closeSe), 2);
}

// ---------------------------------------------------------------------------------------------
// BlinkImage, FlashImage

TEST_F(WidgetsTest, BlinkFadesInAndOutOncePerPeriodAndKeepsTheColour) {
  bf::Node* n = scene->Root().CreateChild("Blink");
  n->AddImage().color = {0.2f, 0.4f, 0.6f, 1.0f};
  BlinkImage blink(n);
  blink.BLINK_TIME = 1.0f;
  scene->ticked.push_back(&blink);
  // 0.25 s steps: a quarter period each; the count wraps after a full period.
  const float expected[] = {0.70711f, 1.0f, 0.70711f, 0.0f, 0.70711f, 1.0f};
  // The alpha follows half a sine wave over one period: a count of 0.25 gives sin(45 degrees) =
  // 0.707, 0.5 gives 1, and a full period is 0 again.
  for (float a : expected) {
    Frames(1, 0.25f);
    EXPECT_NEAR(n->image->color.a, a, 1e-5f) << "count " << blink.mBlinkCount;
  }
  // Six steps make 1.5 s, and one wrap at the period of 1 s leaves 0.5.
  EXPECT_NEAR(blink.mBlinkCount, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(n->image->color.r, 0.2f);
  EXPECT_FLOAT_EQ(n->image->color.g, 0.4f);
  EXPECT_FLOAT_EQ(n->image->color.b, 0.6f);
}

TEST_F(WidgetsTest, BlinkWithoutAPeriodStaysInvisible) {
  bf::Node* n = scene->Root().CreateChild("Blink");
  n->AddImage();  // opaque white as laid out
  BlinkImage blink(n);
  // With a period of 0 there is no share of the period to compute. The widget has to treat this as
  // a case of its own.
  blink.BLINK_TIME = 0.0f;
  scene->ticked.push_back(&blink);
  Frames(30);
  // Only the alpha goes to 0; the white of the layout is kept.
  EXPECT_EQ(n->image->color, (bf::Color{1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(blink.mBlinkCount, 0.0f);
}

TEST_F(WidgetsTest, FlashFadesLinearlyFromFull) {
  bf::Node* n = scene->Root().CreateChild("Flash");
  n->AddImage().color = {1, 1, 0, 0};
  FlashImage flash(n);
  flash.FLASH_TIME = 0.5f;
  scene->ticked.push_back(&flash);
  Frames(2);
  EXPECT_FLOAT_EQ(n->image->color.a, 0.0f);  // nothing before DoFlash
  flash.DoFlash();
  // Each step is a quarter of the 0.5 s flash. The first value is 0.75 and not 1 because the frame
  // that follows DoFlash already takes time off.
  for (float a : {0.75f, 0.5f, 0.25f, 0.0f}) {
    Frames(1, 0.125f);
    EXPECT_NEAR(n->image->color.a, a, 1e-6f);
  }
  // Over: the image is left alone again.
  n->image->color.a = 0.3f;
  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(n->image->color.a, 0.3f);
  // The blue set at the start is unchanged, so the flash has written nothing but alpha.
  EXPECT_EQ(n->image->color.b, 0.0f);
}

TEST_F(WidgetsTest, FlashWithoutAFlashTimeShowsNoFlash) {
  // Zero and a negative time both mean no flash. Dividing by zero could give NaN, which the exact
  // comparison with 0 would catch.
  for (float flashTime : {0.0f, -1.0f}) {
    bf::Node* n = scene->Root().CreateChild("Flash");
    n->AddImage().color = {1, 1, 1, 0};
    FlashImage flash(n);
    flash.FLASH_TIME = flashTime;
    scene->ticked = {&flash};
    flash.DoFlash();
    Frames(5);
    EXPECT_EQ(n->image->color.a, 0.0f) << "flash time " << flashTime;  // also not NaN
    // The flash object ends with this round of the loop, so the scene must let go of its pointer
    // before another frame runs.
    scene->ticked.clear();
    scene->Root().RemoveChild(n);
  }
}

// ---------------------------------------------------------------------------------------------
// InitEngText, InitLangSwitch

TEST_F(WidgetsTest, LanguageHelpersPickTheVersionOfTheGamesLanguageWhenFirstShown) {
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    // Set before the widgets are made, as the language is looked up when they are first shown.
    Global::Instance().SetEnglishFlg(eng);
    bf::Node* panel = scene->Root().CreateChild("Panel");
    // The flag sits on the parent, so the label's widget must respect a hidden ancestor and not
    // just its own node.
    panel->active = false;  // not shown yet: nothing happens
    bf::Node* label = panel->CreateChild("Title");
    label->AddText("ｾｰﾌﾞ");
    bf::Node* objEng = panel->CreateChild("Eng");
    bf::Node* objJpn = panel->CreateChild("Jpn");
    InitEngText engText(label, "SAVE");
    InitLangSwitch langSwitch(panel, objEng, objJpn);
    scene->ticked = {&engText, &langSwitch};
    Frames(1);
    EXPECT_EQ(label->text->text, "ｾｰﾌﾞ");
    // Before the first showing both versions are still active, just as they were laid out.
    EXPECT_TRUE(objEng->active && objJpn->active);

    panel->active = true;
    Frames(1);
    // The Japanese text is the one in the layout. English replaces it, while in Japanese the
    // widget leaves it as it is.
    EXPECT_EQ(label->text->text, eng ? "SAVE" : "ｾｰﾌﾞ");
    EXPECT_EQ(objEng->active, eng);
    EXPECT_EQ(objJpn->active, !eng);
    scene->ticked.clear();
    scene->Root().RemoveChild(panel);
  }
}

// ---------------------------------------------------------------------------------------------
// MyGameobjectUtil, MyImageUtil

struct Look {
  bf::Vec2 pos;
  float rot;
  bf::Vec2 scale;
  bf::Vec2 imgSize;
  // A touch size of 0 means that the area takes its size from the image.
  bf::Vec2 touchSize;
  bf::Color color;
};

TEST(ObjectSettersTest, EachSetterChangesOnlyTheComponentsItNames) {
  // The start values differ from what the setters write, so a setter that does nothing is noticed.
  // Each case names the complete expected look, so a setter that changes too much is noticed as
  // well.
  const Look start{{1, 2}, 30, {3, 4}, {10, 6}, {0, 0}, {0.9f, 0.8f, 0.7f, 1.0f}};
  struct Case {
    const char* name;
    std::function<void(bf::Node*)> act;
    Look want;
  };
  const bf::Color c0 = start.color;
  const Case cases[] = {
      {"SetLocalPosition", [](bf::Node* n) { MyGameobjectUtil::SetLocalPosition(n, 5, 6, 7); },
       {{5, 6}, 30, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalPositionXY", [](bf::Node* n) { MyGameobjectUtil::SetLocalPositionXY(n, 5, 6); },
       {{5, 6}, 30, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalPositionX", [](bf::Node* n) { MyGameobjectUtil::SetLocalPositionX(n, 5); },
       {{5, 2}, 30, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalPositionY", [](bf::Node* n) { MyGameobjectUtil::SetLocalPositionY(n, 6); },
       {{1, 6}, 30, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalPositionZ", [](bf::Node* n) { MyGameobjectUtil::SetLocalPositionZ(n, 7); }, start},
      {"SetLocalEuler", [](bf::Node* n) { MyGameobjectUtil::SetLocalEuler(n, 10, 20, 45); },
       {{1, 2}, 45, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalEulerX", [](bf::Node* n) { MyGameobjectUtil::SetLocalEulerX(n, 180); }, start},
      {"SetLocalEulerY", [](bf::Node* n) { MyGameobjectUtil::SetLocalEulerY(n, 180); }, start},
      {"SetLocalEulerZ", [](bf::Node* n) { MyGameobjectUtil::SetLocalEulerZ(n, -90); },
       {{1, 2}, -90, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"AddLocalEulerZ past a turn", [](bf::Node* n) { MyGameobjectUtil::AddLocalEulerZ(n, 350); },
       {{1, 2}, 20, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"AddLocalEulerZ below 0", [](bf::Node* n) { MyGameobjectUtil::AddLocalEulerZ(n, -60); },
       {{1, 2}, 330, {3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalScale", [](bf::Node* n) { MyGameobjectUtil::SetLocalScale(n, 2, 5, 9); },
       {{1, 2}, 30, {2, 5}, {10, 6}, {0, 0}, c0}},
      {"SetLocalScaleXY", [](bf::Node* n) { MyGameobjectUtil::SetLocalScaleXY(n, 2, 5); },
       {{1, 2}, 30, {2, 5}, {10, 6}, {0, 0}, c0}},
      {"SetLocalScaleX", [](bf::Node* n) { MyGameobjectUtil::SetLocalScaleX(n, -3); },
       {{1, 2}, 30, {-3, 4}, {10, 6}, {0, 0}, c0}},
      {"SetLocalScaleY", [](bf::Node* n) { MyGameobjectUtil::SetLocalScaleY(n, 0); },
       {{1, 2}, 30, {3, 0}, {10, 6}, {0, 0}, c0}},
      // The touch area follows the image (size 0) and keeps doing so.
      {"SetSizeXY", [](bf::Node* n) { MyGameobjectUtil::SetSizeXY(n, 20, 8); },
       {{1, 2}, 30, {3, 4}, {20, 8}, {0, 0}, c0}},
      {"SetSizeX", [](bf::Node* n) { MyGameobjectUtil::SetSizeX(n, 20); },
       {{1, 2}, 30, {3, 4}, {20, 6}, {0, 0}, c0}},
      {"SetSizeY", [](bf::Node* n) { MyGameobjectUtil::SetSizeY(n, 8); },
       {{1, 2}, 30, {3, 4}, {10, 8}, {0, 0}, c0}},
      {"SetColor", [](bf::Node* n) { MyImageUtil::SetColor(n, 0.1f, 0.2f, 0.3f, 0.4f); },
       {{1, 2}, 30, {3, 4}, {10, 6}, {0, 0}, {0.1f, 0.2f, 0.3f, 0.4f}}},
      {"SetOpacity", [](bf::Node* n) { MyImageUtil::SetOpacity(n, 0.5f); },
       {{1, 2}, 30, {3, 4}, {10, 6}, {0, 0}, {0.9f, 0.8f, 0.7f, 0.5f}}},
  };
  // Each case gets a new node, so no result depends on the case before it. Setters for z, and for
  // turns about x and y, must leave this flat node as it was. Adding to the angle wraps it, 30 +
  // 350 = 380 to 20 and 30 - 60 = -30 to 330, but setting it stores -90 unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bf::Node n("n");
    n.position = start.pos;
    n.rotation = start.rot;
    n.scale = start.scale;
    n.AddImage().size = start.imgSize;
    n.image->color = start.color;
    // Left at its default size, so the touchSize check shows whether a size setter wrongly fixes
    // an area that should follow the image.
    n.AddTouch();
    c.act(&n);
    EXPECT_EQ(n.position, c.want.pos);
    EXPECT_FLOAT_EQ(n.rotation, c.want.rot);
    EXPECT_EQ(n.scale, c.want.scale);
    EXPECT_EQ(n.image->size, c.want.imgSize);
    EXPECT_EQ(n.touch->size, c.want.touchSize);
    EXPECT_EQ(n.image->color, c.want.color);
  }
}

TEST(ObjectSettersTest, SizeSettersActOnWhateverRectangleTheObjectHas) {
  // Only a touch area.
  bf::Node touchOnly("t");
  touchOnly.AddTouch().size = {12, 6};
  // Without an image the touch area is the rectangle. Its height of 6 is read back and kept.
  MyGameobjectUtil::SetSizeX(&touchOnly, 30);
  EXPECT_EQ(touchOnly.touch->size, (bf::Vec2{30, 6}));

  // An image and a touch area of its own size: both get the new size.
  bf::Node both("b");
  both.AddImage().size = {10, 6};
  both.AddTouch().size = {14, 14};
  // Only the height is given, yet the image's width also changes, from 10 to 14. The missing side
  // comes from the touch area, and the finished size is written to both.
  MyGameobjectUtil::SetSizeY(&both, 9);
  EXPECT_EQ(both.image->size, (bf::Vec2{14, 9}));
  EXPECT_EQ(both.touch->size, (bf::Vec2{14, 9}));

  // Neither: left alone, no components made. A null object is fine too.
  bf::Node plain("p");
  // A text makes no rectangle, so this node still has nothing to resize or tint.
  plain.AddText("x");
  MyGameobjectUtil::SetSizeXY(&plain, 5, 5);
  MyImageUtil::SetOpacity(&plain, 0.5f);
  EXPECT_EQ(plain.image, nullptr);
  EXPECT_EQ(plain.touch, nullptr);
  MyGameobjectUtil::SetSizeXY(nullptr, 1, 1);
  MyGameobjectUtil::AddLocalEulerZ(nullptr, 1);
  MyImageUtil::SetColor(static_cast<bf::Node*>(nullptr), 1, 1, 1, 1);
}

TEST(ObjectSettersTest, ContinuousSpinStaysWithinOneTurn) {
  bf::Node n("spin");
  for (int i = 0; i < 100000; ++i) MyGameobjectUtil::AddLocalEulerZ(&n, 7.5f);
  EXPECT_GE(n.rotation, 0.0f);
  EXPECT_LT(n.rotation, 360.0f);
  // 48 steps of 7.5 make a turn, so 100000 steps are 2083 turns and 16 steps, which is 120
  // degrees. The angle is wrapped on each call, so it stays small and the sum does not lose
  // precision.
  EXPECT_NEAR(n.rotation, std::fmod(100000 * 7.5, 360.0), 0.01);
}

// ---------------------------------------------------------------------------------------------
// MyCompareUtil

TEST(MyCompareUtilTest, ComparisonsHaveTheRightSignEvenAtTheExtremes) {
  constexpr int64_t kMinL = std::numeric_limits<int64_t>::min(), kMaxL = std::numeric_limits<int64_t>::max();
  struct LongCase {
    int64_t a, b;
    int32_t asc;
  };
  // The long comparison returns just -1, 0 or 1. Subtracting would overflow for the extreme pairs,
  // and the last pair lies beyond the range of 32 bits.
  for (const LongCase& c : {LongCase{kMinL, 1, -1}, LongCase{1, kMinL, 1}, LongCase{kMaxL, -1, 1},
                            LongCase{kMinL, kMaxL, -1}, LongCase{kMaxL, kMaxL, 0}, LongCase{0, 0, 0},
                            LongCase{4000000000LL, 3999999999LL, 1}}) {
    EXPECT_EQ(MyCompareUtil::CompLongAsc(c.a, c.b), c.asc) << c.a << " vs " << c.b;
    EXPECT_EQ(MyCompareUtil::CompLongDesc(c.a, c.b), -c.asc) << c.a << " vs " << c.b;
  }

  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  struct IntCase {
    int32_t a, b, asc;
  };
  // The int comparison returns the difference itself, 7 - 3 = 4, held within the 32-bit range:
  // kMin - 1 stays kMin and kMax + 1 stays kMax.
  for (const IntCase& c : {IntCase{7, 3, 4}, IntCase{3, 7, -4}, IntCase{999999999, -999999999, 1999999998},
                           IntCase{kMin, 1, kMin}, IntCase{kMax, -1, kMax}, IntCase{kMin, kMax, kMin},
                           IntCase{kMin, kMin, 0}}) {
    EXPECT_EQ(MyCompareUtil::CompIntAsc(c.a, c.b), c.asc) << c.a << " vs " << c.b;
    // Desc is b - a, clamped the same way (so -kMin stays representable as kMax).
    const int32_t desc = MyCompareUtil::CompIntDesc(c.a, c.b);
    // Compares signs and not values, because -kMin does not fit in 32 bits. Both sides reduce to
    // -1, 0 or 1, with the ascending sign turned round.
    EXPECT_EQ((desc > 0) - (desc < 0), (c.asc < 0) - (c.asc > 0)) << c.a << " vs " << c.b;
  }
  std::vector<int32_t> v{5, kMax, -1, kMin, 0, 1, kMin + 1};
  // std::sort needs a consistent order. With both extremes in the list, a difference that wrapped
  // round would put them on the wrong side.
  std::sort(v.begin(), v.end(), [](int32_t a, int32_t b) { return MyCompareUtil::CompIntAsc(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<int32_t>{kMin, kMin + 1, -1, 0, 1, 5, kMax}));
}

TEST(MyCompareUtilTest, TextsSortByCodePointWhateverTheLocale) {
  struct StrCase {
    const char* a;
    const char* b;
    int32_t asc;
  };
  // The order of UTF-8 bytes is the order of the code points as long as bytes compare unsigned.
  // "é" starts with 0xC3, which as a signed char would be negative and come before "z".
  for (const StrCase& c : {StrCase{"a", "b", -1}, StrCase{"", "a", -1}, StrCase{"ab", "a", 1},
                           StrCase{"B", "a", -1},      // upper case before lower case
                           StrCase{"z", "é", -1},      // bytes compare unsigned: U+00E9 after "z"
                           StrCase{"Z", "ｱ", -1},      // half-width katakana after ASCII
                           StrCase{"ｱ", "ア", 1},      // U+FF71 after U+30A2
                           StrCase{"SLIME", "SLIME", 0}}) {
    EXPECT_EQ(MyCompareUtil::CompStrAsc(c.a, c.b), c.asc) << c.a << " vs " << c.b;
    EXPECT_EQ(MyCompareUtil::CompStrDesc(c.a, c.b), -c.asc) << c.a << " vs " << c.b;
  }
}

// ---------------------------------------------------------------------------------------------
// MyGameUtil

struct PhoneDevice : bf::FakeDevice {
  // Tests change these two fields between calls, so one device can stand for a phone that answers
  // and for one whose query throws.
  int level = 0;
  bool fail = false;
  int ApiLevel() override {
    if (fail) throw std::runtime_error("java.lang.ClassNotFoundException: android.os.Build$VERSION");
    return level;
  }
};

TEST(MyGameUtilTest, ApiLevelComesFromTheDeviceAndIsZeroWhenItCannotBeRead) {
  // With no device set there is nothing to ask, and the answer is 0.
  bf::Device::Set(nullptr);
  EXPECT_EQ(MyGameUtil::GetApiLevel(), 0);  // the desktop

  PhoneDevice phone;
  bf::Device::Set(&phone);
  phone.level = 33;
  EXPECT_EQ(MyGameUtil::GetApiLevel(), 33);

  phone.fail = true;
  // The failure below is expected, so its message is kept off the console. The capture still
  // receives it, which the check on the text relies on.
  bf::Log::SetStderr(false);
  bf::LogCapture log;
  // The exception must not get out of GetApiLevel. The caller sees 0, the same as without a
  // device, and the log keeps the reason.
  EXPECT_EQ(MyGameUtil::GetApiLevel(), 0);
  EXPECT_TRUE(log.Contains("java.lang.ClassNotFoundException: android.os.Build$VERSION"));
  bf::Log::SetStderr(true);
  // The device is a global pointer and the phone is a local, so it must be taken out before the
  // test returns.
  bf::Device::Set(nullptr);
}

}  // namespace
