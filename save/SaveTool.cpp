/*
 * Turns command-line arguments into work on the save files and returns an exit code: 2 for
 * arguments that are refused, 1 for work that fails. RunSaveTool picks the command and parses its
 * numbers, and the command functions check the ranges themselves. Dumping reads a file by path
 * into a local record and prints it as JSON. Starting or continuing a game works on the shared
 * Global instance instead, so the loaded player record, the system record and the hero status stay
 * set up for the game that follows.
 */
#include "save/SaveTool.h"

#include <charconv>
#include <cstdio>

#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "engine/FileSystem.h"
#include "save/Global.h"
#include "save/SaveFile.h"
#include "save/SaveFormat.h"

namespace {

// Writes a quoted JSON string. Bytes of 0x80 and above pass through unchanged, so UTF-8 text stays
// as it is.
void JsonString(std::ostream& out, std::string_view s) {
  out << '"';
  for (char ch : s) {
    // Where char is signed, a UTF-8 byte would be negative and pass the test for control
    // characters below.
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out << '\\' << ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out << buf;
    } else {
      out << ch;
    }
  }
  out << '"';
}

// Receives a record's VisitFields calls; the overload chosen by the member's type decides how its
// value is printed.
struct JsonVisitor {
  std::ostream& out;
  bool first = true;

  void Key(std::string_view name) {
    // The comma goes before each member except the first, so no trailing comma is left after the
    // last.
    out << (first ? "\n    " : ",\n    ");
    first = false;
    JsonString(out, name);
    out << ": ";
  }
  void operator()(std::string_view name, int32_t& v) {
    Key(name);
    out << v;
  }
  void operator()(std::string_view name, bool& v) {
    Key(name);
    out << (v ? "true" : "false");
  }
  void operator()(std::string_view name, SaveString& v) {
    Key(name);
    if (v) {
      JsonString(out, *v);
    } else {
      out << "null";
    }
  }
  void operator()(std::string_view name, IntArray& v) {
    Key(name);
    if (!v) {
      out << "null";
      return;
    }
    out << '[';
    // An empty array prints as [], distinct from the null of a missing one; 3, 0, 7 prints as [3,
    // 0, 7].
    for (size_t i = 0; i < v->size(); ++i) out << (i ? ", " : "") << (*v)[i];
    out << ']';
  }
};

// Reads the bytes again, this time into the concrete record type T. Nothing goes to `out` until
// the read has succeeded, so a failure leaves no partial JSON.
template <class T>
int DumpAs(const std::string& path, std::span<const uint8_t> bytes, std::ostream& out, std::ostream& err) {
  T record;
  std::string why;
  if (!SaveFormat::Read(bytes, record, why)) {
    err << "cannot read " << path << ": " << why << "\n";
    return 1;
  }
  out << "{\n  \"class\": ";
  JsonString(out, T::kClassName);
  out << ",\n  \"fields\": {";
  JsonVisitor v{out};
  record.VisitFields(v);
  out << "\n  }\n}\n";
  return 0;
}

// Accepts only a string that is a number from start to end: "12x", an empty string and a value
// beyond 32 bits all fail. `v` may still be changed on failure ("12x" stores 12), so callers must
// test the result.
bool ParseInt(const std::string& s, int32_t& v) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ValidSlot(int32_t slot, std::ostream& err) {
  if (slot >= 0 && slot < GameConst::MAX_SAVE_DATA_NUM) return true;
  err << "slot " << slot << " is not a save slot (0 to " << GameConst::MAX_SAVE_DATA_NUM - 1 << ")\n";
  return false;
}

}  // namespace

int DumpSaveFile(const std::string& path, std::ostream& out, std::ostream& err) {
  // Saves still queued on the writer thread must reach the disk first, or the dump could show an
  // older record.
  SaveWriter::Get().Flush();
  bf::FileSystem& fs = bf::FileSystem::Get();
  if (!fs.Exists(path)) {
    err << "cannot read " << path << ": no such file\n";
    return 1;
  }
  auto bytes = fs.ReadAll(path);
  if (!bytes) {
    err << "cannot read " << path << ": the file cannot be opened\n";
    return 1;
  }
  if (bytes->size() > SaveFile::MAX_FILE_BYTES) {
    err << "cannot read " << path << ": " << bytes->size() << " bytes is too large for a save file\n";
    return 1;
  }
  SaveObject object;
  std::string why;
  // This first decode uses no schema; it serves to learn the class name, which selects the typed
  // read below.
  if (!SaveFormat::Decode(*bytes, nullptr, object, why)) {
    err << "cannot read " << path << ": " << why << "\n";
    return 1;
  }
  if (object.className == SystemSaveData::kClassName) return DumpAs<SystemSaveData>(path, *bytes, out, err);
  if (object.className == PlayerSaveData::kClassName) return DumpAs<PlayerSaveData>(path, *bytes, out, err);
  if (object.className == RecordSaveData::kClassName) return DumpAs<RecordSaveData>(path, *bytes, out, err);
  err << "cannot read " << path << ": class '" << object.className << "' is not a save record\n";
  return 1;
}

