#pragma once
// Every save of the game as one set of named files, to carry them to another device: the
// export collects them, the import checks a set from outside and puts it in place of the data
// folder's saves. The archive around the set (a zip file) is the caller's: libzip on the
// desktop (app/SaveArchive.h), the page's own reader and writer in the browser.
//
// A set holds files under their names in the data folder (brambleflit__system.bytes,
// brambleflit__record.bytes, brambleflit_N_player.bytes and their _bk backups), nothing else.
// An import refuses the whole set, changing nothing, when any file in it is not one of those
// names, comes twice, is larger than a save can be, or does not decode whole as the record its
// name stands for (the same reader the game loads saves with). A set that passes replaces the
// folder's saves: every save file the folder held before (main, backup, left-over temporary)
// is first moved into a folder "before-import-<stamp>" inside the data folder, so that what the
// player had can be copied back; the game's other files (the log, screenshots) stay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFormat.h"

namespace SaveBundle {

struct Entry {
  std::string name;
  std::vector<uint8_t> bytes;
};

// More entries than there are save file names is refused before anything is read.
size_t MaxEntries();
// The largest file a set may hold (the save reader's own limit).
size_t MaxEntryBytes();
// The prefix of the folders that keep what an import replaced.
inline constexpr std::string_view BEFORE_IMPORT_PREFIX = "before-import-";

// Every save file name of the game (main files and backups), without a folder.
const std::vector<std::string>& AllNames();
// The record class a file of this name holds; null when the name is not a save file's.
const SaveSchema* SchemaOfName(std::string_view name);

// A name as it may be shown in a message: control characters and bytes outside printable
// ASCII as \xNN, cut after 80 characters.
std::string Printable(std::string_view name);

// The save files of `folder` that decode whole, each under its own name, in AllNames order.
// A damaged file is left out and its name put into `damaged` (when given).
std::vector<Entry> Collect(const std::string& folder, std::vector<std::string>* damaged = nullptr);

// True when `entries` may replace the saves (see above); false with a one-line reason.
bool Check(const std::vector<Entry>& entries, std::string& why);

// Checks `entries`, then replaces the saves of `folder` with them. The files replaced go into
// folder/before-import-<stamp> (a number appended when that folder exists); `keptIn` is that
// folder ("" when the data folder held no saves). False with a reason when nothing changed;
// should the last step fail half-way, the reason says so and where the previous saves are.
bool Import(const std::string& folder, const std::vector<Entry>& entries, const std::string& stamp,
            std::string& keptIn, std::string& why);

// "YYYYMMDD-HHMMSS" of the local time now, for Import's stamp.
std::string StampNow();

}  // namespace SaveBundle
