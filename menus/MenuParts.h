#pragma once
// The pieces every menu is built from: sliced window frames of the interface kit, stone and
// gold buttons with a bitmap-font label or an icon, and bitmap-font labels. A menu keeps one
// MenuParts; it owns the labels and the button widgets it made, so they live as long as the
// menu's nodes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "presentation/BitmapFont.h"
#include "presentation/LabelMoveButton.h"
#include "presentation/UiKit.h"

class MenuParts {
 public:
  enum class Look { STONE, GOLD, ROUND, ROUND_GOLD };

  explicit MenuParts(const bf::Node* glyph = nullptr) : mGlyph(glyph) {}
  void SetGlyph(const bf::Node* glyph) { mGlyph = glyph; }
  const bf::Node* Glyph() const { return mGlyph; }
  // Whether the labels made from now on draw half-width kana with full-width glyphs (they do
  // unless a screen whose boxes are sized for the narrow ones says otherwise).
  void SetWideKana(bool on) { mWideKana = on; }
  bool WideKana() const { return mWideKana; }

  // A sliced frame of the kit (`cell` of the frame sheet) `size` units big centred at `pos`.
  // A frame that blocks touches takes every touch that lands on it and no button lies over, so
  // nothing under the window (the thumb's panel) sees it.
  static bf::Node* Frame(bf::Node* parent, const std::string& name, int32_t cell, bf::Vec2 pos, bf::Vec2 size,
                         bool blocksTouch);

  // A box `size` units big centred at `pos` that shows its children only inside itself and
  // takes no touches: a picture put in it never crosses the frame it sits in.
  static bf::Node* ClipBox(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size);

  // A bitmap-font line under `parent` at `pos`.
  BitmapFont* Label(bf::Node* parent, const std::string& name, bf::Vec2 pos, const std::string& text,
                    BitmapFont::TYPE type = BitmapFont::FONT_8X9, BitmapFont::ALIGN align = BitmapFont::CENTER,
                    bf::Color color = bf::Color::White());

  // A button with a centred bitmap-font label. `font` (optional) receives the label.
  bf::Node* TextButton(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                       const std::string& text, Look look, std::function<void()> onClick, BitmapFont** font = nullptr);
  // A button with an icon of the kit and, when `text` is not empty, a label right of it.
  bf::Node* IconButton(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size, int32_t icon,
                       const std::string& text, Look look, std::function<void()> onClick,
                       BitmapFont** font = nullptr);

  // (Re)attaches a button's touch handling: the pressed picture while the finger holds it, the
  // face's content ("Label") sinking with the face, and the click. Every earlier handler of
  // the node is dropped first, so a copy of a button gets handlers of its own.
  void WireButton(bf::Node* button, Look look, std::function<void()> onClick);

  // The labels and widgets made so far (their count, for tests of the layout).
  size_t LabelCount() const { return mFonts.size(); }

 private:
  const bf::Node* mGlyph = nullptr;
  bool mWideKana = true;
  std::vector<std::unique_ptr<BitmapFont>> mFonts;
  std::vector<std::unique_ptr<LabelMoveButton>> mMovers;
};
