#pragma once
// Command-line helpers around the save files, for the game executable:
//   --dump-save FILE            print the record in FILE as JSON
//   --new-game JOB [--slot N]   start a new game in slot N (default 0) as the job board does
//   --continue N                load slot N as the title's continue does
// Each returns the process exit code: 0 on success, non-zero with one line on `err` otherwise.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Prints the record held by the file at `path` as JSON: {"class": ..., "fields": {...}} with
// the members by their names in file order. The class is taken from the file; a file that is
// missing, damaged or holds no save record gives a non-zero result and a reason on `err`.
int DumpSaveFile(const std::string& path, std::ostream& out, std::ostream& err);

// New game in `slot` with job `jobId` (1 to 20): the slot's player record is initialised with
// the job's start values, the hero's status derived from it, and the player and system files
// written. Prints the slot, the job and the file written.
int NewGameFromTool(int32_t jobId, int32_t slot, std::ostream& out, std::ostream& err);

// The busy fight that frame-time measurements play: a new game of the first job in `slot` on
// cave floor `floor` (1 to 99), its hero strong enough to stand the floor's whole row for
// minutes while hitting softly, so the fight goes on. Only the new game is written to the disk;
// the changes are in memory.
int NewFightFromTool(int32_t floor, int32_t slot, std::ostream& out, std::ostream& err);

// Loads the player record of `slot` (main file, else backup), writes the system file (which
// remembers the slot) and prints a short summary. A slot without any player file, or whose
// record holds no chosen job, gives a non-zero result and writes nothing.
int ContinueFromTool(int32_t slot, std::ostream& out, std::ostream& err);

// Runs the command in `args` (arguments after the program name) when it is one of the three
// above. Returns -1 when `args` is not a save-tool command at all.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
