// brambleflit in a browser: the web back end, the data folder in the browser's storage and the
// same game as on the desktop. The page passes its address's settings as arguments:
//   --test       frames run only when the page's script steps them (browser tests)
//   --lang CODE  the language instead of the browser's
//   --fight N    the measuring run (a strong hero on cave floor N, random source seeded with 1),
//                kept in memory only: the browser's saves are neither read nor touched
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Run.h"
#include "battle/RandomManager.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Assets.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebPlatform.h"
#include "flow/GameScenes.h"
#include "save/Global.h"

namespace {
constexpr const char* kDataFolder = "/data";

struct WebGame {
  bf::WebDevice device;
  bf::WebFileSystem files{kDataFolder};
  bf::WebAudioDevice audio;
  std::unique_ptr<bf::Engine> engine;
  bf::WebPlatform platform;
  bool testMode = false;
  std::string lang;
  int fightFloor = 0;
};
WebGame* gGame = nullptr;

void Start(bool storageOk) {
  WebGame& g = *gGame;
  bf::Log::Line(std::string("brambleflit ") + GameConst::VERSION_NAME + " in a browser: data folder " + kDataFolder +
                (storageOk ? " (kept by the browser)"
                 : g.fightFloor > 0 ? " (the measuring fight: in memory only)"
                                    : " (in memory only: the browser keeps no storage)"));
  // The short sounds come in the background at once, the music when it is first played.
  for (int id = 1; id < SoundId::NUM; ++id) {
    const std::string path = SoundId::GetResourcePath(id);
    if (!path.empty() && path.find("/bgm_") == std::string::npos) g.audio.Prefetch(path);
  }
  g.engine = std::make_unique<bf::Engine>();
  g.platform.Open(*g.engine, &g.audio, g.testMode);
  Options opt;
  if (g.fightFloor > 0) {
    opt.fightFloor = g.fightFloor;
    // The same fight every time: the random source's clock is the game's own.
    bf::Engine* engine = g.engine.get();
    RandomManager::Instance().SetClock(
        [engine] { return SeededClock(1, engine->FrameCount() * static_cast<double>(bf::WebPlatform::kFrameTime)); });
  }
  if (!StartGame(opt, *g.engine)) {
    bf::Log::Line("web: the game could not start");
    return;
  }
  g.platform.Run();
}
}  // namespace

int main(int argc, char** argv) {
  gGame = new WebGame();  // lives as long as the page
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--test") == 0) gGame->testMode = true;
    else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) gGame->lang = argv[++i];
    else if (std::strcmp(argv[i], "--fight") == 0 && i + 1 < argc) gGame->fightFloor = std::atoi(argv[++i]);
  }
  gGame->device.SetDataFolder(kDataFolder);
  if (!gGame->lang.empty()) gGame->device.SetLanguageOverride(gGame->lang);
  bf::Device::Set(&gGame->device);
  bf::FileSystem::Set(&gGame->files);
  bf::AudioDevice::Set(&gGame->audio);
  bf::SetAssetRoot("/assets");
  if (gGame->fightFloor > 0) {
    Start(false);
    return 0;
  }
  bf::WebPlatform::MountStorage(kDataFolder, Start);
  // The page keeps running after main returns; frames come from the display.
  return 0;
}

// The floor the run is on, for the measuring script (a floor change is no fight frame).
extern "C" EMSCRIPTEN_KEEPALIVE int bf_web_floor() {
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  return player ? player->mCurrentFloor : -1;
}
