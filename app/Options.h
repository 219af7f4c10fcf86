#pragma once
// The command line of the game.
#include <optional>
#include <string>

struct Options {
  std::string dataDir;
  std::string lang;  // "", "en" or "ja"
  int windowW = 0, windowH = 0;
  bool fullscreen = false;
  bool headless = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string script;
  std::string audioOut;
  std::string assets;
  std::string dumpSave;
  // --export-saves FILE / --import-saves FILE: the saves' zip archive (app/SaveArchive.h).
  std::string exportSaves;
  std::string importSaves;
  std::string newGameJob;
  // --new-game without a job, or with "choose": the job-select board picks it.
  bool newGameChoose = false;
  int slot = 0;
  bool slotGiven = false;
  int continueSlot = -1;
  // A measuring run: a strong hero of the first job fights on cave floor N (0: none).
  int fightFloor = 0;
  // Headless: play this many in-game minutes with the automatic player and print its report.
  std::optional<double> autoplayMinutes;
  // Headless: a careless player plays this many in-game minutes on any scene and prints a
  // summary; a screen the game cannot leave ends the run with a failure.
  std::optional<double> monkeyMinutes;
  // Headless: fixes the random source, so a run (scripted or automatic) replays exactly.
  std::optional<long> seed;
  // Headless: draw every frame, not only those a screenshot is taken of.
  bool drawEveryFrame = false;
  bool help = false;
  bool version = false;
};

// Parses argv; on a bad command line returns false with a message for the player.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();
