#pragma once
// Reading and writing one save file with its backup, through bf::FileSystem.
//
// Writing never puts the last good state at risk: the new stream goes to "<main>.tmp" first
// and is flushed to the disk; only then is the previous main file moved to the backup name and
// the temporary file renamed to the main name. A crash or a full disk at any step leaves the
// main file or the backup holding either the new or the previous save. A leftover temporary
// file is never read.
//
// The file work of every save runs on the save writer's thread (save/SaveWriter.h), one save
// at a time in the order asked; every load first waits for the saves still queued.
#include <span>
#include <string>
#include <string_view>

#include "save/SaveFormat.h"

class SaveFile {
 public:
  // Larger files are refused as damaged after reading one byte past this; real saves are a few
  // kilobytes.
  static constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;
  static constexpr std::string_view TEMP_SUFFIX = ".tmp";

  // Decodes the record of class `schema` from `path`, after the queued saves are done. A missing
  // file gives false quietly; an unreadable, damaged or foreign file gives false and one log
  // line naming the file and the reason.
  static bool LoadObject(const std::string& path, const SaveSchema& schema, SaveObject& out);

  // Writes `bytes` as the new main file, the previous main file becoming the backup. A main
  // file that does not decode as `schema` is dropped instead, so it never replaces a good
  // backup; one that cannot be read at all stops the save. False, with a log line, when the
  // save did not happen; the main file or the backup then still holds the previous save.
  // Queues the save on the writer and waits for its outcome.
  static bool SaveBytes(const std::string& mainPath, const std::string& backupPath,
                        std::span<const uint8_t> bytes, const SaveSchema& schema);

  // The file work of SaveBytes, on the calling thread (the writer's). A full or read-only disk
  // is logged once per outage.
  static bool WriteBytes(const std::string& mainPath, const std::string& backupPath,
                         std::span<const uint8_t> bytes, const SaveSchema& schema);

  template <class T>
  static bool Load(const std::string& path, T& out) {
    SaveObject object;
    if (!LoadObject(path, SaveSchema::Of<T>(), object)) return false;
    SaveFormat::FromObject(std::move(object), out);
    return true;
  }

  // The main file, else the backup. False when neither gives a record.
  template <class T>
  static bool LoadWithBackup(const std::string& mainPath, const std::string& backupPath, T& out) {
    return Load(mainPath, out) || Load(backupPath, out);
  }

  template <class T>
  static bool Save(const std::string& mainPath, const std::string& backupPath, T& record) {
    std::vector<uint8_t> bytes = SaveFormat::Write(record);
    return SaveBytes(mainPath, backupPath, bytes, SaveSchema::Of<T>());
  }
};
