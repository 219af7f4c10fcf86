#include "app/Run.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/FolderLock.h"
#include "engine/ShadowFileSystem.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "flow/JobSelectScene.h"
#include "flow/PreTitleSceneManager.h"
#include "presentation/NoticeBanner.h"
#include "save/Global.h"
#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "save/SaveTool.h"
#include "save/SaveWriter.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/Monkey.h"
#include "battle/RandomManager.h"

#include <chrono>

#include <cctype>
#include <cstdlib>

namespace {
constexpr const char* kLockFileName = "brambleflit.lock";

// A JSON report of a run that could not save says so as its last member.
std::string WithSaving(std::string json) {
  if (!SavingToDisk() && !json.empty() && json.back() == '}') json.insert(json.size() - 1, ",\"saving\":false");
  return json;
}

// The data folder's lock, and the file service that keeps the saves in memory when another
// copy holds it.
bf::FolderLock gFolderLock;
std::unique_ptr<bf::ShadowFileSystem> gShadow;
}  // namespace

bool SavingToDisk() { return !gShadow; }

void ReleaseDataFolder() {
  if (gShadow) {
    bf::FileSystem::Set(nullptr);
    gShadow.reset();
  }
  gFolderLock.Release();
}

std::string NotSavingNotice(bool english) {
  return english ? "The game is already running in another window on this data folder. This one does not save, so the "
                   "other one's progress is safe."
                 : "ゲームはほかのウィンドウで同じデータフォルダを使って動いています。こちらでは保存しないので、あちらの進行は守られます。";
}

bool PrepareRun(const Options& opt, bf::Device& device) {
  ReleaseDataFolder();
  std::string folder = opt.dataDir.empty() ? bf::DefaultDataFolder() : opt.dataDir;
  if (!bf::FileSystem::Get().MakeDirs(folder)) {
    std::fprintf(stderr, "brambleflit: cannot use the data folder %s\n", folder.c_str());
    return false;
  }
  device.SetDataFolder(folder);
  if (!opt.lang.empty()) device.SetLanguageOverride(opt.lang);
  bf::Device::Set(&device);
  bf::Log::OpenFile(folder + "/log.txt");
  if (!opt.assets.empty()) bf::SetAssetRoot(opt.assets);
  bf::Log::Line(std::string("brambleflit ") + GameConst::VERSION_NAME + ": data folder " + folder + ", assets " + bf::AssetRoot());
  // One writer per folder: two copies saving one slot side by side would each rotate the
  // other's files away. A second copy plays on with its saves kept in memory.
  if (gFolderLock.Acquire(folder + "/" + kLockFileName) == bf::FolderLock::State::BUSY) {
    gShadow = std::make_unique<bf::ShadowFileSystem>(bf::FileSystem::Get(), folder);
    bf::FileSystem::Set(gShadow.get());
    bf::Log::Line("lock: another copy of the game is running on " + folder + "; this one plays without saving");
    std::fprintf(stderr,
                 "brambleflit: another copy of the game is running on the data folder %s; this one plays without "
                 "saving\n",
                 folder.c_str());
  }
  return true;
}

int JobFromName(const std::string& job) {
  char* end = nullptr;
  long n = std::strtol(job.c_str(), &end, 10);
  // A text that is a number throughout is never tried as a name: "0" or a number past the last job
  // gives 0 at once. Something like "3x" goes on to the name search.
  if (!job.empty() && *end == '\0') return n >= 1 && n < JobId::NUM ? static_cast<int>(n) : 0;
  std::string want;
  // toupper is undefined for negative values, which a plain char can hold for bytes outside ASCII;
  // hence the cast to unsigned char.
  for (char c : job) want += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int id = 1; id < JobId::NUM; ++id) {
    std::string name;
    for (char c : JobParamMaster::GetParam(static_cast<JobId::ID>(id)).GetName(true))
      if (c != ' ') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == want) return id;
  }
  return 0;
}

