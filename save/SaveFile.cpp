#include "save/SaveFile.h"

#include <atomic>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "save/SaveWriter.h"

namespace {

enum class FileState { GOOD, UNREADABLE, DAMAGED };

FileState DecodeFile(const std::string& path, const SaveSchema& schema, SaveObject& out, std::string& why) {
  bf::FileSystem& fs = bf::FileSystem::Get();
  auto bytes = fs.ReadPrefix(path, SaveFile::MAX_FILE_BYTES + 1);
  if (!bytes) {
    why = "cannot read the file";
    return FileState::UNREADABLE;
  }
  if (bytes->size() > SaveFile::MAX_FILE_BYTES) {
    why = "file of more than " + std::to_string(SaveFile::MAX_FILE_BYTES) + " bytes is too large for a save";
    return FileState::DAMAGED;
  }
  return SaveFormat::Decode(*bytes, &schema, out, why) ? FileState::GOOD : FileState::DAMAGED;
}

}  // namespace

bool SaveFile::LoadObject(const std::string& path, const SaveSchema& schema, SaveObject& out) {
  SaveWriter::Get().Flush();
  if (!bf::FileSystem::Get().Exists(path)) return false;
  std::string why;
  if (DecodeFile(path, schema, out, why) != FileState::GOOD) {
    bf::Log::Line("save: cannot load " + path + ": " + why);
    return false;
  }
  return true;
}

namespace {

// One save: false with the reason in `why` when it did not happen.
bool TrySave(const std::string& mainPath, const std::string& backupPath, std::span<const uint8_t> bytes,
             const SaveSchema& schema, std::string& why) {
  bf::FileSystem& fs = bf::FileSystem::Get();
  const std::string tempPath = mainPath + std::string(SaveFile::TEMP_SUFFIX);
  if (!fs.WriteAll(tempPath, bytes)) {
    why = "cannot write " + tempPath + "; " + mainPath + " and its backup are unchanged";
    fs.Remove(tempPath);
    return false;
  }
  if (fs.Exists(mainPath)) {
    // The previous main file becomes the backup only when it holds a record: a damaged one
    // must not push a good backup out. One that cannot even be read (an I/O error) leaves the
    // save undone rather than guessing.
    SaveObject previous;
    std::string damage;
    FileState state = DecodeFile(mainPath, schema, previous, damage);
    if (state == FileState::UNREADABLE) {
      why = "cannot read " + mainPath + " to keep it as the backup; save abandoned";
      fs.Remove(tempPath);
      return false;
    }
    if (state == FileState::GOOD) {
      if (fs.Exists(backupPath) && !fs.Remove(backupPath)) {
        why = "cannot delete " + backupPath + "; save of " + mainPath + " abandoned";
        fs.Remove(tempPath);
        return false;
      }
      if (!fs.Rename(mainPath, backupPath)) {
        why = "cannot rename " + mainPath + " to " + backupPath + "; save abandoned";
        fs.Remove(tempPath);
        return false;
      }
    } else {
      bf::Log::Line("save: " + mainPath + " is damaged (" + damage + "); it is replaced and " + backupPath +
                    " is kept");
    }
  }
  if (!fs.Rename(tempPath, mainPath)) {
    why = "cannot rename " + tempPath + " to " + mainPath + "; " + backupPath + " holds the previous save";
    return false;
  }
  return true;
}

// A full or read-only disk refuses every save until it is fixed: only the first refusal is
// logged (the game saves at every camp visit, and the log may sit on the same disk), and the
// first save that works again says so. Saves run on the writer's thread; the flag is atomic
// so that a save run synchronously elsewhere (the writer's synchronous mode) reads it soundly.
std::atomic<bool> gSavesFailing{false};

}  // namespace

bool SaveFile::SaveBytes(const std::string& mainPath, const std::string& backupPath,
                         std::span<const uint8_t> bytes, const SaveSchema& schema) {
  SaveWriter& writer = SaveWriter::Get();
  return writer.Wait(writer.Queue(mainPath, backupPath, std::vector<uint8_t>(bytes.begin(), bytes.end()), schema));
}

bool SaveFile::WriteBytes(const std::string& mainPath, const std::string& backupPath,
                          std::span<const uint8_t> bytes, const SaveSchema& schema) {
  std::string why;
  if (!TrySave(mainPath, backupPath, bytes, schema, why)) {
    if (!gSavesFailing.exchange(true)) bf::Log::Line("save: " + why + " (saves that fail after this one are not logged)");
    return false;
  }
  if (gSavesFailing.exchange(false)) bf::Log::Line("save: saving works again (" + mainPath + ")");
  return true;
}
