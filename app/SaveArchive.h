#pragma once
// The desktop's side of carrying saves between devices: every save of the game in one zip
// archive (stored entries, written and read with libzip), and the two commands around it:
//   --export-saves FILE   the data folder's saves into FILE
//   --import-saves FILE   FILE's saves in place of the data folder's (see save/SaveBundle.h:
//                         everything is checked first; what is replaced is kept aside)
// Neither starts the game; an import refuses while a game holds the data folder's lock
// (brambleflit.lock, the kernel's flock). The page's archive (engine/web/web_saves.js) is the
// same format.
#include <ostream>
#include <string>
#include <vector>

#include "save/SaveBundle.h"

// Writes `entries` as a zip archive at `path` (through a temporary file beside it, so a failed
// write leaves an older archive of that name whole). False with a reason.
bool WriteSaveArchive(const std::string& path, const std::vector<SaveBundle::Entry>& entries, std::string& why);
// Reads every entry of the zip archive at `path`, refusing what is not a sound archive of
// small plain files (a damaged archive, a checksum that does not match, encryption, too many
// entries, an entry larger than a save) before reading its content. The names are taken as
// they stand in the archive; SaveBundle::Check judges them.
bool ReadSaveArchive(const std::string& path, std::vector<SaveBundle::Entry>& entries, std::string& why);

// The two commands on the data folder `folder`; the exit code (0, or 1 with a line on `err`).
int ExportSaves(const std::string& folder, const std::string& file, std::ostream& out, std::ostream& err);
int ImportSaves(const std::string& folder, const std::string& file, std::ostream& out, std::ostream& err);
