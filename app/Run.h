#pragma once
// Setting up and running the game, shared by the window and the headless runs.
#include <string>

#include "app/Options.h"
#include "engine/Device.h"
#include "engine/Engine.h"

// Data folder (created), log file, language and asset folder; installs `device`. Takes the
// data folder's lock: when another copy of the game holds it, this one plays without saving
// (its saves stay in memory, the folder is left as it is) and says so on stderr.
bool PrepareRun(const Options& opt, bf::Device& device);
// False when another copy of the game had the data folder: this run saves nothing to the disk.
bool SavingToDisk();
// Lets go of the data folder's lock and of the in-memory saves of a run that could not save.
void ReleaseDataFolder();
// The line a copy that cannot save shows to the player, in the game's language.
std::string NotSavingNotice(bool english);
// A job by English name ("KNIGHT", case and blanks ignored) or number; 0 when there is none.
int JobFromName(const std::string& job);
// Registers the scenes, prepares a new or continued run when asked, and loads the first scene.
bool StartGame(const Options& opt, bf::Engine& engine);
// The app is closing: treated like going to the background, so pending progress is saved.
void FinishRun(bf::Engine& engine);
// --headless: runs the scenes with the fixed clock and prints one JSON summary line.
int RunHeadless(const Options& opt);
// --autoplay: the automatic player plays `minutes` of game time; prints its JSON report.
int RunAutoplay(bf::Engine& engine, bf::FakeDevice& device, double minutes);
// --monkey: random input for `minutes` of game time; prints its summary, non-zero when stuck.
int RunMonkey(bf::Engine& engine, bf::FakeDevice& device, double minutes, long seed);
// The local time a run seeded with `seed` pretends it is after `runSeconds` of game time.
bf::DateTime SeededClock(long seed, double runSeconds);
// --dump-save FILE.
int DumpSave(const std::string& path);
