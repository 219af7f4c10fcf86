#pragma once
// A player for balance work and long tests. It looks at the game as a player looks at the
// screen (reading the scene and the records, never changing them) and acts only through the
// input a player has: taps on the buttons, the thumb on the panel, keys. Every run is therefore
// also a run of the game's real input paths.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JobId.h"
#include "engine/headless/HeadlessRunner.h"

class MainScene;

class AutoPlayer {
 public:
  explicit AutoPlayer(bf::HeadlessRunner& runner) : mRunner(runner) {}

  // What a shop purchase was, for the report.
  enum class Purchase : int { NONE = 0, WEAPON, SHIELD, PARTS, STONE, HERB, POTION, COUNT };

  // Looks at the frame about to run and queues this frame's input.
  void Step(bf::Engine& engine);

  // What the run achieved, sampled once per in-game minute and at the end.
  struct Report {
    std::vector<int32_t> floorByMinute;  // the floor the hero stands on at each minute of play
    int32_t deepestFloor = 0;
    int32_t kills = 0;
    int32_t deaths = 0;
    int32_t level = 0;
    int32_t coinsCarried = 0;
    int64_t coinsDonated = 0;
    int64_t kingsCoin = 0;
    int32_t bossesBeaten = 0;
    int32_t autoWalkPresses = 0;
    int32_t walkOnTaps = 0;
    int32_t pointsSpent = 0;  // status points tapped into the status-point menu
    int32_t purchases[static_cast<int>(Purchase::COUNT)] = {};
    int64_t coinsSpent = 0;
    int32_t taxiRides = 0;
    int32_t adsClosed = 0;  // house ad cards closed
    int32_t jobChanges = 0;
    int32_t endings = 0;         // endings played through to RETURN TO GAME
    int32_t reviewAnswers = 0;   // review questions answered
    std::string job;  // the job played at the end
    // The game stopped moving: for kStuckSeconds of game time nothing a player follows changed
    // (scene, state, floor, purse, the hero's and the monsters' hit points, kills, the ending's
    // page, the window on top).
    bool stuck = false;
    double stuckAt = 0;       // game seconds when that was noticed
    std::string stuckScreen;  // what was on the screen then
  };
  // How long the game may stand still before the run counts as stuck, in seconds of game time.
  static constexpr double kStuckSeconds = 300.0;
  // Starts the report (the king's coins before the run count as not donated).
  void Begin();
  // Samples the run once a minute of game time has passed, and watches for a game that no
  // longer moves (call every frame). True once the run is stuck.
  bool Sample(double seconds);
  const Report& Finish();
  // The report as one JSON object; wallSeconds < 0 leaves the wall time out.
  std::string ToJson(double wallSeconds) const;

 private:
  MainScene* Scene(bf::Engine& engine) const;
  // Spends free status points through the status-point menu (opening it from the menu list
  // when it is not up). True while it is busy with that.
  bool SpendPoints(MainScene& scene);
  // Buys what is worth it at the shelf whose menu is open.
  bool Shop(MainScene& scene);
  void CountPurchase();
  // At the camp: hears the king out to his taxi offer and rides down when that saves time.
  bool TakeTaxi(MainScene& scene);
  // At the camp: takes up the king's job-change offer when a better job is unlocked, and picks
  // it on the help window's job-change page.
  bool ChangeJob(MainScene& scene);
  JobId::ID BetterJob() const;
  // The ending: RETURN TO GAME once the page has run and the button stands.
  bool LeaveEnding(MainScene& scene);
  // The review question over the record page: answered, so that it does not come again.
  bool AnswerReview(MainScene& scene);
  // What a player follows on the screen, as one number; and what the screen shows, in words.
  uint64_t Progress() const;
  std::string Screen() const;
  bf::HeadlessRunner& mRunner;
  Report mReport;
  int64_t mKingsCoinAtStart = 0;
  int32_t mNextMinute = 1;
  int32_t mCooldown = 0;
  bool mTutorialThumbDown = false;
  const void* mLastShelfLooked = nullptr;
  Purchase mPendingPurchase = Purchase::NONE;
  int32_t mCoinsBeforePurchase = 0;
  bool mTaxiAskedThisVisit = false;
  bool mRideChosen = false;
  bool mJobAskedThisVisit = false;
  JobId::ID mWantedJob = JobId::ZERO;
  int mLastState = -1;
  bf::Engine* mEngine = nullptr;
  uint64_t mLastProgress = 0;
  double mLastProgressAt = 0;
};
