// brambleflit: picks the back end, reads the command line and runs the game.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/Run.h"
#include "data/GameConst.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlAudio.h"
#include "flow/GameScenes.h"
#include "presentation/UiKit.h"
#include "services/AudioManager.h"

#include <SDL.h>

// The build's project version and the game's own version text must not drift apart.
static_assert(std::string_view(GameConst::VERSION_NAME) == "VER " BF_VERSION);

namespace {
std::string ExecutableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.parent_path().string();
}
}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string error;
  if (!ParseOptions(argc, argv, opt, error)) {
    std::fprintf(stderr, "brambleflit: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (opt.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("%s\n", GameConst::VERSION_NAME);
    return 0;
  }
  if (opt.assets.empty()) {
    std::string beside = ExecutableDir() + "/assets";
    if (std::filesystem::is_directory(beside)) opt.assets = beside;
  }
  if (!opt.dumpSave.empty()) return DumpSave(opt.dumpSave);
  if (opt.headless) return RunHeadless(opt);

  bf::DesktopDevice device;
  if (!PrepareRun(opt, device)) return 1;
  // The first frame's pictures (the splash hands over to the title at once) and the label font
  // are decoded while SDL opens the window; every other sheet and every sound loads on first use.
  const bool splashFirst = opt.newGameJob.empty() && opt.continueSlot < 0;
  bf::AssetPreload preload(splashFirst ? FirstFramePictures() : std::vector<std::string>{}, true);
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    bf::Log::Line(std::string("sdl: cannot start: ") + SDL_GetError());
    return 1;
  }
  bf::Engine engine;
  bf::SdlPlatform platform;
  bf::SdlOptions so;
  so.windowWidth = opt.windowW;
  so.windowHeight = opt.windowH;
  so.fullscreen = opt.fullscreen;
  if (opt.frames) so.frames = *opt.frames;
  if (!platform.Open(engine, so)) {
    std::fprintf(stderr, "brambleflit: no display to open the window on (try --headless)\n");
    SDL_Quit();
    return 1;
  }
  // The sound output opens in the background once the first sound is asked for.
  bf::SdlAudioDevice audio;
  audio.OpenOnFirstUse();
  bf::AudioDevice::Set(&audio);
  platform.onPause = [&audio](bool paused) { audio.SetPaused(paused); };
  // Sound goes before SDL does: the sources first, then the output.
  auto closeAudio = [&audio] {
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    audio.Close();
  };
  preload.Wait();
  if (!StartGame(opt, engine)) {
    closeAudio();
    SDL_Quit();
    return 1;
  }
  platform.Run(engine);
  bf::Log::Format("sdl: %ld frames, %ld presented", platform.RunFrames(), platform.PresentedFrames());
  FinishRun(engine);
  ReleaseDataFolder();
  closeAudio();
  SDL_Quit();
  return 0;
}
