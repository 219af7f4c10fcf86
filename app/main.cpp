// brambleflit: picks the back end, reads the command line and runs the game.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/Run.h"
#include "app/SaveArchive.h"
#include "data/GameConst.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/WindowSettings.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlAudio.h"
#include "flow/GameScenes.h"
#include "presentation/UiKit.h"
#include "services/AudioManager.h"

#include <SDL.h>

// The build's project version and the game's own version text must not drift apart.
static_assert(std::string_view(GameConst::VERSION_NAME) == "VER " BF_VERSION);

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
  if (!opt.dumpSave.empty()) return DumpSave(opt.dumpSave);
  if (!opt.exportSaves.empty() || !opt.importSaves.empty()) {
    const std::string folder = opt.dataDir.empty() ? bf::DefaultDataFolder() : opt.dataDir;
    return opt.exportSaves.empty() ? ImportSaves(folder, opt.importSaves, std::cout, std::cerr)
                                   : ExportSaves(folder, opt.exportSaves, std::cout, std::cerr);
  }
  // --assets wins; else the folder found from the executable's own place (a build folder's
  // bin/assets, an installed prefix's share/brambleflit). Missing or foreign assets end the
  // run here with one line, before a window opens on pictures that are not there.
  if (opt.assets.empty()) opt.assets = bf::DefaultAssetRoot();
  const std::string assetProblem = bf::AssetRootProblem(opt.assets, BF_VERSION);
  if (!assetProblem.empty()) {
    std::fprintf(stderr, "brambleflit: %s\n", assetProblem.c_str());
    return 2;
  }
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
  // The window as the last run left it, unless the command line says otherwise.
  const std::string windowFile = bf::DefaultWindowSettingsPath();
  if (auto remembered = bf::LoadWindowPlacement(windowFile); remembered && opt.windowW == 0) {
    so.windowWidth = remembered->width;
    so.windowHeight = remembered->height;
    so.fitToScreen = true;
    so.hasPosition = remembered->hasPosition;
    so.x = remembered->x;
    so.y = remembered->y;
    so.fullscreen = remembered->fullscreen;
  } else {
    so.windowWidth = opt.windowW;
    so.windowHeight = opt.windowH;
  }
  if (opt.fullscreen) so.fullscreen = true;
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
  bf::SaveWindowPlacement(windowFile, platform.Placement());
  ReleaseDataFolder();
  closeAudio();
  SDL_Quit();
  return 0;
}
