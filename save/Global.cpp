/*
 * Owns the save records and the shared data and moves the records between memory and files. The
 * constructor loads the system and record files; LoadPlayerSD picks a slot, and until then the
 * player paths are empty and player saves do nothing. Saves encode the record at once and hand it
 * to SaveWriter; the Save calls then wait for the ticket. A queued player save updates the slot
 * summaries before its outcome is known, so a failed one is undone on the next slot load.
 */
#include "save/Global.h"

#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "save/SaveFile.h"
#include "services/AudioManager.h"

std::unique_ptr<Global> Global::mInstance;

namespace {

void Replace(std::string& s, std::string_view key, std::string_view value) {
  size_t at = s.find(key);
  if (at != std::string::npos) s.replace(at, key.size(), value);
}

// Encodes the record now and queues its file work; the writer makes the data folder first.
template <class T>
SaveWriter::Ticket QueueWithBackup(const std::string& mainPath, const std::string& backupPath, T& record,
                                   SaveWriter::Ticket after = nullptr) {
  return SaveWriter::Get().Queue(mainPath, backupPath, SaveFormat::Write(record), SaveSchema::Of<T>(), true,
                                 std::move(after));
}

template <class T>
bool SaveWithBackup(const std::string& mainPath, const std::string& backupPath, T& record) {
  return SaveWriter::Get().Wait(QueueWithBackup(mainPath, backupPath, record));
}

}  // namespace

Global& Global::Instance() {
  // The instance is set only after the constructor returns, so code reached from the constructor
  // must not call Instance().
  if (!mInstance) mInstance.reset(new Global());
  return *mInstance;
}

void Global::ResetInstance() {
  // Queued saves must reach the disk first, or the next instance could load older files.
  SaveWriter::Get().Flush();
  mInstance.reset();
}

std::string Global::MakeSavePath(std::string_view slot, std::string_view kind, std::string_view suffix) {
  // Slot "3", kind "player" and suffix "_bk" give "/brambleflit_3_player_bk.bytes"; an empty slot
  // gives "/brambleflit__system.bytes", with both underscores.
  std::string name(SAVE_PATH_FMT);
  Replace(name, "{0}", slot);
  Replace(name, "{1}", kind);
  Replace(name, "{2}", suffix);
  return bf::Device::Get().DataFolder() + name;
}

Global::Global() {
  const std::string language = bf::Device::Get().SystemLanguage();
  // True unless the language code begins with "ja", so "ja-JP" gives false.
  mEnglishFlg = language.rfind("ja", 0) != 0;

  mSystemSavePath = MakeSavePath("", "system", "");
  mSystemSaveBkPath = MakeSavePath("", "system", BACKUP_SUFFIX);
  mRecordSavePath = MakeSavePath("", "record", "");
  mRecordSaveBkPath = MakeSavePath("", "record", BACKUP_SUFFIX);

  mShareData = std::make_unique<ShareData>();

  mSystemSaveData = std::make_unique<SystemSaveData>();
  if (!SaveFile::LoadWithBackup(mSystemSavePath, mSystemSaveBkPath, *mSystemSaveData)) {
    mSystemSaveData = std::make_unique<SystemSaveData>();
    mSystemSaveData->InitSystemSaveData();
    // The default name follows the device language; the saved language setting is applied further
    // down.
    mSystemSaveData->mPlayerName = std::string(mEnglishFlg ? "Player" : "ふわとこゆうしゃ");
  }

  // The table of kills at its full size now, so the first kill of a floor writes into it
  // instead of making it.
  mSystemSaveData->CheckKillNumArray();

  // 1 and 2 override the device language; another value keeps it.
  if (mSystemSaveData->mLanguage == 1) {
    mEnglishFlg = true;
  } else if (mSystemSaveData->mLanguage == 2) {
    mEnglishFlg = false;
  }

  ApplyVolumes();

  mRecordSaveData = std::make_unique<RecordSaveData>();
  if (!SaveFile::LoadWithBackup(mRecordSavePath, mRecordSaveBkPath, *mRecordSaveData)) {
    mRecordSaveData = std::make_unique<RecordSaveData>();
    mRecordSaveData->InitRecordSaveData();
  }
}

Global::~Global() = default;

void Global::ApplyVolumes() {
  AudioManager& audio = AudioManager::Instance();
  // The record holds percentages: 80 becomes 0.8.
  audio.SetSeVolume(static_cast<float>(mSystemSaveData->mSeVolume) / 100.0f);
  audio.SetBgmVolume(static_cast<float>(mSystemSaveData->mBgmVolume) / 100.0f);
}

bool Global::SaveSystemSD() { return SaveWithBackup(mSystemSavePath, mSystemSaveBkPath, *mSystemSaveData); }

