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
#include <vector>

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
#include "save/PlayerSaveData.h"
#include "save/SaveBundle.h"
#include "save/SaveFile.h"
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
  // The saves panel beside the game screen (engine/web/web_saves.js).
  EM_ASM({ if (Module.bf.saves) Module.bf.saves.init(); });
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

// ----- saves that travel: the page's saves panel (engine/web/web_saves.js) -----------------
// The page reads and writes the zip archive; the game names the files to export and checks
// and puts in place the files of an import, with the same reader it loads saves with.
namespace {
std::vector<SaveBundle::Entry> gIncoming;
std::string gSavesText;

// A folder inside the data folder the page may name: the data folder or a before-import one.
std::string SavesFolder(const char* sub) {
  const std::string name = sub ? sub : "";
  if (name.empty()) return kDataFolder;
  if (name.rfind(SaveBundle::BEFORE_IMPORT_PREFIX, 0) != 0 || name.find('/') != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  return std::string(kDataFolder) + "/" + name;
}
}  // namespace

extern "C" {
// The save files of the data folder (or of its before-import folder `sub`) that decode whole,
// one name a line; the page zips them.
EMSCRIPTEN_KEEPALIVE const char* bf_web_saves_list(const char* sub) {
  gSavesText.clear();
  const std::string folder = SavesFolder(sub);
  if (folder.empty()) return "";
  for (const SaveBundle::Entry& e : SaveBundle::Collect(folder)) gSavesText += e.name + "\n";
  return gSavesText.c_str();
}
// An import: the archive's entries one by one (the name as its bytes), then check or import.
EMSCRIPTEN_KEEPALIVE void bf_web_saves_clear() { gIncoming.clear(); }
EMSCRIPTEN_KEEPALIVE void bf_web_saves_add(const uint8_t* name, int nameSize, const uint8_t* bytes, int size) {
  if (nameSize < 0 || size < 0) return;
  gIncoming.push_back({std::string(reinterpret_cast<const char*>(name), static_cast<size_t>(nameSize)),
                       std::vector<uint8_t>(bytes, bytes + size)});
}
// 1 when the entries may replace the saves; else 0 and the reason in bf_web_saves_text.
EMSCRIPTEN_KEEPALIVE int bf_web_saves_check() {
  gSavesText.clear();
  return SaveBundle::Check(gIncoming, gSavesText) ? 1 : 0;
}
// Checks, then pauses the game for good (its pause save runs first) and puts the entries in
// place of the saves; 1 when done (bf_web_saves_text: the folder keeping the replaced saves),
// 2 when it stopped half-way (the text says where the previous saves are), 0 when refused with
// nothing changed and the game going on (the reason in the text).
EMSCRIPTEN_KEEPALIVE int bf_web_saves_import(const char* stamp) {
  gSavesText.clear();
  if (!SaveBundle::Check(gIncoming, gSavesText)) return 0;
  // The pause save first (held: the page releases it when the import is refused).
  gGame->platform.SetHeld(true);
  std::string kept, why;
  const bool ok = SaveBundle::Import(kDataFolder, gIncoming, stamp ? stamp : "import", kept, why);
  gIncoming.clear();
  gSavesText = ok ? kept : why;
  if (!ok && why.find("incomplete") == std::string::npos) return 0;
  // Even a half-done import leaves the game's memory out of step with the files: it stays
  // stopped until the page loads it again.
  gGame->platform.Stop();
  return ok ? 1 : 2;
}
EMSCRIPTEN_KEEPALIVE const char* bf_web_saves_text() { return gSavesText.c_str(); }
// For the page's tests: every save file there is, "ok" or "damaged", and each slot's floor and
// play time as the game would load it (main file, else backup), as JSON.
EMSCRIPTEN_KEEPALIVE const char* bf_web_saves_state() {
  std::vector<std::string> damaged;
  std::vector<SaveBundle::Entry> good = SaveBundle::Collect(kDataFolder, &damaged);
  gSavesText = "{\"ok\":[";
  for (size_t i = 0; i < good.size(); ++i) gSavesText += (i ? ",\"" : "\"") + good[i].name + "\"";
  gSavesText += "],\"damaged\":[";
  for (size_t i = 0; i < damaged.size(); ++i) gSavesText += (i ? ",\"" : "\"") + damaged[i] + "\"";
  gSavesText += "],\"slots\":{";
  bool first = true;
  for (int slot = 0; slot < GameConst::MAX_SAVE_DATA_NUM; ++slot) {
    const std::string base = std::string(kDataFolder) + "/brambleflit_" + std::to_string(slot) + "_player";
    PlayerSaveData p;
    if (!SaveFile::LoadWithBackup(base + ".bytes", base + "_bk.bytes", p)) continue;
    gSavesText += (first ? "\"" : ",\"") + std::to_string(slot) + "\":{\"floor\":" + std::to_string(p.mCurrentFloor) +
                  ",\"maxFloor\":" + std::to_string(p.mMaxFloor) + ",\"time\":" + std::to_string(p.mPlayTime) + "}";
    first = false;
  }
  gSavesText += "}}";
  return gSavesText.c_str();
}
}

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