bool StartGame(const Options& opt, bf::Engine& engine) {
  RegisterGameScenes(engine);
  // A run that skips the title makes the first scene's process settings itself.
  const bool fromTitle = !opt.newGameChoose && opt.newGameJob.empty() && opt.continueSlot < 0;
  if (!fromTitle) PreTitleSceneManager::SetUpProcess();
  if (opt.newGameChoose) {
    // As the title's new-game slot does: the slot's record is loaded, the board starts it.
    Global::Instance().LoadPlayerSD(opt.slot);
    std::cout << "new game: slot " << opt.slot << ", choose the job\n";
    engine.LoadScene(JobSelectScene::NAME);
  } else if (!opt.newGameJob.empty()) {
    int job = JobFromName(opt.newGameJob);
    if (job == 0) {
      std::fprintf(stderr, "brambleflit: no job \"%s\" (a job name such as KNIGHT, or 1 to %d)\n",
                   opt.newGameJob.c_str(), JobId::NUM - 1);
      return false;
    }
    if (NewGameFromTool(job, opt.slot, std::cout, std::cerr) != 0) return false;
    // As the job board does: the very first game (seed 0) walks through the tutorial first.
    const PlayerSaveData* player = Global::Instance().GetPlayerSD();
    const bool tutorial = player && player->mRandomSeed == 0 && engine.HasScene("TutorialScene");
    engine.LoadScene(tutorial ? "TutorialScene" : "MainScene");
  } else if (opt.fightFloor > 0) {
    if (NewFightFromTool(opt.fightFloor, opt.slot, std::cout, std::cerr) != 0) return false;
    engine.LoadScene("MainScene");
  } else if (opt.continueSlot >= 0) {
    if (ContinueFromTool(opt.continueSlot, std::cout, std::cerr) != 0) return false;
    engine.LoadScene("MainScene");
  } else {
    engine.LoadScene(kFirstSceneName);
  }
  // As the browser's second tab does: the player learns at once that this copy keeps nothing.
  if (!SavingToDisk()) {
    const bool eng = Global::Instance().IsEnglish();
    NoticeBanner::Show(engine, NotSavingNotice(eng), eng ? bf::TextFace::Label : bf::TextFace::Body);
  }
  return true;
}

void FinishRun(bf::Engine& engine) {
  // The pause comes before the flush, so that saves it queues are written out as well.
  engine.NotifyPause(true);
  // Every queued save is on the disk before the game says it closed.
  SaveWriter::Get().Flush();
  bf::Log::Line("brambleflit: closed");
}

namespace {
std::string JsonEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') { out += '\\'; out += c; }
    else if (static_cast<unsigned char>(c) < 0x20) { char b[8]; std::snprintf(b, sizeof b, "\\u%04x", c); out += b; }
    else out += c;
  }
  return out;
}
}  // namespace

// The local time a seeded run pretends it is: a January day and hour picked by the seed, then
// moving on with the run's own clock, so every reseed of the random source repeats.
bf::DateTime SeededClock(long seed, double runSeconds) {
  const long base = seed % (28L * 86400L);
  const long t = base + static_cast<long>(runSeconds);
  bf::DateTime d;
  d.year = 2026;
  d.month = 1;
  d.day = 1 + static_cast<int>((t / 86400) % 28);
  d.hour = static_cast<int>(t / 3600 % 24);
  d.minute = static_cast<int>(t / 60 % 60);
  d.second = static_cast<int>(t % 60);
  return d;
}

