// One writer per data folder, with real processes of the game: a second copy on a folder that
// a running copy holds plays without saving and says so, the running copy loses nothing, a
// killed holder never blocks the next start, and printing a save works while the game runs.
// In-process: the shadowing file service and the notice a copy that cannot save shows.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"
#include "engine/FileSystem.h"
#include "engine/FolderLock.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/ShadowFileSystem.h"
#include "presentation/NoticeBanner.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "save/SaveFile.h"
#include "save/SystemSaveData.h"
#include "services/AudioManager.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(BF_BINARY_DIR) + "/bin/brambleflit";

fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("bf_lock_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A running copy of the game (its output thrown away).
struct Running {
  pid_t pid = -1;

  bool Alive() const {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
  }
  int Wait() {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }
};

Running Start(const std::vector<std::string>& args) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    // A window needs no display: SDL's dummy video driver runs the frames in real time.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::vector<char*> argv{const_cast<char*>(kGame.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(kGame.c_str(), argv.data());
    ::_exit(127);
  }
  return {pid};
}

struct Finished {
  int code = -1;
  std::string out, err;
};

// Runs the game to its end; standard output and error apart.
Finished RunToEnd(const std::string& args, const fs::path& errFile) {
  const std::string cmd = kGame + " " + args + " 2>" + errFile.string();
  FILE* p = ::popen(cmd.c_str(), "r");
  Finished f;
  std::array<char, 4096> buf;
  while (p && std::fgets(buf.data(), buf.size(), p)) f.out += buf.data();
  const int status = p ? ::pclose(p) : -1;
  f.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(errFile);
  std::stringstream ss;
  ss << e.rdbuf();
  f.err = ss.str();
  return f;
}

// Every save file of a folder (main files and backups) by name, with its bytes.
std::map<std::string, std::string> SaveFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("brambleflit_", 0) != 0 || entry.path().extension() != ".bytes") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    files[name] = ss.str();
  }
  return files;
}

// Whether the process holds a flock (the kernel lists every lock with its holder).
bool HoldsAFlock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  const std::string holder = " " + std::to_string(pid) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("FLOCK") != std::string::npos && line.find(holder) != std::string::npos) return true;
  return false;
}

bool WaitForTheLock(const Running& r) {
  for (int i = 0; i < 3000 && r.Alive(); ++i) {
    if (HoldsAFlock(r.pid)) return true;
    ::usleep(10000);
  }
  return false;
}

// Ends a copy the test started, whatever the test's outcome.
struct KillAtEnd {
  Running& r;
  ~KillAtEnd() {
    if (r.Alive()) {
      ::kill(r.pid, SIGKILL);
      r.Wait();
    }
  }
};

std::vector<std::string> WithDir(std::vector<std::string> args, const fs::path& dir) {
  args.insert(args.end(), {"--data-dir", dir.string()});
  return args;
}

// A number in a JSON report ("key":N), or -1.
long JsonNumber(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::atol(json.c_str() + at + key.size() + 3);
}

// While a copy holds the folder, others start on it (the same slot with another job, the
// automatic player, the printing of a save): they save nothing, and say so. The folder is the
// same byte for byte before and after them. The holder is then killed: its lock goes with it,
// and the next start saves again.
TEST(FolderLock, CopiesOnAHeldFolderSaveNothingAndAKilledHolderBlocksNothing) {
  if (!fs::exists(kGame)) GTEST_SKIP() << "no game binary at " << kGame;
  const fs::path dir = FreshDir("held");
  const fs::path err = FreshDir("held_err");
  ASSERT_EQ(RunToEnd("--headless --new-game KNIGHT --slot 1 --frames 60 --data-dir " + dir.string(), err / "a").code, 0);
  const auto before = SaveFiles(dir);
  ASSERT_TRUE(before.count("brambleflit_1_player.bytes"));

  // The holder: the game in its window (frames in real time) on the title, which saves
  // nothing, until it is killed.
  Running holder = Start(WithDir({"--frames", "36000"}, dir));
  KillAtEnd killer{holder};
  ASSERT_TRUE(WaitForTheLock(holder)) << "the game does not lock its data folder";

  const Finished second = RunToEnd("--headless --new-game 3 --slot 1 --frames 120 --data-dir " + dir.string(), err / "b");
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.out.find("\"saving\":false"), std::string::npos) << second.out;
  EXPECT_NE(second.err.find("another copy of the game is running"), std::string::npos) << second.err;
  const Finished third = RunToEnd("--headless --continue 1 --autoplay 5 --seed 3 --data-dir " + dir.string(), err / "c");
  EXPECT_NE(third.out.find(",\"saving\":false}"), std::string::npos) << third.out;
  // Reading a save needs no lock.
  const Finished dump = RunToEnd("--dump-save " + (dir / "brambleflit_1_player.bytes").string(), err / "d");
  EXPECT_EQ(dump.code, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"mJobId\": 1,"), std::string::npos) << dump.out;
  EXPECT_TRUE(SaveFiles(dir) == before) << "a copy that cannot save changed the saves";

  ASSERT_TRUE(holder.Alive());
  ::kill(holder.pid, SIGKILL);
  holder.Wait();
  ASSERT_TRUE(fs::exists(dir / "brambleflit.lock")) << "the lock file is expected to stay behind";
  const Finished next = RunToEnd("--headless --new-game 3 --slot 2 --frames 60 --data-dir " + dir.string(), err / "e");
  EXPECT_EQ(next.code, 0) << next.err;
  EXPECT_EQ(next.out.find("\"saving\""), std::string::npos) << next.out;
  EXPECT_EQ(next.err.find("another copy"), std::string::npos) << next.err;
  EXPECT_TRUE(fs::exists(dir / "brambleflit_2_player.bytes")) << "the start after a killed holder did not save";
  fs::remove_all(dir);
  fs::remove_all(err);
}