int NewGameFromTool(int32_t jobId, int32_t slot, std::ostream& out, std::ostream& err) {
  if (jobId <= JobId::ZERO || jobId >= JobId::NUM) {
    err << "job " << jobId << " is not a job (1 to " << JobId::NUM - 1 << ")\n";
    return 2;
  }
  if (!ValidSlot(slot, err)) return 2;
  Global& g = Global::Instance();
  // The load comes first because it makes this slot's record the one GetPlayerSD returns; its
  // contents are then initialised for the new game.
  g.LoadPlayerSD(slot);
  PlayerSaveData& player = *g.GetPlayerSD();
  const JobParamData& job = JobParamMaster::GetParam(jobId);
  player.InitPlayerSaveData(job);
  // The first game in slot 0 before any clear goes through the tutorial (seed 0).
  SystemSaveData& system = g.GetSystemSD();
  // Must follow the initialisation and precede the save, so that the tutorial seed is what gets
  // written.
  if (system.mTotalClearNum == 0 && system.mCurrentSaveIndex == 0) player.mRandomSeed = 0;
  g.GetShareData().mHeroStatusData.InitHeroStatusData(&player, g.GetRecordSD());
  // Both saves are attempted before either result is tested, so a failed player save does not keep
  // the system file from being written.
  const bool saved = g.SavePlayerSD();
  const bool systemSaved = g.SaveSystemSD();
  if (!saved || !systemSaved) {
    err << "new game in slot " << slot << ": the save files could not be written (see the log)\n";
    return 1;
  }
  out << "new game: slot " << slot << ", job " << jobId << " (" << job.GetName(true) << "), seed "
      << player.mRandomSeed << (player.mRandomSeed == 0 ? " (tutorial)" : "") << ", saved to "
      << g.GetPlayerSavePath() << "\n";
  return 0;
}

int NewFightFromTool(int32_t floor, int32_t slot, std::ostream& out, std::ostream& err) {
  if (floor < 1 || floor >= GameConst::LAST_BOSS_FLOOR) {
    err << "fight floor " << floor << " is not a cave floor (1 to " << GameConst::LAST_BOSS_FLOOR - 1 << ")\n";
    return 2;
  }
  // Any non-zero status ends here with its message already printed. The changes below come after
  // the new game's save, which is why they stay out of the file.
  if (int status = NewGameFromTool(1, slot, out, err)) return status;
  Global& g = Global::Instance();
  PlayerSaveData& p = *g.GetPlayerSD();
  p.mCurrentFloor = floor;
  p.mMaxFloor = floor;
  p.mPrevEnterDir = 1;
  p.mStPtVit = 4000;
  p.mStPtStr = 12;
  p.mHpMax = p.mHpNow = 50000;
  // The status derived during the new game came from the old values, so it is derived again from
  // the changed record.
  g.GetShareData().mHeroStatusData.InitHeroStatusData(&p);
  out << "fight: floor " << floor << "\n";
  return 0;
}

int ContinueFromTool(int32_t slot, std::ostream& out, std::ostream& err) {
  if (!ValidSlot(slot, err)) return 2;
  Global& g = Global::Instance();
  if (!g.IsExistPlayerSD(slot)) {
    err << "slot " << slot << " has no saved game\n";
    return 1;
  }
  g.LoadPlayerSD(slot);
  const PlayerSaveData& p = *g.GetPlayerSD();
  // As on the title: a record without a chosen job (a damaged file with no backup, or a slot
  // whose new game never started) goes to the job choice, not into the dungeon.
  if (p.mJobId <= JobId::ZERO || p.mJobId >= JobId::NUM) {
    // Returning here also keeps an out-of-range job from reaching the GetParam lookup in the
    // summary.
    err << "slot " << slot << " holds no game with a chosen job; start one with --new-game JOB --slot " << slot
        << "\n";
    return 1;
  }
  // The title remembers the continued slot in the system file; a failed write is only logged
  // and the game goes on, as everywhere else.
  g.SaveSystemSD();
  out << "continue: slot " << slot << ", job " << p.mJobId << " (" << JobParamMaster::GetParam(p.GetJobId()).GetName(true)
      << "), level " << p.mLevel << ", floor " << p.mCurrentFloor << " (deepest " << p.mMaxFloor << "), coins "
      << p.mCoinNum << ", play time " << p.mPlayTime << " s\n";
  return 0;
}

// The -1 for an unknown command differs from the 2 for a known command used wrongly, so the caller
// can tell the two apart.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return -1;
  const std::string& cmd = args[0];
  if (cmd == "--dump-save") {
    if (args.size() != 2) {
      err << "usage: --dump-save FILE\n";
      return 2;
    }
    return DumpSaveFile(args[1], out, err);
  }
  if (cmd == "--new-game") {
    int32_t job = 0, slot = 0;
    bool ok = args.size() >= 2 && ParseInt(args[1], job);
    // Only two or four arguments pass: "--new-game 3" keeps slot 0, while "--new-game 3 --slot"
    // has three and gets the usage line.
    if (ok && args.size() == 4) {
      ok = args[2] == "--slot" && ParseInt(args[3], slot);
    } else if (args.size() != 2) {
      ok = false;
    }
    if (!ok) {
      err << "usage: --new-game JOB [--slot N]   (JOB 1 to " << JobId::NUM - 1 << ", N 0 to "
          << GameConst::MAX_SAVE_DATA_NUM - 1 << ")\n";
      return 2;
    }
    return NewGameFromTool(job, slot, out, err);
  }
  if (cmd == "--continue") {
    int32_t slot = 0;
    if (args.size() != 2 || !ParseInt(args[1], slot)) {
      err << "usage: --continue N\n";
      return 2;
    }
    return ContinueFromTool(slot, out, err);
  }
  return -1;
}
