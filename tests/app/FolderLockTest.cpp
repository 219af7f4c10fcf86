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
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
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

// Long enough to be still playing while a second copy starts and ends (the autoplay plays
// hundreds of game minutes a second).
const std::vector<std::string> kHolderArgs = {"--headless", "--new-game", "KNIGHT", "--slot", "1",
                                              "--autoplay", "3000", "--seed", "7"};

// The holder's new game is on the disk (it took the lock before): it holds the folder.
bool StartedItsGame(const fs::path& dir) {
  for (int i = 0; i < 1000; ++i) {
    if (fs::exists(dir / "brambleflit_1_player.bytes")) return true;
    ::usleep(10000);
  }
  return false;
}

std::vector<std::string> WithDir(std::vector<std::string> args, const fs::path& dir) {
  args.insert(args.end(), {"--data-dir", dir.string()});
  return args;
}

TEST(FolderLock, ASecondCopySavesNothingAndTheFirstLosesNothing) {
  if (!fs::exists(kGame)) GTEST_SKIP() << "no game binary at " << kGame;
  // What the first copy leaves when it runs alone.
  const fs::path alone = FreshDir("alone");
  Running reference = Start(WithDir(kHolderArgs, alone));
  const int refStatus = reference.Wait();
  ASSERT_TRUE(WIFEXITED(refStatus) && WEXITSTATUS(refStatus) == 0);
  const auto expected = SaveFiles(alone);
  ASSERT_TRUE(expected.count("brambleflit_1_player.bytes")) << "the run saved no player file";

  const fs::path dir = FreshDir("shared");
  Running first = Start(WithDir(kHolderArgs, dir));
  ASSERT_TRUE(StartedItsGame(dir));

  // The same slot again, with another job: saving would replace the first copy's run.
  const Finished second =
      RunToEnd("--headless --new-game 3 --slot 1 --frames 120 --data-dir " + dir.string(), dir / "second.err");
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.out.find("\"saving\":false"), std::string::npos) << second.out;
  EXPECT_NE(second.err.find("another copy of the game is running"), std::string::npos) << second.err;
  // The automatic player and the monkey say it too.
  const Finished third = RunToEnd("--headless --continue 1 --autoplay 5 --seed 3 --data-dir " + dir.string(), dir / "third.err");
  EXPECT_NE(third.out.find(",\"saving\":false}"), std::string::npos) << third.out;

  // Reading a save needs no lock.
  const Finished dump = RunToEnd("--dump-save " + (dir / "brambleflit_1_player.bytes").string(), dir / "dump.err");
  EXPECT_EQ(dump.code, 0) << dump.err;
  EXPECT_NE(dump.out.find("mJobId"), std::string::npos) << dump.out;

  ASSERT_TRUE(first.Alive()) << "the first copy ended before the others ran: the test proves nothing";
  const int status = first.Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto got = SaveFiles(dir);
  EXPECT_EQ(got.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(got.count(name)) << name << " is missing";
    EXPECT_TRUE(got.at(name) == bytes) << name << " differs from the first copy's own saves";
  }
  fs::remove_all(alone);
  fs::remove_all(dir);
}

TEST(FolderLock, AKilledHolderDoesNotBlockTheNextStart) {
  if (!fs::exists(kGame)) GTEST_SKIP() << "no game binary at " << kGame;
  const fs::path dir = FreshDir("killed");
  Running holder = Start(WithDir(kHolderArgs, dir));
  ASSERT_TRUE(StartedItsGame(dir));
  ASSERT_TRUE(holder.Alive());
  ::kill(holder.pid, SIGKILL);
  holder.Wait();
  ASSERT_TRUE(fs::exists(dir / "brambleflit.lock")) << "the lock file is expected to stay behind";

  const Finished next = RunToEnd("--headless --new-game 3 --slot 2 --frames 60 --data-dir " + dir.string(), dir / "next.err");
  EXPECT_EQ(next.code, 0) << next.err;
  EXPECT_EQ(next.out.find("\"saving\""), std::string::npos) << next.out;
  EXPECT_EQ(next.err.find("another copy"), std::string::npos) << next.err;
  EXPECT_TRUE(fs::exists(dir / "brambleflit_2_player.bytes")) << "the next start did not save";
  fs::remove_all(dir);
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
    EXPECT_EQ(label->text->text, NoticeBanner::Wrap(::NotSavingNotice(lang == "en"), NoticeBanner::WIDTH - 10));
    std::string unwrapped = label->text->text;
    for (size_t at; (at = unwrapped.find('\n')) != std::string::npos;) unwrapped.replace(at, 1, lang == "en" ? " " : "");
    EXPECT_EQ(unwrapped, ::NotSavingNotice(lang == "en"));
    EXPECT_NE(unwrapped.find(lang == "en" ? "does not save" : "保存しない"), std::string::npos) << unwrapped;
    // Every line fits the box.
    std::stringstream lines(label->text->text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(bf::Font::Default()->LineWidth(bf::DecodeUtf8(line)), NoticeBanner::WIDTH - 10) << line;
    // The box is drawn on top: its fill colour at the top of the frame.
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
