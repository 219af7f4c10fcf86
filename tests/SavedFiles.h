#pragma once
// The save files as the disk holds them once the queued saves are done: a test that looks at
// the files directly waits for the save writer first, as the game's own loads do.
#include <filesystem>

#include "save/SaveWriter.h"

inline bool SavedFileExists(const std::filesystem::path& path) {
  SaveWriter::Get().Flush();
  return std::filesystem::exists(path);
}

inline void RemoveSavedFile(const std::filesystem::path& path) {
  SaveWriter::Get().Flush();
  std::filesystem::remove(path);
}
