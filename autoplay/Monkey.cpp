#include "autoplay/Monkey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "flow/GameScenes.h"
#include "save/Global.h"

namespace {
constexpr float kHalfW = bf::Engine::kCanvasWidth * 0.5f;
constexpr float kHalfH = bf::Engine::kCanvasHeight * 0.5f;
// Where a thumb rests on the input panel: the left and the right half.
constexpr bf::Vec2 kThumbs[] = {{-60, -100}, {60, -100}};
constexpr bf::Key kDirections[] = {bf::Key::Left, bf::Key::Right, bf::Key::Up, bf::Key::Down};
constexpr bf::Key kOtherKeys[] = {bf::Key::Confirm, bf::Key::Tab, bf::Key::PageUp, bf::Key::PageDown};

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}
uint64_t MixFloat(uint64_t h, float f) {
  // Whole hundredths: a node that really moves shows, rounding noise does not.
  return Mix(h, static_cast<uint64_t>(static_cast<int64_t>(std::lround(f * 100.0f))));
}
uint64_t MixString(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = Mix(h, c);
  return Mix(h, s.size());
}

void HashNode(const bf::Node& n, uint64_t& h) {
  if (!n.active) return;
  h = MixString(h, n.name);
  const bf::Vec2 p = n.WorldPosition();
  h = MixFloat(MixFloat(h, p.x), p.y);
  h = MixFloat(MixFloat(MixFloat(h, n.scale.x), n.scale.y), n.rotation);
  h = MixFloat(h, n.alpha);
  if (n.image) {
    h = Mix(h, static_cast<uint64_t>(n.image->picture.index));
    h = Mix(h, reinterpret_cast<uintptr_t>(n.image->picture.sheet));
    h = MixFloat(MixFloat(h, n.image->color.a), n.image->fillAmount);
    h = Mix(h, n.image->enabled);
  }
  if (n.text) h = Mix(MixString(h, n.text->text), n.text->enabled);
  if (n.scroll) h = MixFloat(h, n.scroll->offset);
  h = Mix(h, n.Children().size());
  for (const auto& c : n.Children()) HashNode(*c, h);
}

bool Touchable(const bf::Node& n) {
  if (!n.touch || !n.touch->raycast || !n.touch->interactable || !n.ActiveInHierarchy()) return false;
  const bf::Vec2 p = n.WorldPosition();
  return p.x > -kHalfW && p.x < kHalfW && p.y > -kHalfH && p.y < kHalfH;
}

bool IsLanguageButton(const bf::Node& n) {
  std::string up;
  for (char c : n.name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return up.find("LANG") != std::string::npos;
}
}  // namespace

Monkey::Monkey(bf::Engine& engine, bf::HeadlessRunner& runner, uint32_t seed)
    : mEngine(engine), mRunner(runner), mState(seed * 2654435761u + 0x6d2b79f5u) {
  mTargets.reserve(256);
}

uint32_t Monkey::Next() {
  // A small generator of the monkey's own (xorshift), so its choices never draw from the
  // game's random source and a seed repeats on every platform.
  uint32_t x = mState ? mState : 0x1234567u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  mState = x;
  return x;
}

int32_t Monkey::Range(int32_t lo, int32_t hi) {
  return hi <= lo ? lo : lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo));
}

bf::Vec2 Monkey::RandomPoint() {
  return {static_cast<float>(Range(-90, 90)), static_cast<float>(Range(-160, 160))};
}

bf::Vec2 Monkey::AnyPoint() {
  if (Range(0, 100) >= 10) return RandomPoint();
  return {static_cast<float>(Range(-110, 110)), static_cast<float>(Range(-180, 180))};
}

void Monkey::CollectTargets(bf::Node& n, bool languageOnly) {
  if (!n.active) return;
  if (Touchable(n) && (!languageOnly || IsLanguageButton(n))) mTargets.push_back(&n);
  for (const auto& c : n.Children()) CollectTargets(*c, languageOnly);
}

bool Monkey::TapTarget() {
  // A tap on something that shows it can be touched (a language button now and then).
  mTargets.clear();
  const bool language = Range(0, 100) < 8;
  CollectTargets(mEngine.PersistentRoot(), language);
  if (mEngine.CurrentScene()) CollectTargets(mEngine.CurrentScene()->Root(), language);
  if (mTargets.empty() && language) {
    CollectTargets(mEngine.PersistentRoot(), false);
    if (mEngine.CurrentScene()) CollectTargets(mEngine.CurrentScene()->Root(), false);
  }
  if (mTargets.empty()) return false;
  bf::Node* n = mTargets[static_cast<size_t>(Range(0, static_cast<int32_t>(mTargets.size())))];
  if (IsLanguageButton(*n)) ++mReport.languageTaps;
  mRunner.Tap(n->WorldPosition());
  ++mReport.targetTaps;
  if (Range(0, 100) < 15) {
    mRepeatAt = n->WorldPosition();
    mRepeatIn = Range(2, 8);
  }
  return true;
}

