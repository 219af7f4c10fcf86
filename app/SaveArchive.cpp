/*
 * Carries the saves of a data folder into a zip archive and back. An export collects the entries,
 * writes them to a temporary file and renames it into place. An import reads and checks the whole
 * archive in memory, then makes the folder, takes its lock, and only as the last step lets
 * SaveBundle replace the saves. The archive functions report a failure as false with the reason in
 * `why`; the two commands print it and return 0 or 1 as a status.
 */
#include "app/SaveArchive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/FileSystem.h"

namespace {

// For a failed zip_open, which gives only a code and no archive to ask for its error. The text is
// copied before zip_error_fini frees what it may point to.
std::string ZipError(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

struct ZipCloser {
  // Discards instead of closing: zip_close would write the archive out, while an early return has
  // to drop it.
  void operator()(zip_t* z) const { zip_discard(z); }
};

// "slots 0, 3 and 7" for the player files among `entries`.
std::string Slots(const std::vector<SaveBundle::Entry>& entries) {
  std::vector<std::string> slots;
  for (const SaveBundle::Entry& e : entries) {
    int slot = -1;
    char tail[16] = {};
    // %15s leaves room for the closing zero in `tail`. The exact comparison keeps names with
    // something after ".bytes" out: "brambleflit_3_player.bytes" gives slot 3,
    // "brambleflit_3_player.bytes.bak" gives none.
    if (std::sscanf(e.name.c_str(), "brambleflit_%d_player%15s", &slot, tail) == 2 && std::string(tail) == ".bytes")
      slots.push_back(std::to_string(slot));
  }
  if (slots.empty()) return "no slots";
  std::string text = slots.size() == 1 ? "slot " : "slots ";
  for (size_t i = 0; i < slots.size(); ++i) {
    // The first item is tested before the last, so a single slot gets no " and "; two slots read
    // "0 and 3".
    text += (i == 0 ? "" : i + 1 == slots.size() ? " and " : ", ") + slots[i];
  }
  return text;
}

// The lock a running game holds on its data folder (the kernel's flock on brambleflit.lock):
// an import waits for no one, it refuses while the game runs. Released when this ends.
class FolderLockForImport {
 public:
  // The folder has to exist already, as open makes the lock file but not the folder.
  explicit FolderLockForImport(const std::string& folder) {
    const std::string path = folder + "/brambleflit.lock";
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mFd < 0) return;  // a folder where no lock can be made cannot be written into either
    // LOCK_NB makes flock fail at once instead of waiting. Only EWOULDBLOCK means that another
    // holder has the lock.
    mBusy = ::flock(mFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }
  ~FolderLockForImport() {
    // Closing the descriptor lets go of the flock; the lock file itself stays in the folder.
    if (mFd >= 0) ::close(mFd);
  }
  bool Busy() const { return mBusy; }

 private:
  int mFd = -1;
  bool mBusy = false;
};

}  // namespace

// `entries` must not be empty: zip_close writes no file for an archive without entries, and the
// rename would then fail. ExportSaves stops before that.
bool WriteSaveArchive(const std::string& path, const std::vector<SaveBundle::Entry>& entries, std::string& why) {
  const std::string temp = path + ".part";
  // ZIP_EXCL refuses a file that exists, so a leftover of a broken-off export would block this
  // one.
  std::remove(temp.c_str());
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open(temp.c_str(), ZIP_CREATE | ZIP_EXCL, &code));
  if (!zip) {
    why = "cannot create " + temp + ": " + ZipError(code);
    return false;
  }
  for (const SaveBundle::Entry& e : entries) {
    // The 0 leaves the bytes with the caller. libzip does not copy them and reads them in
    // zip_close, so `entries` has to stay unchanged until then.
    zip_source_t* src = zip_source_buffer(zip.get(), e.bytes.data(), e.bytes.size(), 0);
    zip_int64_t index = src ? zip_file_add(zip.get(), e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it is still ours
      // to free.
      if (src) zip_source_free(src);
      why = "cannot add " + e.name + ": " + zip_strerror(zip.get());
      return false;
    }
    // Saves are a few kilobytes: stored as they are, any zip reader takes them.
    zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(zip.get()) != 0) {
    why = "cannot write " + temp + ": " + zip_strerror(zip.get());
    std::remove(temp.c_str());
    return false;
  }
  // A successful zip_close has freed the archive, so the pointer must let go of it or ZipCloser
  // would free it again. After a failed close it is still owned, and ZipCloser discards it.
  zip.release();
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    why = "cannot rename " + temp + " to " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// On false, `entries` may hold those read before the fault, so a caller must not use them.
bool ReadSaveArchive(const std::string& path, std::vector<SaveBundle::Entry>& entries, std::string& why) {
  entries.clear();
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) {
    why = code == ZIP_ER_NOZIP   ? "it is not a zip archive"
          : code == ZIP_ER_EXISTS ? "the archive holds the same name twice"
                                  : "it is not a sound zip archive (" + ZipError(code) + ")";
    return false;
  }
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count < 0 || static_cast<size_t>(count) > SaveBundle::MaxEntries()) {
    why = "the archive holds " + std::to_string(count) + " entries; a game's saves are at most " +
          std::to_string(SaveBundle::MaxEntries());
    return false;
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // A field of `st` means something only when its bit in `valid` is set. ZIP_FL_ENC_RAW gives
    // the name as its stored bytes, unconverted.
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE)) {
      why = "entry " + std::to_string(i + 1) + " of the archive cannot be read: " + zip_strerror(zip.get());
      return false;
    }
    const std::string shown = "\"" + SaveBundle::Printable(st.name) + "\"";
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
      why = "the archive's entry " + shown + " is encrypted";
      return false;
    }
    // Tested before the buffer below is made, since its length is the size the archive states.
    if (st.size > SaveBundle::MaxEntryBytes()) {
      why = "the archive's entry " + shown + " is too large for a save (" + std::to_string(st.size) + " bytes)";
      return false;
    }
    SaveBundle::Entry entry{st.name, std::vector<uint8_t>(static_cast<size_t>(st.size))};
    zip_file_t* file = zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0);
    if (!file) {
      why = "the archive's entry " + shown + " cannot be opened: " + zip_strerror(zip.get());
      return false;
    }
    // Reading to the end checks the entry's CRC-32.
    zip_int64_t got = entry.bytes.empty() ? 0 : zip_fread(file, entry.bytes.data(), entry.bytes.size());
    uint8_t extra = 0;
    // The extra read has to return 0, the end of the data. It gives 1 when the entry is longer
    // than stated and -1 when the checksum is wrong; a short entry already fails on `got`.
    const bool whole = got == static_cast<zip_int64_t>(entry.bytes.size()) && zip_fread(file, &extra, 1) == 0;
    // Copied before zip_fclose, which frees the error along with the file.
    std::string fileError = zip_error_strerror(zip_file_get_error(file));
    zip_fclose(file);
    if (!whole) {
      why = "the archive's entry " + shown + " is damaged (" + fileError + ")";
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

int ExportSaves(const std::string& folder, const std::string& file, std::ostream& out, std::ostream& err) {
  std::vector<std::string> damaged;
  std::vector<SaveBundle::Entry> entries = SaveBundle::Collect(folder, &damaged);
  if (entries.empty()) {
    err << "brambleflit: no saves to export in " << folder << "\n";
    return 1;
  }
  std::string why;
  if (!WriteSaveArchive(file, entries, why)) {
    err << "brambleflit: cannot export the saves: " << why << "\n";
    return 1;
  }
  out << "exported " << entries.size() << " save files (" << Slots(entries) << ") from " << folder << " to " << file
      << "\n";
  for (const std::string& name : damaged) out << "left out " << name << ": it is damaged (the game does not load it either)\n";
  return 0;
}

int ImportSaves(const std::string& folder, const std::string& file, std::ostream& out, std::ostream& err) {
  std::vector<SaveBundle::Entry> entries;
  std::string why;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    err << "brambleflit: cannot import " << file << ": no such file; nothing was changed\n";
    return 1;
  }
  // Check runs only on a list that was read to its end; either one puts its reason in `why`.
  if (!ReadSaveArchive(file, entries, why) || !SaveBundle::Check(entries, why)) {
    err << "brambleflit: cannot import " << file << ": " << why << "; nothing was changed\n";
    return 1;
  }
  if (!bf::FileSystem::Get().MakeDirs(folder)) {
    err << "brambleflit: cannot import " << file << ": cannot make the data folder " << folder << "\n";
    return 1;
  }
  // Held until the function returns, so it covers the whole of SaveBundle::Import.
  FolderLockForImport lock(folder);
  if (lock.Busy()) {
    err << "brambleflit: cannot import " << file << ": the game is running on " << folder
        << "; close it and import again; nothing was changed\n";
    return 1;
  }
  std::string keptIn;
  if (!SaveBundle::Import(folder, entries, SaveBundle::StampNow(), keptIn, why)) {
    err << "brambleflit: cannot import " << file << ": " << why << "\n";
    return 1;
  }
  out << "imported " << entries.size() << " save files (" << Slots(entries) << ") into " << folder << "\n";
  if (!keptIn.empty()) out << "the saves they replace are kept in " << keptIn << " (copy them back to undo)\n";
  return 0;
}