int RunHeadless(const Options& opt) {
  bf::FakeDevice device;
  bf::Device real;
  device.language = opt.lang.empty() ? bf::LanguageFromEnvironment() : opt.lang;
  device.local = real.LocalNow();
  device.utc = real.UtcNow();
  device.unixSeconds = real.UnixSeconds();
  // The browser and the share sheet are not there; a share falls back and is only logged.
  device.openUrlResult = true;
  if (opt.seed) {
    const long seed = *opt.seed;
    device.local = SeededClock(seed, 0);
    device.utc = device.local;
    device.unixSeconds = 1767225600 + seed % (28L * 86400L);
    RandomManager::Instance().SetClock([&device, seed] { return SeededClock(seed, device.runSeconds); });
  }
  if (!PrepareRun(opt, device)) return 1;
  std::vector<bf::ScriptEvent> events;
  if (!opt.script.empty()) {
    auto bytes = bf::FileSystem::Get().ReadAll(opt.script);
    if (!bytes) {
      std::fprintf(stderr, "brambleflit: cannot read the script %s\n", opt.script.c_str());
      return 2;
    }
    std::string error;
    if (!bf::ParseScript(std::string(bytes->begin(), bytes->end()), events, error)) {
      std::fprintf(stderr, "brambleflit: %s: %s\n", opt.script.c_str(), error.c_str());
      return 2;
    }
  }
  bf::HeadlessAudioDevice audio;
  bf::AudioDevice::Set(&audio);
  int status = 0;
  {
    bf::Engine engine;
    engine.SetScreenSize(engine.CanvasWidth() * 3, engine.CanvasHeight() * 3);
    // Without a window nobody sees a frame until a screenshot asks for one; the update is the
    // same either way, so a run is the same game, only faster.
    engine.drawEveryFrame = opt.drawEveryFrame;
    if (opt.monkeyMinutes) {
      status = StartGame(opt, engine) ? RunMonkey(engine, device, *opt.monkeyMinutes, opt.seed.value_or(0)) : 1;
      FinishRun(engine);
    } else if (opt.autoplayMinutes && StartGame(opt, engine)) {
      status = RunAutoplay(engine, device, *opt.autoplayMinutes);
      FinishRun(engine);
    } else if (!opt.autoplayMinutes && StartGame(opt, engine)) {
      bf::HeadlessRunner runner(engine, &device);
      runner.SetScript(std::move(events));
      long frames = opt.frames ? *opt.frames : static_cast<long>((opt.seconds ? *opt.seconds : 10.0) * 60.0 + 0.5);
      // The run keeps no record of the calls on its sources, and the capture has its room from
      // the start: the steady frames allocate nothing.
      audio.SetRecordEvents(false);
      if (!opt.audioOut.empty()) {
        audio.SetCapture(true);
        audio.ReserveCapture(frames * bf::HeadlessRunner::kFrameTime + 1.0);
      }
      for (long i = 0; i < frames && !runner.QuitRequested(); ++i) {
        runner.Step();
        audio.Advance(bf::HeadlessRunner::kFrameTime);
      }
      if (!opt.audioOut.empty() && !audio.WriteCapture(opt.audioOut)) status = 1;
      FinishRun(engine);
      std::ostringstream line;
      line << "{\"scene\":\"" << JsonEscape(engine.CurrentSceneName()) << "\"";
      std::string extra = DescribeGameState(engine);
      if (!extra.empty()) line << "," << extra;
      line << ",\"frames\":" << runner.Frames() << ",\"seconds\":" << runner.Now();
      if (!SavingToDisk()) line << ",\"saving\":false";
      line << "}";
      std::cout << line.str() << std::endl;
    } else {
      status = 1;
    }
  }
  bf::AudioDevice::Set(nullptr);
  bf::Device::Set(nullptr);
  RandomManager::Instance().SetClock(nullptr);
  ReleaseDataFolder();
  bf::Log::CloseFile();
  return status;
}

int RunAutoplay(bf::Engine& engine, bf::FakeDevice& device, double minutes) {
  const auto start = std::chrono::steady_clock::now();
  // Nobody looks at the frames of an automatic run: only the update runs.
  engine.drawEveryFrame = false;
  bf::HeadlessRunner runner(engine, &device);
  AutoPlayer player(runner);
  const long frames = static_cast<long>(minutes * 60.0 * 60.0 + 0.5);
  // The run's first frames load the main scene; the report starts from the saved run.
  player.Begin();
  for (long i = 0; i < frames && !runner.QuitRequested(); ++i) {
    player.Step(engine);
    runner.Step();
    if (player.Sample(runner.Now())) break;
  }
  const AutoPlayer::Report& report = player.Finish();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << WithSaving(player.ToJson(wall)) << std::endl;
  bf::Log::Line("autoplay: " + player.ToJson(wall));
  if (!report.stuck) return 0;
  // A game that stopped moving must not pass for one that was played.
  std::fprintf(stderr, "brambleflit: autoplay stuck at %.2f s of game time: %s\n", report.stuckAt,
               report.stuckScreen.c_str());
  return 3;
}

int RunMonkey(bf::Engine& engine, bf::FakeDevice& device, double minutes, long seed) {
  const auto start = std::chrono::steady_clock::now();
  bf::HeadlessRunner runner(engine, &device);
  Monkey monkey(engine, runner, static_cast<uint32_t>(seed));
  const Monkey::Report& report = monkey.Run(minutes);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << WithSaving(monkey.ToJson(wall)) << std::endl;
  bf::Log::Line("monkey: " + monkey.ToJson(wall));
  if (!report.stuck) return 0;
  std::fprintf(stderr, "brambleflit: monkey stuck in %s at %.2f s of game time (seed %ld)\n",
               report.stuckScene.c_str(), report.stuckAt, seed);
  return 3;
}

// main calls this before PrepareRun, so it has to work with no device installed and no log open.
// The result becomes the exit status.
int DumpSave(const std::string& path) { return DumpSaveFile(path, std::cout, std::cerr); }
