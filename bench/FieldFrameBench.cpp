// One frame of the field on a full cave floor in the middle of a fight: the update alone, the
// update with the drawing, and the heap allocations a steady frame makes (counted by a
// replacement of the global allocator; the goal is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <sstream>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "battle/HeroStatusData.h"
#include "save/Global.h"
#include "save/SaveTool.h"
#include "save/SaveWriter.h"
#include "services/AudioManager.h"

namespace {
std::atomic<long> gAllocations{0};
// Only the timed frames are counted: a fresh row's set-up between them is not a steady frame.
std::atomic<bool> gCounting{true};
}  // namespace

// The replacement pairs malloc with free throughout; the compiler cannot see that across the
// two functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A run on a deep cave floor with the hero walking into the row: after a few seconds he is in
// the thick of it, with labels, effects and coins about.
struct FightBed {
  explicit FightBed(int floor) : dir(std::filesystem::temp_directory_path() / "bf_bench_field") {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    device.SetDataFolder(dir.string());
    bf::Device::Set(&device);
    // The silent device: the recording one keeps a log of every call and a list of voices
    // that only a mixer drains, which would be counted as the game's.
    bf::AudioDevice::Set(&audio);
    bf::Log::SetStderr(false);
    Global::ResetInstance();
    AudioManager::ResetInstance();
    std::ostringstream out, err;
    // A hero strong enough to stand the floor for the whole measurement.
    NewFightFromTool(floor, 0, out, err);
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunFrames(40);
    engine.SetKeyHeld(bf::Key::Right, true);
    runner.RunSeconds(4.0);
  }
  ~FightBed() {
    Global::ResetInstance();
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    bf::Device::Set(nullptr);
    bf::Log::SetStderr(true);
    std::filesystem::remove_all(dir);
  }
  MainScene& Scene() { return *static_cast<MainScene*>(engine.CurrentScene()); }
  std::filesystem::path dir;
  bf::FakeDevice device;
  bf::SilentAudioDevice audio;
  bf::Engine engine;
  bf::HeadlessRunner runner{engine, &device};
};

// One frame of the fight; when the row is beaten (or the hero fell) and the floor is left, a
// fresh row of the same floor is set up outside the timing, so every timed frame is a frame of
// a full cave floor.
void FightFrame(benchmark::State& state, FightBed& bed, int floor) {
  bed.runner.Step();
  MainScene& scene = bed.Scene();
  if (scene.mGameState.GetState() != GameStateManager::MAIN_GAME || scene.mMonsters.mMonsterNum == 0 ||
      !scene.mMonsters.mFrontMonster || Global::Instance().GetPlayerSD()->mCurrentFloor != floor) {
    state.PauseTiming();
    gCounting = false;
    Global::Instance().GetShareData().mHeroStatusData.mHpNow = Global::Instance().GetShareData().mHeroStatusData.mHpMax;
    for (int i = 0; i < 600 && scene.mGameState.GetState() != GameStateManager::MAIN_GAME; ++i) bed.runner.Step();
    scene.mWorld.EnterFloor(floor, 1);
    gCounting = true;
    state.ResumeTiming();
  }
}

void Report(benchmark::State& state, FightBed& bed, long allocations, long frames) {
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
  state.counters["monsters"] = bed.Scene().mMonsters.mMonsterNum;
  state.counters["floor"] = Global::Instance().GetPlayerSD()->mCurrentFloor;
}

void BM_FieldFrameUpdate(benchmark::State& state) {
  FightBed bed(static_cast<int>(state.range(0)));
  bed.engine.drawEveryFrame = false;
  const long before = gAllocations.load();
  long frames = 0;
  for (auto _ : state) {
    FightFrame(state, bed, static_cast<int>(state.range(0)));
    ++frames;
  }
  Report(state, bed, gAllocations.load() - before, frames);
}
BENCHMARK(BM_FieldFrameUpdate)->Arg(23)->Unit(benchmark::kMicrosecond);

void BM_FieldFrameUpdateAndDraw(benchmark::State& state) {
  FightBed bed(static_cast<int>(state.range(0)));
  const long before = gAllocations.load();
  long frames = 0;
  for (auto _ : state) {
    FightFrame(state, bed, static_cast<int>(state.range(0)));
    ++frames;
  }
  Report(state, bed, gAllocations.load() - before, frames);
}
BENCHMARK(BM_FieldFrameUpdateAndDraw)->Arg(23)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The worst frame around the saves: a weak hero on a deep floor falls again and again; the frame
// of each fall's return to the camp saves the player, system and record files into a real
// folder. The game thread encodes the three records and queues them (save_frame_ms, and
// worst_frame_ms over every frame around it, against the 16.7 ms a frame has); the save
// writer's thread does the file work (temporary file, fsync, rotation, folder fsync) while the
// game goes on: writer_ms runs from the start of the save frame to the third file landed.
void BM_SaveFrameWorst(benchmark::State& state) {
  FightBed bed(23);
  bed.engine.drawEveryFrame = false;
  PlayerSaveData& p = *Global::Instance().GetPlayerSD();
  HeroStatusData& hero = Global::Instance().GetShareData().mHeroStatusData;
  using Clock = std::chrono::steady_clock;
  std::atomic<int> landed{0};
  std::atomic<Clock::rep> lastLanded{0};
  SaveWriter::Get().SetCompletedHook([&](const std::string&, bool) {
    lastLanded = Clock::now().time_since_epoch().count();
    landed.fetch_add(1);
  });
  double worstMs = 0, saveFramesMs = 0, writerMs = 0, worstWriterMs = 0;
  int returns = 0;
  for (auto _ : state) {
    // Back in play, then weak again on the deep floor, walking into the row.
    for (int i = 0; i < 900 && bed.Scene().mGameState.GetState() != GameStateManager::MAIN_GAME; ++i) bed.runner.Step();
    bed.Scene().mWorld.EnterFloor(23, 1);
    hero.mHpNow = 1;
    // The return to the camp stopped the walk: the arrow goes down again.
    bed.engine.SetKeyHeld(bf::Key::Right, false);
    bed.runner.Step();
    bed.engine.SetKeyHeld(bf::Key::Right, true);
    p.mCoinNum = 100;
    SaveWriter::Get().Flush();
    const int landedBefore = landed.load();
    bool saved = false;
    Clock::time_point saveStart;
    for (int frame = 0; frame < 60 * 60 && !saved; ++frame) {
      const auto start = Clock::now();
      bed.runner.Step();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worstMs = std::max(worstMs, ms);
      if (bed.Scene().mGameState.GetState() == GameStateManager::WARP_START_POINT) {
        saved = true;
        saveStart = start;
        saveFramesMs += ms;
        ++returns;
      }
    }
    // The game goes on while the writer works; those frames count for the worst one too.
    for (int frame = 0; saved && frame < 600 && landed.load() < landedBefore + 3; ++frame) {
      const auto start = Clock::now();
      bed.runner.Step();
      worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    SaveWriter::Get().Flush();
    if (saved) {
      const double ms =
          std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(lastLanded.load())) - saveStart)
              .count();
      writerMs += ms;
      worstWriterMs = std::max(worstWriterMs, ms);
    }
  }
  SaveWriter::Get().SetCompletedHook(nullptr);
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["save_frame_ms"] = returns > 0 ? saveFramesMs / returns : 0;
  state.counters["writer_ms"] = returns > 0 ? writerMs / returns : 0;
  state.counters["worst_writer_ms"] = worstWriterMs;
  state.counters["returns"] = returns;
}
BENCHMARK(BM_SaveFrameWorst)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
