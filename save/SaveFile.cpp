#include "save/SaveFile.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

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
  if (!bf::FileSystem::Get().Exists(path)) return false;
  std::string why;
  if (DecodeFile(path, schema, out, why) != FileState::GOOD) {
    bf::Log::Line("save: cannot load " + path + ": " + why);
    return false;
  }
  return true;
}

bool SaveFile::SaveBytes(const std::string& mainPath, const std::string& backupPath,
                         std::span<const uint8_t> bytes, const SaveSchema& schema) {
  bf::FileSystem& fs = bf::FileSystem::Get();
  const std::string tempPath = mainPath + std::string(TEMP_SUFFIX);
  if (!fs.WriteAll(tempPath, bytes)) {
    bf::Log::Line("save: cannot write " + tempPath + "; " + mainPath + " and its backup are unchanged");
    fs.Remove(tempPath);
    return false;
  }
  if (fs.Exists(mainPath)) {
    // The previous main file becomes the backup only when it holds a record: a damaged one
    // must not push a good backup out. One that cannot even be read (an I/O error) leaves the
    // save undone rather than guessing.
    SaveObject previous;
    std::string why;
    FileState state = DecodeFile(mainPath, schema, previous, why);
    if (state == FileState::UNREADABLE) {
      bf::Log::Line("save: cannot read " + mainPath + " to keep it as the backup; save abandoned");
      fs.Remove(tempPath);
      return false;
    }
    if (state == FileState::GOOD) {
      if (fs.Exists(backupPath) && !fs.Remove(backupPath)) {
        bf::Log::Line("save: cannot delete " + backupPath + "; save of " + mainPath + " abandoned");
        fs.Remove(tempPath);
        return false;
      }
      if (!fs.Rename(mainPath, backupPath)) {
        bf::Log::Line("save: cannot rename " + mainPath + " to " + backupPath + "; save abandoned");
        fs.Remove(tempPath);
        return false;
      }
    } else {
      bf::Log::Line("save: " + mainPath + " is damaged (" + why + "); it is replaced and " + backupPath +
                    " is kept");
    }
  }
  if (!fs.Rename(tempPath, mainPath)) {
    bf::Log::Line("save: cannot rename " + tempPath + " to " + mainPath + "; " + backupPath +
                  " holds the previous save");
    return false;
  }
  return true;
}
