#pragma once
// The back end without a display: a fixed 1/60 s clock, input from a script or from calls,
// and the engine's framebuffer as the screenshot.
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"

namespace bf {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Tap, Wheel, KeyDown, KeyUp, KeyPress, Pause, Resume, Screenshot, Text, Quit };
  double time = 0;  // seconds from the start of the run
  Kind kind = Kind::Tap;
  Vec2 position;
  Key key = Key::Back;
  std::string arg;
  int scale = 1;  // screenshot enlargement
  float notches = 0;  // wheel turn
  int line = 0;
};

// Parses a script: one event a line, `<seconds> <command> [args]`; '#' starts a comment.
//   tap X Y | down X Y | move X Y | up X Y      (canvas coordinates, origin at the centre, y up)
//   wheel X Y N                                 (N notches, positive away from the user)
//   key NAME | keydown NAME | keyup NAME        (NAME: back, left, right, up, down, confirm, tab,
//                                                pageup, pagedown)
//   pause | resume | screenshot PATH [SCALE] | text WORDS | quit
// Returns false with a message naming the line on a malformed script.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

class HeadlessRunner {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // The runner drives `engine`; `device` (optional) gets its run clock advanced every frame.
  explicit HeadlessRunner(Engine& engine, FakeDevice* device = nullptr);

  void SetScript(std::vector<ScriptEvent> events);
  // Runs one frame: applies the script events that are due, then Engine::Frame(1/60).
  void Step();
  void RunFrames(int frames);
  void RunSeconds(double seconds);
  // Runs until the script's quit (or the device's quit) or `maxFrames`.
  void RunUntilQuit(int maxFrames);
  bool QuitRequested() const;
  double Now() const { return mFrame * static_cast<double>(kFrameTime); }
  int Frames() const { return mFrame; }

  // Direct input for tests (applied at the next Step).
  void Tap(Vec2 pos);  // down now, up on the following frame
  void TouchDown(Vec2 pos, int pointer = 0);
  void TouchMove(Vec2 pos, int pointer = 0);
  void TouchUp(Vec2 pos, int pointer = 0);
  void PressKey(Key k);  // held for one frame
  void Wheel(Vec2 pos, float notches) { mEngine.QueueWheel(pos, notches); }
  void Pause() { mEngine.NotifyPause(true); }
  void Resume() { mEngine.NotifyPause(false); }
  bool Screenshot(const std::string& path) const { return mEngine.SaveFrame(path); }

 private:
  void Apply(const ScriptEvent& e);
  Engine& mEngine;
  FakeDevice* mDevice;
  std::vector<ScriptEvent> mScript;
  size_t mNext = 0;
  int mFrame = 0;
  bool mQuit = false;
  // Releases waiting for a frame to see their press, and releases due at the next step.
  std::vector<Vec2> mPendingUps, mSeenUps;
  std::vector<Key> mPendingKeyUps, mSeenKeyUps;
  // The releases being applied in this step.
  std::vector<Vec2> mUpsNow;
  std::vector<Key> mKeyUpsNow;
};

}  // namespace bf
