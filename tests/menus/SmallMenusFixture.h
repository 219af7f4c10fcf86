#pragma once
// The small menus in the running main scene: a run of any job in either language, menus
// opened from the menu list as a player opens them, and a check that every text of a window
// stays inside its box.
#include <filesystem>
#include <functional>
#include <sstream>

#include "MenuSceneFixture.h"
#include "engine/Font.h"
#include "menus/TopMenuManager.h"
#include "tests/SavedFiles.h"

namespace menutest {

class SmallMenuScene : public MenuScene {
 protected:
  // A new run of `job` in `slot`, in English or Japanese, played into normal play with no menu.
  void StartAs(int job, bool english, int slot = 0, const std::function<void()>& edit = {}) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(job, slot, out, err), 0) << err.str();
    Global::Instance().SetEnglishFlg(english);
    if (edit) edit();
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(1.0);
    ASSERT_EQ(Scene().mGameState.GetState(), GameStateManager::MAIN_GAME);
    Menus().CloseMenu();
    runner.RunSeconds(0.2);
    ASSERT_FALSE(Menus().IsOpenMenu());
    audio.ClearEvents();
  }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  bool ListOpen() { return Menus().TOP_MENU_LIST_BOARD->IsOpenTopMenuListBoard(); }
  // The menu list opened (when it is not), then one of its buttons, then the unfold.
  void OpenFromList(const char* button) {
    if (!ListOpen()) Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    Tap(Find(std::string("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/") + button));
    runner.RunSeconds(0.15);
  }
  // A finger put down at `from`, dragged to `to` over a few frames, and lifted.
  void Drag(bf::Vec2 from, bf::Vec2 to) {
    runner.TouchDown(from);
    runner.Step();
    for (int i = 1; i <= 4; ++i) {
      runner.TouchMove(from + (to - from) * (static_cast<float>(i) / 4));
      runner.Step();
    }
    runner.TouchUp(to);
    runner.RunFrames(3);
  }
  // The volume of the last call on sources of a sound, as the audio device saw it.
  float DeviceVolume(SoundId::ID id) const {
    const std::string path = SoundId::GetResourcePath(id);
    float v = -1;
    for (const auto& e : audio.Events())
      if (e.path == path) v = e.volume;
    return v;
  }
  void RemoveSaves() {
    Global& g = Global::Instance();
    for (const std::string& p : {g.GetPlayerSavePath(), g.GetSystemSavePath(), g.GetRecordSavePath()})
      RemoveSavedFile(p);
  }
  bool PlayerFileWritten() { return SavedFileExists(Global::Instance().GetPlayerSavePath()); }
  bool SystemFileWritten() { return SavedFileExists(Global::Instance().GetSystemSavePath()); }
  bool RecordFileWritten() { return SavedFileExists(Global::Instance().GetRecordSavePath()); }
  void Shot(const std::string& name) {
    runner.RunFrames(1);
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/" + name + ".png", 3));
  }
};

// Canvas rectangle of a node's box: its image's draw size (or touch size) around it.
struct Rect {
  float l, r, b, t;
};
inline Rect BoxOf(const bf::Node& n) {
  bf::Vec2 size = n.image ? n.image->DrawSize() : bf::Vec2{0, 0};
  if (n.touch && n.touch->size.x > 0) size = n.touch->size;
  const bf::Affine m = n.WorldTransform();
  const bf::Vec2 a = m.Apply({-size.x * 0.5f, -size.y * 0.5f}), c = m.Apply({size.x * 0.5f, size.y * 0.5f});
  return {std::min(a.x, c.x), std::max(a.x, c.x), std::min(a.y, c.y), std::max(a.y, c.y)};
}

// Every bitmap-font glyph and every text line under `root` must lie inside the nearest framed
// box it sits in (a window, a well or a button), within the box's rim. Returns what ran past.
inline std::vector<std::string> TextsPastTheirBoxes(const bf::Node& root) {
  std::vector<std::string> out;
  std::function<void(const bf::Node&, const bf::Node*)> walk = [&](const bf::Node& n, const bf::Node* box) {
    if (!n.active) return;
    if (n.image && n.image->Sliced()) box = &n;
    auto check = [&](Rect ink, const std::string& what) {
      if (!box) return;
      // The rim of a frame or a button: 2 units that no text may cover.
      const Rect b = BoxOf(*box);
      if (ink.l < b.l + 2 || ink.r > b.r - 2 || ink.b < b.b + 2 || ink.t > b.t - 2)
        out.push_back(what + " runs past " + box->name);
    };
    if (n.name == "IMG_GLYPH" && n.image) {
      // The glyphs' ink is about one glyph step wide and seven rows high; a wide kana's seven
      // columns start two left of its box's centre.
      const bf::Vec2 p = n.WorldPosition();
      const bool wide = IsWideKanaPicture(n.image->picture);
      check({p.x - (wide ? 4.0f : 2.5f), p.x + (wide ? 3.0f : 2.5f), p.y - 3.5f, p.y + 3.5f},
            "a glyph of " + (n.Parent() ? n.Parent()->name : ""));
    }
    if (n.text && !n.text->text.empty() && bf::Font::Default()) {
      const std::u32string all = bf::DecodeUtf8(n.text->text);
      int lines = 1, width = 0;
      size_t start = 0;
      for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == U'\n') {
          width = std::max(width, bf::Font::Default()->LineWidth(std::u32string_view(all).substr(start, i - start)));
          if (i < all.size()) ++lines;
          start = i + 1;
        }
      }
      const bf::Vec2 p = n.WorldPosition();
      const float h = static_cast<float>(lines * n.text->lineHeight) * 0.5f;
      const float l = n.text->align == bf::TextAlign::Left    ? p.x
                      : n.text->align == bf::TextAlign::Right ? p.x - static_cast<float>(width)
                                                              : p.x - static_cast<float>(width) * 0.5f;
      check({l, l + static_cast<float>(width), p.y - h, p.y + h}, "the text of " + n.name);
    }
    for (const auto& c : n.Children()) walk(*c, box);
  };
  walk(root, nullptr);
  return out;
}

}  // namespace menutest
