/*
 * Drives the engine in fixed frames, with input from a timed script or from direct calls.
 * ParseScript turns text into events sorted by time, SetScript stores them, and each Step applies
 * those that are due before it runs one frame. Tap and PressKey send the press at once and put the
 * release in a pending list. After a frame has run, that list moves to the seen list, which the
 * next Step plays back first. A scripted quit ends the run without another frame.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/Log.h"

namespace bf {
namespace {
// Names must match exactly, in lower case; "back" and "escape" give the same key. An unknown name
// leaves k untouched.
bool KeyFromName(const std::string& s, Key& k) {
  static const std::pair<const char*, Key> names[] = {{"back", Key::Back},   {"escape", Key::Back},
                                                      {"left", Key::Left},   {"right", Key::Right},
                                                      {"up", Key::Up},       {"down", Key::Down},
                                                      {"confirm", Key::Confirm}, {"tab", Key::Tab},
                                                      {"pageup", Key::PageUp}, {"pagedown", Key::PageDown}};
  for (auto& [n, key] : names)
    if (s == n) {
      k = key;
      return true;
    }
  return false;
}
}  // namespace

// Adds to what `out` already holds and sorts the whole list at the end. On a bad line it returns
// at once, with the events read so far left in `out`, unsorted.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    size_t hash = line.find('#');
    // The cut comes before any parsing, so a '#' inside a file name or a text command also ends
    // the line.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string timeStr, cmd;
    // Blank and comment-only lines are skipped but still counted, so error messages name the right
    // line.
    if (!(ls >> timeStr)) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    ScriptEvent e;
    e.line = lineNo;
    // std::stod throws when the word does not start with a number or the number is out of range.
    try {
      size_t used = 0;
      e.time = std::stod(timeStr, &used);
      // "1.5x" is refused because only 3 of its 4 characters were used. The negated comparison
      // also catches NaN, and the upper limit catches infinity.
      if (used != timeStr.size() || !(e.time >= 0) || e.time > 1e7) return fail("bad time \"" + timeStr + "\"");
    } catch (...) {
      return fail("bad time \"" + timeStr + "\"");
    }
    if (!(ls >> cmd)) return fail("missing command");
    auto readXY = [&]() {
      float x, y;
      if (!(ls >> x >> y)) return false;
      e.position = {x, y};
      return true;
    };
    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
      e.kind = cmd == "tap" ? ScriptEvent::Kind::Tap : cmd == "down" ? ScriptEvent::Kind::Down
               : cmd == "move" ? ScriptEvent::Kind::Move : ScriptEvent::Kind::Up;
      if (!readXY()) return fail(cmd + " needs X Y");
    } else if (cmd == "wheel") {
      e.kind = ScriptEvent::Kind::Wheel;
      if (!readXY() || !(ls >> e.notches)) return fail("wheel needs X Y NOTCHES");
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
      e.kind = cmd == "key" ? ScriptEvent::Kind::KeyPress : cmd == "keydown" ? ScriptEvent::Kind::KeyDown
                                                                             : ScriptEvent::Kind::KeyUp;
      std::string name;
      if (!(ls >> name) || !KeyFromName(name, e.key)) return fail(cmd + " needs a key name (back, left, right, up, down, confirm, tab, pageup, pagedown)");
    } else if (cmd == "pause") {
      e.kind = ScriptEvent::Kind::Pause;
    } else if (cmd == "resume") {
      e.kind = ScriptEvent::Kind::Resume;
    } else if (cmd == "quit") {
      e.kind = ScriptEvent::Kind::Quit;
    } else if (cmd == "screenshot") {
      e.kind = ScriptEvent::Kind::Screenshot;
      if (!(ls >> e.arg)) return fail("screenshot needs a file name");
      // An optional whole-number enlargement (1 to 8) for looking at the pixels.
      std::string scale;
      if (ls >> scale) {
        char* end = nullptr;
        long n = std::strtol(scale.c_str(), &end, 10);
        // Checking where strtol stopped refuses a scale such as "2x", which would otherwise read
        // as 2.
        if (*end != '\0' || n < 1 || n > 8) return fail("screenshot scale must be 1 to 8");
        e.scale = static_cast<int>(n);
      }
    } else if (cmd == "text") {
      e.kind = ScriptEvent::Kind::Text;
      // Takes the rest of the line with its inner spaces; without any words the text is empty and
      // is not an error.
      std::getline(ls >> std::ws, e.arg);
    } else {
      return fail("unknown command \"" + cmd + "\"");
    }
    std::string extra;
    // "tap 10 20 30" fails here on "30". Text is left out because it has already taken the whole
    // line.
    if (e.kind != ScriptEvent::Kind::Text && ls >> extra) return fail("unexpected \"" + extra + "\" after " + cmd);
    out.push_back(e);
  }
  // The sort is stable, so events with the same time keep their script order, such as a down and
  // an up both at 1.0.
  std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return true;
}

HeadlessRunner::HeadlessRunner(Engine& engine, FakeDevice* device) : mEngine(engine), mDevice(device) {
  // Room for the releases of a few fingers and keys at once: a step makes no list.
  for (auto* ups : {&mPendingUps, &mSeenUps, &mUpsNow}) ups->reserve(8);
  for (auto* keys : {&mPendingKeyUps, &mSeenKeyUps, &mKeyUpsNow}) keys->reserve(8);
}

// Neither the clock nor a quit already requested is reset. Events earlier than the current time
// are all applied at the next Step.
void HeadlessRunner::SetScript(std::vector<ScriptEvent> events) {
  mScript = std::move(events);
  mNext = 0;
}

// The release waits in the pending list, so a whole frame runs with the touch down. It is later
// sent for pointer 0, the default that the press uses too.
void HeadlessRunner::Tap(Vec2 pos) {
  TouchDown(pos);
  mPendingUps.push_back(pos);
}
void HeadlessRunner::TouchDown(Vec2 pos, int pointer) { mEngine.QueueTouch({pointer, TouchPhase::Down, pos}); }
void HeadlessRunner::TouchMove(Vec2 pos, int pointer) { mEngine.QueueTouch({pointer, TouchPhase::Move, pos}); }
void HeadlessRunner::TouchUp(Vec2 pos, int pointer) { mEngine.QueueTouch({pointer, TouchPhase::Up, pos}); }
// Works like Tap: the key stays held until the Step after the frame that saw it.
void HeadlessRunner::PressKey(Key k) {
  mEngine.SetKeyHeld(k, true);
  mPendingKeyUps.push_back(k);
}

void HeadlessRunner::Apply(const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::Kind::Tap: Tap(e.position); break;
    case ScriptEvent::Kind::Down: TouchDown(e.position); break;
    case ScriptEvent::Kind::Move: TouchMove(e.position); break;
    case ScriptEvent::Kind::Up: TouchUp(e.position); break;
    case ScriptEvent::Kind::Wheel: Wheel(e.position, e.notches); break;
    case ScriptEvent::Kind::KeyDown: mEngine.SetKeyHeld(e.key, true); break;
    case ScriptEvent::Kind::KeyUp: mEngine.SetKeyHeld(e.key, false); break;
    case ScriptEvent::Kind::KeyPress: PressKey(e.key); break;
    case ScriptEvent::Kind::Pause: Pause(); break;
    case ScriptEvent::Kind::Resume: Resume(); break;
    case ScriptEvent::Kind::Screenshot: {
      // Relative paths are taken from the working folder, not the data folder.
      std::error_code ec;
      std::filesystem::path where = std::filesystem::absolute(e.arg, ec);
      // If the absolute path cannot be worked out, the path is passed on as it was written.
      mEngine.CaptureScreenshot(ec ? e.arg : where.string(), e.scale);
      break;
    }
    case ScriptEvent::Kind::Text: mEngine.QueueText(e.arg); break;
    case ScriptEvent::Kind::Quit: mQuit = true; break;
  }
}

void HeadlessRunner::Step() {
  // Releases of presses that a frame has already seen; a press made since (before this step,
  // or by the script below) is released after the frame that sees it.
  // (Swapped with lists the runner keeps, so that no step makes a list.)
  mUpsNow.swap(mSeenUps);
  // After the swap this list holds what mUpsNow had, which the last step emptied; clearing it
  // makes sure no release is sent twice.
  mSeenUps.clear();
  mKeyUpsNow.swap(mSeenKeyUps);
  mSeenKeyUps.clear();
  for (Vec2 p : mUpsNow) TouchUp(p);
  for (Key k : mKeyUpsNow) mEngine.SetKeyHeld(k, false);
  mUpsNow.clear();
  mKeyUpsNow.clear();
  // The time counts only frames already run: the first step sees 0, and an event at 0.5 s is
  // applied in the 31st step, after 30 frames.
  double now = Now();
  while (mNext < mScript.size() && mScript[mNext].time <= now + 1e-9) Apply(mScript[mNext++]);
  // Tested after the loop, so other events due in the same step are still applied, even those
  // listed after the quit.
  if (mQuit) {
    // No frame follows the quit: screenshots asked for with it show the screen as it is.
    mEngine.FlushCaptures();
    return;
  }
  ++mFrame;
  // The frame count has already gone up, so the device is given the time at the end of this frame:
  // 1/60 s for the first.
  if (mDevice) mDevice->runSeconds = Now();
  mEngine.Frame(kFrameTime);
  // Must follow Frame: moved any earlier, a release would count as seen before a frame had handled
  // its press.
  mSeenUps.insert(mSeenUps.end(), mPendingUps.begin(), mPendingUps.end());
  mPendingUps.clear();
  mSeenKeyUps.insert(mSeenKeyUps.end(), mPendingKeyUps.begin(), mPendingKeyUps.end());
  mPendingKeyUps.clear();
}

// Stops early on a scripted quit only; a quit from the device is watched by RunUntilQuit.
void HeadlessRunner::RunFrames(int frames) {
  for (int i = 0; i < frames && !mQuit; ++i) Step();
}

void HeadlessRunner::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while 0.03 s is 1.8 and runs 2.
  int frames = static_cast<int>(seconds * 60.0 + 0.5);
  RunFrames(frames);
}

bool HeadlessRunner::QuitRequested() const { return mQuit || (mDevice && mDevice->QuitRequested()); }

void HeadlessRunner::RunUntilQuit(int maxFrames) {
  for (int i = 0; i < maxFrames && !QuitRequested(); ++i) Step();
}

}  // namespace bf
