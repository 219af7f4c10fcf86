// The hero walks from B4F down to the first boss floor, headless, with the music streamed from
// its Ogg Vorbis file (as shipped) and, for comparison, read whole from a WAV rendering (as the
// game did before its music shipped compressed). The iteration time is the step in which the
// boss music began; "worst_ms" the slowest step from the move until then (the boss floor's
// entry sets up its music, the warning banner plays a jingle and then the boss music);
// "step_ms" the median step. Each step also mixes its sound, as a headless run does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "data/SoundId.h"
#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "services/AudioManager.h"

namespace {

namespace fs = std::filesystem;

// An asset folder like the build's, with the music as WAV files instead of Ogg Vorbis.
fs::path WavAssets() {
  const fs::path built(bf::DefaultAssetRoot()), out = fs::temp_directory_path() / "bf_bench_wav_assets";
  if (fs::exists(out / "Sounds" / "bgm_boss.wav")) return out;
  fs::remove_all(out);
  fs::copy(built, out, fs::copy_options::recursive);
  for (const auto& e : fs::directory_iterator(out / "Sounds"))
    if (e.path().extension() == ".ogg") fs::remove(e.path());
  for (const auto& e : fs::directory_iterator(built.parent_path().parent_path() / "music-wav"))
    fs::copy_file(e.path(), out / "Sounds" / e.path().filename(), fs::copy_options::overwrite_existing);
  return out;
}

void BM_BossMusicStartStep(benchmark::State& state) {
  const bool wav = state.range(0) == 1;
  const std::string oldRoot = bf::AssetRoot();
  bf::SetAssetRoot(wav ? WavAssets().string() : bf::DefaultAssetRoot());
  const fs::path dir = fs::temp_directory_path() / "bf_bench_boss";
  bf::Log::SetStderr(false);
  double worst = 0;
  std::vector<double> others;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    bf::FakeDevice device;
    device.SetDataFolder(dir.string());
    bf::Device::Set(&device);
    bf::HeadlessAudioDevice audio;
    audio.SetRecordEvents(false);
    bf::AudioDevice::Set(&audio);
    Global::ResetInstance();
    AudioManager::ResetInstance();
    Global::Instance().LoadPlayerSD(1);
    PlayerSaveData* player = Global::Instance().GetPlayerSD();
    player->mCurrentFloor = 4;  // the floor above the first boss
    if (player->mHpNow <= 0) player->mHpNow = 50;
    double startStep = 0;
    {
      bf::Engine engine;
      RegisterGameScenes(engine);
      engine.LoadScene("MainScene");
      bf::HeadlessRunner runner(engine, &device);
      runner.RunFrames(120);
      auto* scene = static_cast<MainScene*>(engine.CurrentScene());
      scene->mGameState.MoveFloor(false);  // off the right edge: one floor down
      for (int i = 0; i < 60 * 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        runner.Step();
        audio.Advance(bf::HeadlessRunner::kFrameTime);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, s);
        if (AudioManager::Instance().GetBgm() == SoundId::BGM_BOSS) {
          startStep = s;
          break;
        }
        others.push_back(s);
      }
      if (startStep == 0) state.SkipWithError("the boss music never started");
      state.SetIterationTime(startStep);
    }
    Global::ResetInstance();
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    bf::Device::Set(nullptr);
  }
  std::sort(others.begin(), others.end());
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["step_ms"] = others.empty() ? 0.0 : others[others.size() / 2] * 1000.0;
  state.SetLabel(wav ? "music read whole from WAV (before)" : "music streamed from Ogg Vorbis");
  bf::Log::SetStderr(true);
  bf::SetAssetRoot(oldRoot);
  fs::remove_all(dir);
}
BENCHMARK(BM_BossMusicStartStep)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

#if BF_BENCH_SDL
#include <cstdlib>

#include "engine/sdl/SdlAudio.h"

namespace {

// The window's share of it: the first play of the boss music on the desktop device (SDL's dummy
// sound driver), as a music source streaming the Ogg Vorbis file on SDL_mixer's music channel,
// and as the game played it before, a sound read whole from the WAV file into a chunk; with the
// output at the music's own rate and at 48 kHz (a sound server's usual rate: a chunk is then
// converted whole as it loads).
void BM_SdlStartBossMusic(benchmark::State& state) {
  const bool wav = state.range(0) == 1;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string oldRoot = bf::AssetRoot();
  bf::SetAssetRoot(wav ? WavAssets().string() : bf::DefaultAssetRoot());
  bf::Log::SetStderr(false);
  for (auto _ : state) {
    bf::SdlAudioDevice audio;
    bf::SdlAudioDevice::Settings settings;
    settings.frequency = static_cast<int>(state.range(1));
    if (!audio.Open(settings)) {
      state.SkipWithError("no sound output");
      break;
    }
    auto music = wav ? audio.CreateSource("Sounds/bgm_boss") : audio.CreateMusicSource("Sounds/bgm_boss");
    music->SetLoop(true);
    const auto t0 = std::chrono::steady_clock::now();
    music->Play();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!music->IsPlaying()) state.SkipWithError("the boss music does not play");
  }
  state.SetLabel(wav ? "chunk read whole from WAV (before)" : "streamed from Ogg Vorbis");
  bf::Log::SetStderr(true);
  bf::SetAssetRoot(oldRoot);
}
BENCHMARK(BM_SdlStartBossMusic)->ArgsProduct({{0, 1}, {44100, 48000}})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The jingles that sound over the music (the victory tune, the level-up tune) play as chunks,
// read whole from their WAV files at their first play: what that first play costs.
void BM_SdlFirstJingle(benchmark::State& state) {
  const char* path = state.range(0) == 0 ? "Sounds/jingle_victory" : "Sounds/jingle_levelup";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string oldRoot = bf::AssetRoot();
  bf::SetAssetRoot(bf::DefaultAssetRoot());
  for (auto _ : state) {
    bf::SdlAudioDevice audio;
    bf::SdlAudioDevice::Settings settings;
    settings.frequency = static_cast<int>(state.range(1));
    if (!audio.Open(settings)) {
      state.SkipWithError("no sound output");
      break;
    }
    auto jingle = audio.CreateSource(path);
    const auto t0 = std::chrono::steady_clock::now();
    jingle->PlayOneShot();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.SetLabel(path);
  bf::SetAssetRoot(oldRoot);
}
BENCHMARK(BM_SdlFirstJingle)->ArgsProduct({{0, 1}, {44100, 48000}})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