void Monkey::Act() {
  const std::string scene = mEngine.CurrentSceneName();
  // On the title and the job board the back key leaves the game: a player who wants to play on
  // does not press it there.
  const bool backLeaves = scene == "TitleScene" || scene == "JobSelectScene";
  const int32_t roll = Range(0, 100);
  if (roll < 45 || (roll < 50 && scene != "MainScene")) {
    if (!TapTarget()) {
      mRunner.Tap(AnyPoint());
      ++mReport.taps;
    }
  } else if (roll < 54) {
    mRunner.Tap(AnyPoint());
    ++mReport.taps;
  } else if (roll < 57) {
    switch (Range(0, 3)) {
      case 0:
        // A turn of the wheel over any point.
        mRunner.Wheel(RandomPoint(), static_cast<float>(Range(-3, 4)));
        ++mReport.wheels;
        break;
      case 1:
        // A button and the back key in the same frame.
        if (!backLeaves && TapTarget()) {
          mRunner.PressKey(bf::Key::Back);
          ++mReport.combos;
        }
        break;
      default:
        // A palm on the screen: several fingers down at once, up together a little later.
        if (mCrowdUpIn == 0 && mDragFrames == 0 && !mHoldTouch) {
          for (int f = 0; f < 5; ++f) {
            mCrowdAt[f] = AnyPoint();
            mRunner.TouchDown(mCrowdAt[f], 2 + f);
          }
          mCrowdUpIn = Range(1, 30);
          ++mReport.crowds;
        }
    }
  } else if (roll < 67) {
    // A drag: down, a few moves, up.
    mDragAt = RandomPoint();
    const bf::Vec2 to = RandomPoint();
    mDragFrames = Range(4, 40);
    mDragStep = {(to.x - mDragAt.x) / mDragFrames, (to.y - mDragAt.y) / mDragFrames};
    mRunner.TouchDown(mDragAt);
    ++mReport.drags;
  } else if (roll < 82) {
    // A held direction: a key, or the thumb on one half of the input panel.
    mHoldFrames = Range(10, 600);
    if (Range(0, 2) == 0) {
      mHeld = kDirections[Range(0, 4)];
      mEngine.SetKeyHeld(mHeld, true);
      mHoldKey = true;
    } else {
      mHeldAt = kThumbs[Range(0, 2)];
      mRunner.TouchDown(mHeldAt);
      mHoldTouch = true;
    }
    ++mReport.holds;
  } else if (roll < 90) {
    if (!backLeaves) {
      mRunner.PressKey(bf::Key::Back);
      ++mReport.backKeys;
    }
  } else if (roll < 96) {
    mRunner.PressKey(kOtherKeys[Range(0, 4)]);
    ++mReport.keys;
  } else {
    // To the background and back after a while.
    mRunner.Pause();
    mPauseFrames = Range(1, 180);
    ++mReport.pauses;
  }
  mWait = Range(2, 40);
}

void Monkey::Observe() {
  const std::string scene = mEngine.CurrentSceneName();
  const double now = mRunner.Now();
  if (scene != mScene) {
    if (!mScene.empty()) ++mReport.sceneChanges;
    mScene = scene;
    mLastChange = now;
    mLastMenu = nullptr;
    mLastHelp = false;
    if (std::find(mReport.scenes.begin(), mReport.scenes.end(), scene) == mReport.scenes.end())
      mReport.scenes.push_back(scene);
  }
  if (auto* main = dynamic_cast<MainScene*>(mEngine.CurrentScene())) {
    const void* menu = main->mMenus.mCurrentTopMenu;
    if (menu && menu != mLastMenu) ++mReport.menusOpened;
    mLastMenu = menu;
    const bool help = main->mHelpWindow.IsOpenHelpWindow();
    if (help && !mLastHelp) ++mReport.menusOpened;
    mLastHelp = help;
  }
  if (const PlayerSaveData* player = Global::Instance().GetPlayerSD())
    mReport.deepestFloor = std::max(mReport.deepestFloor, player->mCurrentFloor);
  // The screen is looked at twice a second for anything that moved or changed.
  if (mReport.frames % 30 == 0) {
    uint64_t h = 0;
    HashNode(mEngine.PersistentRoot(), h);
    if (mEngine.CurrentScene()) HashNode(mEngine.CurrentScene()->Root(), h);
    if (h != mLastHash) {
      mLastHash = h;
      mLastChange = now;
    }
  }
  if (now - mLastChange >= kStuckSeconds) {
    mReport.stuck = true;
    mReport.stuckAt = now;
    mReport.stuckScene = scene;
  }
}

