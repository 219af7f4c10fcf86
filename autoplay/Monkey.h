#pragma once
// A careless player for robustness runs: random but plausible input on every scene (taps on
// the buttons that show, taps anywhere, drags, held directions, the back key, going to the
// background and back, language switches), through the same input a player has. It reads the
// scene only to find what shows and to notice a screen the game cannot leave; it never
// changes game state.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"

class Monkey {
 public:
  // How long nothing may happen (no scene change, no node moving or changing) before the run
  // counts as stuck, in seconds of game time.
  static constexpr double kStuckSeconds = 300.0;

  Monkey(bf::Engine& engine, bf::HeadlessRunner& runner, uint32_t seed);

  struct Report {
    std::vector<std::string> scenes;  // every scene entered, in the order first seen
    int32_t sceneChanges = 0;
    int32_t menusOpened = 0;      // top menus and help-window pages that came up
    int32_t deepestFloor = 0;     // the deepest floor a hero stood on during the run
    int32_t taps = 0, targetTaps = 0, drags = 0, holds = 0, keys = 0, backKeys = 0, pauses = 0;
    int32_t languageTaps = 0;
  int32_t repeats = 0;       // a button tapped again a moment later (an impatient double tap)
  int32_t secondFinger = 0;  // taps of a second finger while the first is down
  int32_t wheels = 0, combos = 0, crowds = 0;  // wheel turns, tap-and-back, a palm of fingers
    int32_t frames = 0;
    bool quit = false;            // the game was left (the title's back key, a cancelled choice)
    bool stuck = false;
    double stuckAt = 0;           // game seconds when the stuck state was noticed
    std::string stuckScene;
  };

  // Plays `minutes` of game time (or until the game is left or gets stuck).
  const Report& Run(double minutes);
  // The report as one JSON object; wallSeconds < 0 leaves the wall time out.
  std::string ToJson(double wallSeconds) const;

 private:
  uint32_t Next();
  int32_t Range(int32_t lo, int32_t hi);  // lo..hi-1
  bf::Vec2 RandomPoint();
  // Now and then a little off the canvas too, as a finger on the screen's edge lands.
  bf::Vec2 AnyPoint();
  bool TapTarget();
  void Act();
  void Observe();
  uint64_t TreeHash() const;
  void CollectTargets(bf::Node& n, bool languageOnly);

  bf::Engine& mEngine;
  bf::HeadlessRunner& mRunner;
  uint32_t mState;
  Report mReport;
  std::vector<bf::Node*> mTargets;
  // What is going on across frames: a drag, a held key or thumb, a pause.
  int32_t mWait = 0;
  int32_t mDragFrames = 0;
  bf::Vec2 mDragAt, mDragStep;
  int32_t mHoldFrames = 0;
  bool mHoldKey = false, mHoldTouch = false;
  bf::Key mHeld = bf::Key::Left;
  bf::Vec2 mHeldAt;
  int32_t mPauseFrames = 0;
  int32_t mRepeatIn = 0;
  bf::Vec2 mRepeatAt;
  int32_t mSecondUpIn = 0;
  bf::Vec2 mSecondAt;
  int32_t mCrowdUpIn = 0;
  bf::Vec2 mCrowdAt[5];
  // Watching for a stuck screen.
  std::string mScene;
  uint64_t mLastHash = 0;
  double mLastChange = 0;
  const void* mLastMenu = nullptr;
  bool mLastHelp = false;
};