// Two runs of one slot side by side: the first plays (and saves at every return to the camp)
// while the second starts a new game in the same slot. The first one's progress is all on the
// disk at its end, and no save of it was abandoned.
TEST(FolderLock, TheFirstCopyLosesNothingToASecondOne) {
  if (!fs::exists(kGame)) GTEST_SKIP() << "no game binary at " << kGame;
  // Long enough to be still playing while the second copy runs (the sanitizer build plays
  // many times slower).
#if defined(__SANITIZE_ADDRESS__)
  const std::string minutes = "300";
#else
  const std::string minutes = "3000";
#endif
  const fs::path dir = FreshDir("shared");
  const fs::path err = FreshDir("shared_err");
  const std::string report = (err / "first.json").string();
  const std::string cmd = "exec " + kGame + " --headless --new-game KNIGHT --slot 1 --autoplay " + minutes +
                          " --seed 7 --data-dir " + dir.string() + " >" + report + " 2>/dev/null";
  Running first{::fork()};
  if (first.pid == 0) {
    ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  KillAtEnd killer{first};
  for (int i = 0; i < 3000 && !fs::exists(dir / "brambleflit_1_player.bytes"); ++i) ::usleep(10000);
  const Finished second = RunToEnd("--headless --new-game 3 --slot 1 --frames 120 --data-dir " + dir.string(), err / "b");
  EXPECT_NE(second.out.find("\"saving\":false"), std::string::npos) << second.out;
  ASSERT_TRUE(first.Alive()) << "the first copy ended before the second ran: the test proves nothing";
  const int status = first.Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::ifstream in(report);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string json = ss.str();
  PlayerSaveData player;
  ASSERT_TRUE(SaveFile::LoadWithBackup((dir / "brambleflit_1_player.bytes").string(),
                                       (dir / "brambleflit_1_player_bk.bytes").string(), player));
  SystemSaveData system;
  ASSERT_TRUE(SaveFile::LoadWithBackup((dir / "brambleflit__system.bytes").string(),
                                       (dir / "brambleflit__system_bk.bytes").string(), system));
  EXPECT_GT(JsonNumber(json, "deepestFloor"), 1) << json;
  EXPECT_EQ(player.mMaxFloor, JsonNumber(json, "deepestFloor")) << json;
  EXPECT_GT(JsonNumber(json, "kingsCoin"), 0) << json;
  EXPECT_EQ(system.GetKingsCoin(), JsonNumber(json, "kingsCoin")) << json;
  std::ifstream log(dir / "log.txt");
  std::stringstream logText;
  logText << log.rdbuf();
  EXPECT_EQ(logText.str().find("abandoned"), std::string::npos) << "a save was abandoned";
  EXPECT_EQ(logText.str().find("cannot rename"), std::string::npos);
  fs::remove_all(dir);
  fs::remove_all(err);
}

// The shadow keeps a folder's changes in memory: the game reads back what it wrote, the disk
// keeps what it had, and paths outside the folder still reach the disk.
TEST(ShadowFileSystem, KeepsTheFolderAsItWasAndShowsTheChanges) {
  const fs::path dir = FreshDir("shadow");
  const fs::path outside = FreshDir("outside");
  const std::string a = (dir / "a.bytes").string(), b = (dir / "b.bytes").string();
  { std::ofstream(a, std::ios::binary) << "disk"; }
  bf::DiskFileSystem disk;
  bf::ShadowFileSystem shadow(disk, dir.string());
  const std::vector<uint8_t> fresh = {'n', 'e', 'w'};
  auto text = [](const std::optional<std::vector<uint8_t>>& v) { return v ? std::string(v->begin(), v->end()) : "<none>"; };

  EXPECT_EQ(text(shadow.ReadAll(a)), "disk");
  ASSERT_TRUE(shadow.WriteAll(b, fresh));
  EXPECT_EQ(text(shadow.ReadAll(b)), "new");
  EXPECT_EQ(text(shadow.ReadPrefix(b, 2)), "ne");
  ASSERT_TRUE(shadow.Rename(a, (dir / "a_bk.bytes").string()));
  EXPECT_FALSE(shadow.Exists(a));
  EXPECT_EQ(text(shadow.ReadAll((dir / "a_bk.bytes").string())), "disk");
  ASSERT_TRUE(shadow.Rename(b, a));
  EXPECT_EQ(text(shadow.ReadAll(a)), "new");
  EXPECT_TRUE(shadow.Remove((dir / "a_bk.bytes").string()));
  EXPECT_FALSE(shadow.Rename((dir / "nothing").string(), a)) << "a rename of nothing must fail";
  EXPECT_TRUE(shadow.MakeDirs((dir / "sub").string()));

  // The disk is untouched: one file, as it was.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(text(disk.ReadAll(a)), "disk");
  const std::string out = (outside / "shot.png").string();
  ASSERT_TRUE(shadow.WriteAll(out, fresh));
  EXPECT_TRUE(fs::exists(out)) << "a path outside the folder must reach the disk";
  fs::remove_all(dir);
  fs::remove_all(outside);
}

// In one process: a copy that finds the folder held keeps its saves in memory and shows the
// notice over the first scene, in the game's language; a tap closes it.
class NoticeOfACopyThatCannotSave : public ::testing::TestWithParam<const char*> {};

TEST_P(NoticeOfACopyThatCannotSave, ShowsInTheGamesLanguageAndATapClosesIt) {
  const std::string lang = GetParam();
  const fs::path dir = FreshDir("notice_" + lang);
  bf::FolderLock other;  // the copy that runs already
  ASSERT_EQ(other.Acquire((dir / "brambleflit.lock").string()), bf::FolderLock::State::HELD);
  bf::Log::SetStderr(false);
  Options opt;
  opt.dataDir = dir.string();
  opt.lang = lang;
  opt.newGameJob = "KNIGHT";
  opt.slot = 3;
  bf::FakeDevice device;
  device.language = lang;
  Global::ResetInstance();
  ASSERT_TRUE(PrepareRun(opt, device));
  EXPECT_FALSE(SavingToDisk());
  {
    bf::Engine engine;
    ASSERT_TRUE(StartGame(opt, engine));
    engine.Frame(1.0f / 60);
    bf::Node* notice = NoticeBanner::Find(engine);
    ASSERT_NE(notice, nullptr) << "no notice over the game";
    const bf::Node* label = notice->Find("TXT_NOTICE");
    ASSERT_TRUE(label && label->text);
    // Japanese in the 12-dot body font, English in the label font.
    const bf::TextFace face = lang == "en" ? bf::TextFace::Label : bf::TextFace::Body;
    EXPECT_EQ(label->text->face, face);
    EXPECT_EQ(label->text->text, NoticeBanner::Wrap(::NotSavingNotice(lang == "en"), NoticeBanner::WIDTH - 10, face));
    for (char32_t c : bf::DecodeUtf8(label->text->text))
      EXPECT_TRUE(c == U'\n' || bf::Font::For(face)->Has(c)) << "no glyph for U+" << std::hex << static_cast<uint32_t>(c);
    std::string unwrapped = label->text->text;
    for (size_t at; (at = unwrapped.find('\n')) != std::string::npos;) unwrapped.replace(at, 1, lang == "en" ? " " : "");
    EXPECT_EQ(unwrapped, ::NotSavingNotice(lang == "en"));
    EXPECT_NE(unwrapped.find(lang == "en" ? "does not save" : "保存しない"), std::string::npos) << unwrapped;
    // Every line fits the box.
    std::stringstream lines(label->text->text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(bf::Font::For(face)->LineWidth(bf::DecodeUtf8(line)), NoticeBanner::WIDTH - 10) << line;
    // The box is drawn on top: its fill colour at the top of the frame.
    EXPECT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/notice_not_saving_" + lang + ".png", 3));
    const bf::Framebuffer& fb = engine.FrameBufferRef();
    const uint8_t* px = fb.Pixels() + (static_cast<size_t>(6) * fb.Width() + 10) * 4;
    EXPECT_EQ(px[0], 42);
    EXPECT_EQ(px[1], 30);
    EXPECT_EQ(px[2], 20);
    // A tap closes it.
    const bf::Vec2 at = notice->WorldPosition();
    engine.QueueTouch({0, bf::TouchPhase::Down, at});
    engine.QueueTouch({0, bf::TouchPhase::Up, at});
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(NoticeBanner::Find(engine), nullptr) << "a tap does not close the notice";
    FinishRun(engine);
    AudioManager::ResetInstance();
  }
  EXPECT_FALSE(fs::exists(dir / "brambleflit_3_player.bytes")) << "a copy that cannot save wrote the slot";
  ReleaseDataFolder();
  bf::Device::Set(nullptr);
  bf::Log::CloseFile();
  bf::Log::SetStderr(true);
  Global::ResetInstance();
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Languages, NoticeOfACopyThatCannotSave, ::testing::Values("en", "ja"));

}  // namespace