bool Global::SaveRecordSD() { return SaveWithBackup(mRecordSavePath, mRecordSaveBkPath, *mRecordSaveData); }

void Global::QueueSystemSD() { QueueWithBackup(mSystemSavePath, mSystemSaveBkPath, *mSystemSaveData); }

void Global::QueueRecordSD() { QueueWithBackup(mRecordSavePath, mRecordSaveBkPath, *mRecordSaveData); }

void Global::LoadPlayerSD(int32_t saveIndex) {
  if (saveIndex < 0 || saveIndex >= GameConst::MAX_SAVE_DATA_NUM) return;
  mSystemSaveData->mCurrentSaveIndex = saveIndex;
  // A queued player save that failed had its record update in memory already; the record file
  // was left as it was (its save was skipped) and matches the player files: take it back.
  SaveWriter::Get().Flush();
  if (mLastPlayerSave && !SaveWriter::Get().Wait(mLastPlayerSave)) {
    auto record = std::make_unique<RecordSaveData>();
    if (SaveFile::LoadWithBackup(mRecordSavePath, mRecordSaveBkPath, *record)) *mRecordSaveData = std::move(*record);
  }
  // Dropped so that a later slot load does not undo record updates made after this one.
  mLastPlayerSave.reset();
  const std::string slot = std::to_string(saveIndex);
  mPlayerSavePath = MakeSavePath(slot, "player", "");
  mPlayerSaveBkPath = MakeSavePath(slot, "player", BACKUP_SUFFIX);

  auto player = std::make_unique<PlayerSaveData>();
  if (!SaveFile::LoadWithBackup(mPlayerSavePath, mPlayerSaveBkPath, *player)) {
    player = std::make_unique<PlayerSaveData>();
    player->InitPlayerSaveData(JobParamMaster::GetParam(JobId::ZERO));
  }
  // Frees the previous slot's record, so pointers taken from GetPlayerSD earlier are no longer
  // valid. The hero status must be derived after this, from the new record.
  mPlayerSaveData = std::move(player);
  mShareData->mHeroStatusData.InitHeroStatusData(mPlayerSaveData.get(), *mRecordSaveData);
}

bool Global::SavePlayerSD() {
  if (mPlayerSavePath.empty() || mPlayerSaveBkPath.empty() || !mPlayerSaveData) return false;
  mPlayerSaveData->SyncHeroStatusData(mShareData->mHeroStatusData);
  if (!SaveWithBackup(mPlayerSavePath, mPlayerSaveBkPath, *mPlayerSaveData)) return false;
  mRecordSaveData->UpdateRecordSaveData(mSystemSaveData->mCurrentSaveIndex, *mPlayerSaveData);
  // The player file just written is newer than the last queued one, so that save's outcome no
  // longer matters.
  mLastPlayerSave.reset();
  // False here can mean that the player file was written and only the record file failed.
  return SaveRecordSD();
}

void Global::QueuePlayerSD() {
  if (mPlayerSavePath.empty() || mPlayerSaveBkPath.empty() || !mPlayerSaveData) return;
  mPlayerSaveData->SyncHeroStatusData(mShareData->mHeroStatusData);
  SaveWriter::Ticket player = QueueWithBackup(mPlayerSavePath, mPlayerSaveBkPath, *mPlayerSaveData);
  mRecordSaveData->UpdateRecordSaveData(mSystemSaveData->mCurrentSaveIndex, *mPlayerSaveData);
  QueueWithBackup(mRecordSavePath, mRecordSaveBkPath, *mRecordSaveData, player);
  mLastPlayerSave = std::move(player);
}

bool Global::IsExistPlayerSD(int32_t saveIndex) {
  // Lets a slot's first save, if still queued, create its file before the check.
  SaveWriter::Get().Flush();
  const std::string slot = std::to_string(saveIndex);
  bf::FileSystem& fs = bf::FileSystem::Get();
  return fs.Exists(MakeSavePath(slot, "player", "")) || fs.Exists(MakeSavePath(slot, "player", BACKUP_SUFFIX));
}

void Global::ResistClearData() {
  if (!mPlayerSaveData) return;
  PlayerSaveData& player = *mPlayerSaveData;
  player.mClearTime = player.mPlayTime;
  const int32_t jobChangeNum = player.mJobChangeNum;
  // On the first clear the saves are queued with the job change count set to 0: a count of 2
  // becomes 0 here and returns to 2 at the end. The test must come before the increment.
  if (mSystemSaveData->mTotalClearNum == 0) player.mJobChangeNum = 0;
  mSystemSaveData->mTotalClearNum += 1;
  QueuePlayerSD();
  QueueSystemSD();
  // The queued saves hold encoded copies, so restoring the count now does not reach them.
  player.mJobChangeNum = jobChangeNum;
}
