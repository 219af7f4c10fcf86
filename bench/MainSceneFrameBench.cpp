// Cost of one main-scene frame (update + headless draw), and of drawing a busy screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {

// The devices are declared before the engine and the runner, so they are destroyed after both.
struct MainSceneBed {
  MainSceneBed() : dir(std::filesystem::temp_directory_path() / "bf_bench_main") {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    device.SetDataFolder(dir.string());
    bf::Device::Set(&device);
    bf::AudioDevice::Set(&audio);
    bf::Log::SetStderr(false);
    // Fresh singletons, so that nothing carries over from a benchmark run earlier in the same
    // process.
    Global::ResetInstance();
    AudioManager::ResetInstance();
    Global::Instance().LoadPlayerSD(0);
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    // Sixty untimed frames keep the scene's start out of the measurement.
    runner.RunFrames(60);
  }
  // The body runs before the members are destroyed, so the global device pointers are cleared
  // while both devices still exist.
  ~MainSceneBed() {
    Global::ResetInstance();
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    bf::Device::Set(nullptr);
    bf::Log::SetStderr(true);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  bf::FakeDevice device;
  bf::HeadlessAudioDevice audio;
  bf::Engine engine;
  bf::HeadlessRunner runner{engine, &device};
};

void BM_MainSceneFrame(benchmark::State& state) {
  MainSceneBed bed;
  for (auto _ : state) bed.runner.Step();
  // The label shows which scene the run ended in.
  state.SetLabel(bed.engine.CurrentSceneName());
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// A screen as busy as a crowded floor: a full background, 300 sprites (some turned and
// scaled), and eight lines of text.
void BM_DrawBusyScreen(benchmark::State& state) {
  bf::RgbaImage img;
  img.width = 64;
  img.height = 32;
  img.pixels.assign(64 * 32 * 4, 200);
  // 64x32 pixels cut into 32x32 cells give two pictures, which i % 2 alternates between.
  const bf::Sheet* sheet = bf::Resources::AddSheet("Bench/cells32x32", img, 32, 32);
  bf::Node root("root");
  bf::Node* bg = root.CreateChild("bg");
  bg->AddImage().size = {180, 320};
  for (int i = 0; i < 300; ++i) {
    bf::Node* n = root.CreateChild("s");
    n->AddImage(bf::Picture{sheet, i % 2});
    // Spreads x over -80..79 and y over -150..149: i = 30 lands at (-30, -60).
    n->position = {static_cast<float>(i * 7 % 160 - 80), static_cast<float>(i * 13 % 300 - 150)};
    // Multiples of 35 are both turned and scaled.
    if (i % 5 == 0) n->rotation = 30.0f;
    if (i % 7 == 0) n->scale = {1.5f, 1.5f};
  }
  for (int i = 0; i < 8; ++i) root.CreateChild("t")->AddText("LV 99 HP 1234/5678 ゆうしゃ");
  bf::Framebuffer fb(180, 320);
  for (auto _ : state) {
    // Clearing is part of the timed work; each pass starts from the same black screen.
    fb.Clear(bf::Color::Black());
    bf::Renderer(fb).DrawTree(root);
    // Keeps the compiler from dropping drawing whose pixels are never read.
    benchmark::DoNotOptimize(fb.Pixels());
  }
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
