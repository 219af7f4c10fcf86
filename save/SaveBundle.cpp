/*
 * Builds one table that pairs each save file name with the schema its content must decode as, and
 * runs export, checking and import against it. Export reads the files of a folder in table order
 * and keeps those that decode. Import disturbs the folder only after Check has passed the whole
 * set, then writes the new files aside, moves the old ones out and renames the new ones in. Both
 * flush the save writer before looking at the folder, so saves queued earlier are on disk by then.
 */
#include "save/SaveBundle.h"

#include <ctime>
#include <set>

#include "data/GameConst.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "save/Global.h"
#include "save/SaveFile.h"
#include "save/SaveWriter.h"

namespace SaveBundle {

namespace {

struct Named {
  std::string name;
  const SaveSchema* schema;
};

// Global::SAVE_PATH_FMT without the folder: "brambleflit_{0}_{1}{2}.bytes".
std::string FileName(std::string_view slot, std::string_view kind, std::string_view suffix) {
  // Drops the format's first character, the separator, because callers join folder and name with
  // their own "/".
  std::string name(Global::SAVE_PATH_FMT.substr(1));
  auto put = [&name](std::string_view key, std::string_view value) {
    size_t at = name.find(key);
    if (at != std::string::npos) name.replace(at, key.size(), value);
  };
  // An empty slot still leaves both underscores: "", "system", "" gives brambleflit__system.bytes,
  // while "2", "player", "" gives brambleflit_2_player.bytes.
  put("{0}", slot);
  put("{1}", kind);
  put("{2}", suffix);
  return name;
}

// Built once, on the first call. The order is system, record, their two backups, then main and
// backup for each slot, so the size is 4 + 2 * MAX_SAVE_DATA_NUM. A backup shares its main file's
// schema.
const std::vector<Named>& Table() {
  static const std::vector<Named> table = [] {
    std::vector<Named> t;
    for (std::string_view suffix : {std::string_view(), Global::BACKUP_SUFFIX}) {
      t.push_back({FileName("", "system", suffix), &SaveSchema::Of<SystemSaveData>()});
      t.push_back({FileName("", "record", suffix), &SaveSchema::Of<RecordSaveData>()});
    }
    for (int slot = 0; slot < GameConst::MAX_SAVE_DATA_NUM; ++slot) {
      for (std::string_view suffix : {std::string_view(), Global::BACKUP_SUFFIX}) {
        t.push_back({FileName(std::to_string(slot), "player", suffix), &SaveSchema::Of<PlayerSaveData>()});
      }
    }
    return t;
  }();
  return table;
}

// An import's new files wait under this suffix until every one of them is written.
constexpr std::string_view kIncomingSuffix = ".import";

}  // namespace

size_t MaxEntries() { return Table().size(); }

size_t MaxEntryBytes() { return SaveFile::MAX_FILE_BYTES; }

const std::vector<std::string>& AllNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Named& e : Table()) n.push_back(e.name);
    return n;
  }();
  return names;
}

const SaveSchema* SchemaOfName(std::string_view name) {
  for (const Named& e : Table()) {
    if (e.name == name) return e.schema;
  }
  return nullptr;
}

