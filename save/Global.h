#pragma once
// The one process-wide context: the system record, the record of per-slot summaries, the
// current slot's player record, the in-memory shared data, and where the save files lie.
//
// Every save file has a backup. Loading takes the main file, else the backup, else fresh
// defaults. Saving writes the new file under a temporary name first and only then turns the
// previous file into the backup (see save/SaveFile.h), so a crash or a full disk never costs
// more than the save in progress. The game's own saves are queued: the record is encoded at
// once and the file work runs on the save writer's thread (save/SaveWriter.h); the Save...
// calls wait for the outcome instead, for callers that need it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveWriter.h"
#include "save/ShareData.h"
#include "save/SystemSaveData.h"

class Global {
 public:
  // File-name pattern of every save file inside the data folder: {0} the slot (empty for the
  // system and record files), {1} the kind, {2} "_bk" for the backup.
  static constexpr std::string_view SAVE_PATH_FMT = "/brambleflit_{0}_{1}{2}.bytes";
  static constexpr std::string_view BACKUP_SUFFIX = "_bk";

  // The singleton, constructed (loading the system and record files) on first use.
  static Global& Instance();
  // Waits for the queued saves, then forgets the singleton; the next Instance() constructs a
  // new one.
  static void ResetInstance();

  // Full path of a save file: data folder + SAVE_PATH_FMT filled with the three arguments.
  static std::string MakeSavePath(std::string_view slot, std::string_view kind, std::string_view suffix);

  bool IsEnglish() const { return mEnglishFlg; }
  void SetEnglishFlg(bool flg) { mEnglishFlg = flg; }

  ShareData& GetShareData() { return *mShareData; }
  SystemSaveData& GetSystemSD() { return *mSystemSaveData; }
  RecordSaveData& GetRecordSD() { return *mRecordSaveData; }
  // Null until a slot has been loaded.
  PlayerSaveData* GetPlayerSD() { return mPlayerSaveData.get(); }

  // Write the system or the record file with its backup and wait for it. False (logged) when
  // the save failed; the game goes on with the data in memory.
  bool SaveSystemSD();
  bool SaveRecordSD();
  // The same, queued: the record as it is now is written while the game goes on.
  void QueueSystemSD();
  void QueueRecordSD();
  // Makes slot saveIndex (0 to 19) the current slot and loads its player record (main file,
  // else backup, else a fresh record for the job ZERO); then derives the hero's live status.
  // An index outside 0 to 19 changes nothing.
  void LoadPlayerSD(int32_t saveIndex);
  // Copies the hero's live status into the player record, writes the player file, then
  // updates and writes the record file, waiting for both. A failed player save leaves the
  // record, in memory and on the disk, as it was. Does nothing before a slot is loaded.
  bool SavePlayerSD();
  // The same, queued: the record file's save follows the player file's and is skipped when that
  // one fails. The record in memory is updated at once (the game goes on with the data in
  // memory); should the player save have failed, the next slot load takes the record back from
  // its file, which matches the player files on the disk.
  void QueuePlayerSD();
  // True when slot saveIndex has a player file or a player backup file (once the queued saves
  // are done).
  bool IsExistPlayerSD(int32_t saveIndex);
  // Records the first clear of the current run: the clear time, the clear count, and both
  // saves (the first clear of the installation credited to the current job).
  void ResistClearData();

  const std::string& GetSystemSavePath() const { return mSystemSavePath; }
  const std::string& GetSystemSaveBkPath() const { return mSystemSaveBkPath; }
  const std::string& GetRecordSavePath() const { return mRecordSavePath; }
  const std::string& GetRecordSaveBkPath() const { return mRecordSaveBkPath; }
  // Empty until a slot has been loaded.
  const std::string& GetPlayerSavePath() const { return mPlayerSavePath; }
  const std::string& GetPlayerSaveBkPath() const { return mPlayerSaveBkPath; }

  ~Global();
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

 private:
  Global();
  // Hands the record's volumes to the audio service.
  void ApplyVolumes();

  static std::unique_ptr<Global> mInstance;

  bool mEnglishFlg = true;
  std::string mSystemSavePath, mSystemSaveBkPath;
  std::string mRecordSavePath, mRecordSaveBkPath;
  std::string mPlayerSavePath, mPlayerSaveBkPath;
  std::unique_ptr<ShareData> mShareData;
  std::unique_ptr<SystemSaveData> mSystemSaveData;
  std::unique_ptr<RecordSaveData> mRecordSaveData;
  std::unique_ptr<PlayerSaveData> mPlayerSaveData;
  // The last queued player save, whose record update went into memory before its outcome.
  SaveWriter::Ticket mLastPlayerSave;
};
