// brambleflit in a browser: the web back end, the data folder in the browser's storage and the
// same game as on the desktop. The page passes its address's settings as arguments:
//   --test       frames run only when the page's script steps them (browser tests)
//   --lang CODE  the language instead of the browser's
#include <emscripten.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Run.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Assets.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebPlatform.h"
#include "flow/GameScenes.h"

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
};
WebGame* gGame = nullptr;

void Start(bool storageOk) {
  WebGame& g = *gGame;
  bf::Log::Line(std::string("brambleflit ") + GameConst::VERSION_NAME + " in a browser: data folder " + kDataFolder +
                (storageOk ? " (kept by the browser)" : " (in memory only: the browser keeps no storage)"));
  // The short sounds come in the background at once, the music when it is first played.
  for (int id = 1; id < SoundId::NUM; ++id) {
    const std::string path = SoundId::GetResourcePath(id);
    if (!path.empty() && path.find("/bgm_") == std::string::npos) g.audio.Prefetch(path);
  }
  g.engine = std::make_unique<bf::Engine>();
  g.platform.Open(*g.engine, &g.audio, g.testMode);
  Options opt;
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
  }
  gGame->device.SetDataFolder(kDataFolder);
  if (!gGame->lang.empty()) gGame->device.SetLanguageOverride(gGame->lang);
  bf::Device::Set(&gGame->device);
  bf::FileSystem::Set(&gGame->files);
  bf::AudioDevice::Set(&gGame->audio);
  bf::SetAssetRoot("/assets");
  bf::WebPlatform::MountStorage(kDataFolder, Start);
  // The page keeps running after main returns; frames come from the display.
  return 0;
}