const Monkey::Report& Monkey::Run(double minutes) {
  const long frames = static_cast<long>(minutes * 60.0 * 60.0 + 0.5);
  Observe();  // the scene the run starts on
  for (long i = 0; i < frames; ++i) {
    if (mRunner.QuitRequested()) {
      mReport.quit = true;
      break;
    }
    // Fingers of their own: the same button again a moment after, a second finger tapping
    // while the first drags or holds.
    if (mRepeatIn > 0 && --mRepeatIn == 0 && mPauseFrames == 0 && mDragFrames == 0 && !mHoldTouch) {
      mRunner.Tap(mRepeatAt);
      ++mReport.repeats;
    }
    if (mCrowdUpIn > 0 && --mCrowdUpIn == 0)
      for (int f = 0; f < 5; ++f) mRunner.TouchUp(mCrowdAt[f], 2 + f);
    if (mSecondUpIn > 0) {
      if (--mSecondUpIn == 0) mRunner.TouchUp(mSecondAt, 1);
    } else if ((mDragFrames > 0 || mHoldTouch) && Range(0, 100) < 1) {
      mSecondAt = RandomPoint();
      mRunner.TouchDown(mSecondAt, 1);
      mSecondUpIn = Range(1, 20);
      ++mReport.secondFinger;
    }
    if (mPauseFrames > 0) {
      if (--mPauseFrames == 0) mRunner.Resume();
    } else if (mDragFrames > 0) {
      mDragAt = {mDragAt.x + mDragStep.x, mDragAt.y + mDragStep.y};
      if (--mDragFrames == 0) mRunner.TouchUp(mDragAt);
      else mRunner.TouchMove(mDragAt);
    } else if (mHoldFrames > 0) {
      if (--mHoldFrames == 0) {
        if (mHoldKey) mEngine.SetKeyHeld(mHeld, false);
        if (mHoldTouch) mRunner.TouchUp(mHeldAt);
        mHoldKey = mHoldTouch = false;
      }
    } else if (mWait > 0) {
      --mWait;
    } else {
      Act();
    }
    mRunner.Step();
    ++mReport.frames;
    Observe();
    if (mReport.stuck) break;
  }
  // Nothing stays held or in the background when the run ends.
  if (mHoldKey) mEngine.SetKeyHeld(mHeld, false);
  if (mHoldTouch) mRunner.TouchUp(mHeldAt);
  if (mDragFrames > 0) mRunner.TouchUp(mDragAt);
  if (mPauseFrames > 0) mRunner.Resume();
  if (mSecondUpIn > 0) mRunner.TouchUp(mSecondAt, 1);
  if (mCrowdUpIn > 0)
    for (int f = 0; f < 5; ++f) mRunner.TouchUp(mCrowdAt[f], 2 + f);
  mSecondUpIn = mRepeatIn = mCrowdUpIn = 0;
  mHoldKey = mHoldTouch = false;
  mDragFrames = mPauseFrames = 0;
  return mReport;
}

std::string Monkey::ToJson(double wallSeconds) const {
  std::ostringstream o;
  o << "{\"monkey\":{\"scenes\":[";
  for (size_t i = 0; i < mReport.scenes.size(); ++i) o << (i ? "," : "") << "\"" << mReport.scenes[i] << "\"";
  o << "],\"sceneChanges\":" << mReport.sceneChanges << ",\"menusOpened\":" << mReport.menusOpened
    << ",\"deepestFloor\":" << mReport.deepestFloor << ",\"inputs\":{\"targetTaps\":" << mReport.targetTaps
    << ",\"taps\":" << mReport.taps << ",\"drags\":" << mReport.drags << ",\"holds\":" << mReport.holds
    << ",\"backKeys\":" << mReport.backKeys << ",\"keys\":" << mReport.keys << ",\"pauses\":" << mReport.pauses
    << ",\"languageTaps\":" << mReport.languageTaps << ",\"repeats\":" << mReport.repeats
    << ",\"secondFinger\":" << mReport.secondFinger << ",\"wheels\":" << mReport.wheels
    << ",\"combos\":" << mReport.combos << ",\"crowds\":" << mReport.crowds << "},\"frames\":" << mReport.frames
    << ",\"seconds\":" << mRunner.Now() << ",\"scene\":\"" << mEngine.CurrentSceneName() << "\""
    << ",\"quit\":" << (mReport.quit ? "true" : "false") << ",\"stuck\":" << (mReport.stuck ? "true" : "false");
  if (mReport.stuck) o << ",\"stuckAt\":" << mReport.stuckAt << ",\"stuckScene\":\"" << mReport.stuckScene << "\"";
  o << "}";
  if (wallSeconds >= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", wallSeconds);
    o << ",\"wallSeconds\":" << buf;
  }
  o << "}";
  return o.str();
}