std::string Printable(std::string_view name) {
  std::string out;
  for (char ch : name.substr(0, 80)) {
    // Plain char may be signed; without the cast a byte such as 0xE9 could turn negative and index
    // outside the hex digits below.
    const unsigned char c = static_cast<unsigned char>(ch);
    // The backslash is escaped too (as \x5c), so a name that literally contains "\x0a" cannot be
    // mistaken for an escaped newline.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += ch;
    } else {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (name.size() > 80) out += "...";
  return out;
}

std::vector<Entry> Collect(const std::string& folder, std::vector<std::string>* damaged) {
  SaveWriter::Get().Flush();
  bf::FileSystem& fs = bf::FileSystem::Get();
  std::vector<Entry> out;
  for (const Named& e : Table()) {
    const std::string path = folder + "/" + e.name;
    if (!fs.Exists(path)) continue;
    // One byte past the limit is enough to tell an oversized file from one exactly at the limit,
    // without reading all of it.
    auto bytes = fs.ReadPrefix(path, MaxEntryBytes() + 1);
    SaveObject object;
    // Stands when the read fails, since the condition below then stops before Decode can give a
    // reason of its own.
    std::string why = "cannot read the file";
    if (!bytes || bytes->size() > MaxEntryBytes() || !SaveFormat::Decode(*bytes, e.schema, object, why)) {
      if (bytes && bytes->size() > MaxEntryBytes()) why = "too large for a save";
      bf::Log::Line("saves: " + path + " is left out of the export: " + why);
      if (damaged) damaged->push_back(e.name);
      continue;
    }
    // The file's original bytes are exported; the decoded object served only to prove that they
    // are readable.
    out.push_back({e.name, std::move(*bytes)});
  }
  return out;
}

bool Check(const std::vector<Entry>& entries, std::string& why) {
  if (entries.empty()) {
    why = "the archive holds no saves";
    return false;
  }
  // Names must be distinct and in the table, so a larger set could never pass; refusing it here
  // avoids decoding its entries.
  if (entries.size() > MaxEntries()) {
    why = "the archive holds " + std::to_string(entries.size()) + " files; a game's saves are at most " +
          std::to_string(MaxEntries());
    return false;
  }
  std::set<std::string> seen;
  for (const Entry& e : entries) {
    const std::string shown = "\"" + Printable(e.name) + "\"";
    // The table lookup below would refuse such names as well; testing first gives a more exact
    // reason.
    if (e.name.find('/') != std::string::npos || e.name.find('\\') != std::string::npos ||
        e.name.find("..") != std::string::npos || e.name.find('\0') != std::string::npos) {
      why = "the archive's entry " + shown + " has a path in its name; only the save files themselves are taken";
      return false;
    }
    const SaveSchema* schema = SchemaOfName(e.name);
    if (!schema) {
      why = "the archive's entry " + shown + " is not a save file of this game";
      return false;
    }
    if (!seen.insert(e.name).second) {
      why = "the archive holds " + shown + " twice";
      return false;
    }
    if (e.bytes.size() > MaxEntryBytes()) {
      why = "the archive's " + shown + " is too large for a save (" + std::to_string(e.bytes.size()) + " bytes)";
      return false;
    }
    // Decoded only for the verdict. The schema comes from the name, so a player save renamed to
    // the system file's name is refused for its class.
    SaveObject object;
    std::string reason;
    if (!SaveFormat::Decode(e.bytes, schema, object, reason)) {
      why = "the archive's " + shown + " is damaged: " + reason;
      return false;
    }
  }
  return true;
}

bool Import(const std::string& folder, const std::vector<Entry>& entries, const std::string& stamp,
            std::string& keptIn, std::string& why) {
  // Stays empty on every failure before the last stage, so a non-empty value means the old saves
  // were moved there.
  keptIn.clear();
  if (!Check(entries, why)) return false;
  SaveWriter::Get().Flush();
  bf::FileSystem& fs = bf::FileSystem::Get();

  // What the folder holds now: every save file, its backup and a save's left-over temporary.
  // A left-over of an import that stopped half-way is dropped (the game never reads it).
  std::vector<std::string> present;
  for (const std::string& name : AllNames()) {
    for (const std::string& file : {name, name + std::string(SaveFile::TEMP_SUFFIX)}) {
      if (fs.Exists(folder + "/" + file)) present.push_back(file);
    }
    fs.Remove(folder + "/" + name + std::string(kIncomingSuffix));
  }

  // 1. The new files beside the old ones, under a name the game never reads.
  std::vector<std::string> written;
  // Captures `written` by reference, so each call deletes the incoming files finished up to that
  // moment.
  auto dropWritten = [&] {
    for (const std::string& name : written) fs.Remove(folder + "/" + name + std::string(kIncomingSuffix));
  };
  for (const Entry& e : entries) {
    const std::string incoming = e.name + std::string(kIncomingSuffix);
    if (!fs.WriteAll(folder + "/" + incoming, e.bytes)) {
      dropWritten();
      why = "cannot write " + folder + "/" + incoming + "; the saves are unchanged";
      return false;
    }
    written.push_back(e.name);
  }

  // 2. The old files out of the way, into their own folder.
  std::string kept;
  // With nothing to keep, no folder is made and `kept` stays empty, which the messages below test
  // for.
  if (!present.empty()) {
    kept = folder + "/" + std::string(BEFORE_IMPORT_PREFIX) + stamp;
    // A folder of that name (an import in the same second) is never written into.
    auto taken = [&] {
      if (fs.Exists(kept)) return true;
      for (const std::string& file : present) {
        if (fs.Exists(kept + "/" + file)) return true;
      }
      return false;
    };
    // Tries the plain stamp first, then "-2", "-3" and so on until a name is free.
    for (int n = 2; taken(); ++n) kept = folder + "/" + std::string(BEFORE_IMPORT_PREFIX) + stamp + "-" + std::to_string(n);
    if (!fs.MakeDirs(kept)) {
      dropWritten();
      why = "cannot make the folder " + kept + " for the saves it would replace; the saves are unchanged";
      return false;
    }
  }
  // Lists only completed moves: if the third file fails, the first two are the ones to rename
  // back.
  std::vector<std::string> moved;
  for (const std::string& file : present) {
    if (!fs.Rename(folder + "/" + file, kept + "/" + file)) {
      for (const std::string& back : moved) fs.Rename(kept + "/" + back, folder + "/" + back);
      dropWritten();
      why = "cannot move " + folder + "/" + file + " into " + kept + "; the saves are unchanged";
      return false;
    }
    moved.push_back(file);
  }

  // 3. The new files into place.
  for (const std::string& name : written) {
    if (!fs.Rename(folder + "/" + name + std::string(kIncomingSuffix), folder + "/" + name)) {
      why = "cannot rename " + folder + "/" + name + std::string(kIncomingSuffix) + " into place; the import is incomplete" +
            (kept.empty() ? std::string() : ", the previous saves are in " + kept);
      // Nothing is rolled back at this stage, so the caller needs the folder even though the
      // result is false.
      keptIn = kept;
      return false;
    }
  }
  keptIn = kept;
  bf::Log::Line("saves: imported " + std::to_string(entries.size()) + " files into " + folder +
                (kept.empty() ? std::string() : "; the saves they replace are in " + kept));
  return true;
}

std::string StampNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  // Fifteen characters and the terminator, well within the buffer.
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace SaveBundle
