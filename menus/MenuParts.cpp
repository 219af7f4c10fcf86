/*
 * Builds menu widgets as node subtrees: a sliced picture for a button's body, a "Label" child for
 * what sits on its face, and handlers on its touch target. TextButton and IconButton lay out the
 * face first, then pass the node to WireButton, which swaps the pictures and adds the widget that
 * moves the label. The nodes hang in the caller's tree, but the fonts and movers stay in this
 * object's lists, so it must outlive any use of them. The glyph must be set before a label is
 * made, because the font takes it on construction.
 */
#include "menus/MenuParts.h"

#include <cmath>

#include "engine/Resources.h"

namespace {

// One slice serves both pictures, because a press swaps the picture alone.
struct LookCells {
  int32_t normal, pressed;
  UiKit::Slice slice;
};

LookCells CellsOf(MenuParts::Look look) {
  switch (look) {
    case MenuParts::Look::GOLD:
      return {UiKit::BUTTON_GOLD, UiKit::BUTTON_GOLD_PRESSED, UiKit::BUTTON_SLICE};
    case MenuParts::Look::ROUND:
      return {UiKit::BUTTON_ROUND, UiKit::BUTTON_ROUND_PRESSED, UiKit::BUTTON_ROUND_SLICE};
    case MenuParts::Look::ROUND_GOLD:
      return {UiKit::BUTTON_ROUND_GOLD, UiKit::BUTTON_ROUND_GOLD_PRESSED, UiKit::BUTTON_ROUND_SLICE};
    case MenuParts::Look::STONE:
    default:
      return {UiKit::BUTTON_STONE, UiKit::BUTTON_STONE_PRESSED, UiKit::BUTTON_SLICE};
  }
}

// The button's face content sits 1 px above its centre (the lip takes the bottom rows); the
// "Label" node itself stays at 0 so that the label mover can sink it by the press depth.
bf::Node* FaceContent(bf::Node* button) {
  bf::Node* label = button->CreateChild("Label");
  bf::Node* content = label->CreateChild("FACE");
  content->position = {0, 1};
  return content;
}

bf::Node* MakeButtonNode(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                         MenuParts::Look look) {
  bf::Node* button = parent->CreateChild(name);
  button->position = pos;
  const LookCells cells = CellsOf(look);
  bf::ImageComponent& img = button->AddImage(bf::Resources::GetPicture(UiKit::BUTTON_PATH, cells.normal));
  UiKit::ApplySlice(img, cells.slice);
  img.size = size;
  return button;
}

}  // namespace

bf::Node* MenuParts::Frame(bf::Node* parent, const std::string& name, int32_t cell, bf::Vec2 pos, bf::Vec2 size,
                           bool blocksTouch) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::ImageComponent& img = n->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, cell));
  // A cell not named here is cut with FRAME_SLICE, so a new thin frame must be added to this test.
  const bool thin = cell == UiKit::FRAME_HUD || cell == UiKit::FRAME_PLATE || cell == UiKit::FRAME_INSET ||
                    cell == UiKit::FRAME_SELECT;
  UiKit::ApplySlice(img, thin ? UiKit::FRAME_THIN_SLICE : UiKit::FRAME_SLICE);
  img.size = size;
  if (blocksTouch) n->AddTouch();
  return n;
}

bf::Node* MenuParts::ClipBox(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  // The box has no picture to give it a size, so the touch target carries the size.
  bf::TouchTarget& t = n->AddTouch();
  t.size = size;
  t.raycast = false;
  n->clipChildren = true;
  return n;
}

BitmapFont* MenuParts::Label(bf::Node* parent, const std::string& name, bf::Vec2 pos, const std::string& text,
                             BitmapFont::TYPE type, BitmapFont::ALIGN align, bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  // The font starts empty so that WIDE_KANA and the colour are in place before InitString sets the
  // real text. Holding it by unique_ptr keeps the returned pointer valid when mFonts grows.
  mFonts.push_back(std::make_unique<BitmapFont>(n, mGlyph, type, "", align));
  BitmapFont* font = mFonts.back().get();
  font->WIDE_KANA = mWideKana;
  font->SetColor(color);
  font->InitString(text, align);
  return font;
}

bf::Node* MenuParts::TextButton(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                                const std::string& text, Look look, std::function<void()> onClick,
                                BitmapFont** font) {
  bf::Node* button = MakeButtonNode(parent, name, pos, size, look);
  BitmapFont* label = Label(FaceContent(button), "BF_LABEL", {0, 0}, text);
  if (font) *font = label;
  WireButton(button, look, std::move(onClick));
  return button;
}

bf::Node* MenuParts::IconButton(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                                int32_t icon, const std::string& text, Look look, std::function<void()> onClick,
                                BitmapFont** font) {
  bf::Node* button = MakeButtonNode(parent, name, pos, size, look);
  bf::Node* face = FaceContent(button);
  bf::Node* img = face->CreateChild("IMG_ICON");
  img->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, icon));
  // With empty text no label is made and `*font` is left as it was.
  if (!text.empty()) {
    // Icon at the left end of the face, the label centred in what is left.
    const float left = -size.x * 0.5f + 4 + 6;
    // For a button 60 wide, left is -30 + 10 = -20. The label's room runs from 6 right of that to
    // 3 short of the right edge, -14 to 27; its middle, 6.5, moves 1 right and is floored to 7.
    img->position = {left, 0};
    // Whole units, so the glyphs land on pixels.
    const float x = std::floor((left + 6 + size.x * 0.5f - 3) * 0.5f + 1);
    BitmapFont* label = Label(face, "BF_LABEL", {x, 0}, text);
    if (font) *font = label;
  }
  WireButton(button, look, std::move(onClick));
  return button;
}

void MenuParts::WireButton(bf::Node* button, Look look, std::function<void()> onClick) {
  bf::TouchTarget& touch = button->AddTouch();
  touch.onPress = touch.onDrag = touch.onRelease = touch.onEnter = touch.onLeave = touch.onClick = nullptr;
  const LookCells cells = CellsOf(look);
  // The pressed picture follows the finger: down or back over the button shows it pressed,
  // off it or lifted shows it raised. `held` is shared by this button's handlers only.
  auto held = std::make_shared<bool>(false);
  auto show = [button, cells](bool pressed) {
    if (button->image)
      button->image->picture = bf::Resources::GetPicture(UiKit::BUTTON_PATH, pressed ? cells.pressed : cells.normal);
  };
  touch.onPress = [held, show](const bf::TouchEventData&) {
    *held = true;
    show(true);
  };
  // A finger that went down elsewhere and slides in finds `held` false, so the button stays
  // raised.
  touch.onEnter = [held, show](const bf::TouchEventData&) {
    if (*held) show(true);
  };
  touch.onRelease = [held, show](const bf::TouchEventData&) {
    *held = false;
    show(false);
  };
  // `held` stays as it is here, so sliding back on shows the button pressed again until the
  // release clears it.
  touch.onLeave = [show](const bf::TouchEventData&) { show(false); };
  // An empty callback leaves onClick null, since calling an empty std::function would throw.
  if (onClick) touch.onClick = [f = std::move(onClick)](const bf::TouchEventData&) { f(); };
  // Made after the handlers are reset: clearing them later would also drop any that the mover had
  // set on this target.
  mMovers.push_back(std::make_unique<LabelMoveButton>(button));
}
