#pragma once
// The real main scene, started from a new run and driven headless: taps land where a player's
// finger would, the back key is pressed as on a phone, and the sounds are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "menus/TopMenuBase.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/AsciiMaster.h"
#include "presentation/BitmapFont.h"
#include "save/Global.h"
#include "save/SaveTool.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/OfflineAdProvider.h"
#include "services/VideoAdManager.h"
#include "tests/GameSandboxTest.h"
#include "tests/GlyphReader.h"

namespace menutest {

// The text a bitmap-font line shows (printable ASCII only), read back from its glyph pictures.
inline std::string Shown(const BitmapFont* font) {
  std::string s;
  if (!font) return s;
  for (int32_t glyph : GlyphNumbersOf(*font)) s.push_back(static_cast<char>(glyph + 32));
  return s;
}

// The glyph numbers a text is drawn with (an unknown character as glyph 31), and those a line
// shows.
inline std::vector<int32_t> Glyphs(const std::string& text) {
  std::vector<int32_t> out;
  for (char32_t c : bf::DecodeUtf8(text)) {
    const int32_t i = AsciiMaster::GetCodeIndex(c);
    out.push_back(i < 0 ? 31 : i);
  }
  return out;
}
inline std::vector<int32_t> GlyphsOf(const BitmapFont* font) { return GlyphNumbersOf(*font); }

// Every text label shown under `root` (active all the way up), depth first.
inline void ShownTexts(const bf::Node& root, std::vector<std::string>& out) {
  if (!root.ActiveInHierarchy()) return;
  if (root.text && !root.text->text.empty()) out.push_back(root.text->text);
  for (const auto& child : root.Children()) ShownTexts(*child, out);
}

// A reserved example domain ("….example", RFC 2606) in a text, which a player must never see.
inline bool NamesExampleAddress(const std::string& text) { return text.find(".example") != std::string::npos; }

class MenuScene : public GameSandboxTest {
 protected:
  MenuScene() : GameSandboxTest("bf_menus") {}
  // The ad managers and the house-ad network live for the process: what a test's main scene
  // asked for (the tip strip) goes with the test, while its engine is still there, so that the
  // next test starts without it.
  ~MenuScene() override {
    AdManager::ResetInstance();
    VideoAdManager::ResetInstance();
    OfflineAdProvider::Instance().Reset();
  }

  // A new run of a knight in slot 0, the main scene loaded and played into normal play.
  void StartRun() {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0) << err.str();
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(1.0);
    ASSERT_EQ(Scene().mGameState.GetState(), GameStateManager::MAIN_GAME);
    // The run starts at the camp, where the king greets the hero; the tests start from no menu.
    Menus().CloseMenu();
    runner.RunSeconds(0.2);
    ASSERT_FALSE(Menus().IsOpenMenu());
    audio.ClearEvents();
  }
  MainScene& Scene() { return *static_cast<MainScene*>(engine.CurrentScene()); }
  TopMenuManager& Menus() { return Scene().mMenus; }

  // A finger tap on the middle of a node: down on one frame, up on the next, then a few
  // frames so that one sound effect does not swallow the next.
  void Tap(const bf::Node* node) {
    ASSERT_NE(node, nullptr);
    runner.Tap(node->WorldPosition());
    runner.RunFrames(4);
  }
  void TapAt(bf::Vec2 pos) {
    runner.Tap(pos);
    runner.RunFrames(4);
  }
  void Back() {
    runner.PressKey(bf::Key::Back);
    runner.RunFrames(3);
  }
  bf::Node* Find(const std::string& path) { return Scene().Root().Find(path); }
  int Played(SoundId::ID id) const {
    const std::string path = SoundId::GetResourcePath(id);
    return audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, path) +
           audio.Count(bf::HeadlessAudioDevice::Event::PLAY, path);
  }

  bf::Engine engine;
  bf::HeadlessRunner runner{engine, &device};
};

}  // namespace menutest
