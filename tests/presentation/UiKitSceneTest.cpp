// A small screen built from the interface kit on the headless engine: the title logo, a menu
// window of 120 x 80 with two labelled buttons and a row of icons, a speech window with its
// tail, a parchment board, a label plate, a sunken well and a HUD strip, all sliced from
// 16 x 16 cells. The frame lands where the kit says (corner ink and rivet, stretched rims,
// flat fill) and the screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessRunner.h"
#include "presentation/BitmapFont.h"
#include "presentation/UiKit.h"

namespace {

using bf::Node;
using bf::Vec2;

constexpr uint32_t Rgb(uint32_t hex) { return (hex << 8) | 0xFF; }
constexpr uint32_t kInk = Rgb(0x140f1c), kNight = Rgb(0x22223a), kSlate = Rgb(0x3c3c5c), kStone = Rgb(0x6a6a8e),
                   kMist = Rgb(0xa4a4c4), kWhite = Rgb(0xf4f4f0), kGold = Rgb(0xf7d84a);
const bf::Color kBackdrop = bf::Color::Rgb255(10, 8, 16);
constexpr uint32_t kBackdropPixel = (10u << 24) | (8u << 16) | (16u << 8) | 0xFF;

Node* Sliced(Node* parent, const char* name, const char* path, int32_t cell, const UiKit::Slice& slice, Vec2 pos,
             Vec2 size) {
  Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::ImageComponent& img = n->AddImage(bf::Resources::GetPicture(path, cell));
  UiKit::ApplySlice(img, slice);
  img.size = size;
  return n;
}

Node* Icon(Node* parent, const char* name, int32_t cell, Vec2 pos) {
  Node* n = parent->CreateChild(name);
  n->position = pos;
  n->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, cell));
  return n;
}

class UiKitScene : public ::testing::Test {
 protected:
  UiKitScene() : runner(engine) {
    engine.clearColor = kBackdrop;
    engine.RegisterScene("KitScene", [] { return std::make_unique<bf::Scene>("KitScene"); });
    engine.LoadScene("KitScene");
    runner.Step();
    glyph.AddImage();
  }
  ~UiKitScene() override { bf::Resources::Clear(); }

  void Label(Node* parent, const std::string& text, Vec2 pos, bf::Color colour) {
    Node* n = parent->CreateChild("label_" + text);
    n->position = pos;
    labels.emplace_back(n, &glyph, BitmapFont::FONT_8X9);
    labels.back().InitString(text, BitmapFont::CENTER);
    labels.back().SetColor(colour);
  }

  void Build(Node& root) {
    Node* logo = root.CreateChild("logo");
    logo->position = {0, 130};
    logo->AddImage(bf::Resources::GetPicture(UiKit::LOGO_PATH, UiKit::LOGO_TITLE));

    // The menu window: 120 x 80 centred on (0, 50), so its top-left pixel is (30, 70).
    Node* menu = Sliced(&root, "menu", UiKit::FRAME_PATH, UiKit::FRAME_MENU, UiKit::FRAME_SLICE, {0, 50}, {120, 80});
    Node* close = Sliced(menu, "close", UiKit::BUTTON_PATH, UiKit::BUTTON_ROUND, UiKit::BUTTON_ROUND_SLICE,
                         {50, 30}, {16, 16});
    Icon(close, "x", UiKit::ICON_CLOSE, {0, 1});
    // Two buttons of 48 x 18 whose top edges are at pixel row 126.
    Node* back = Sliced(menu, "back", UiKit::BUTTON_PATH, UiKit::BUTTON_STONE, UiKit::BUTTON_SLICE, {-28, -25},
                        {48, 18});
    Label(back, "BACK", {0, 1}, bf::Color::White());
    Node* ok = Sliced(menu, "ok", UiKit::BUTTON_PATH, UiKit::BUTTON_GOLD_PRESSED, UiKit::BUTTON_SLICE, {28, -25},
                      {48, 18});
    Label(ok, "OK", {0, 1 - UiKit::BUTTON_PRESS_DEPTH}, bf::Color::White());
    // A row of icon buttons; the gear sits bare on the window at (-42, 8).
    Icon(menu, "gear", UiKit::ICON_GEAR, {-42, 8});
    const int32_t row[] = {UiKit::ICON_SOUND_ON, UiKit::ICON_MUSIC, UiKit::ICON_SAVE, UiKit::ICON_HELP};
    for (int i = 0; i < 4; ++i) {
      Node* b = Sliced(menu, "iconbutton", UiKit::BUTTON_PATH, i == 3 ? UiKit::BUTTON_ROUND_GOLD : UiKit::BUTTON_ROUND,
                       UiKit::BUTTON_ROUND_SLICE, {-18.0f + 20 * i, 8}, {18, 18});
      Icon(b, "icon", row[i], {0, 1});
    }
    Node* track = Sliced(menu, "track", UiKit::ICON_PATH, UiKit::ICON_SLIDER_TRACK, UiKit::SLIDER_TRACK_SLICE,
                         {-10, -6}, {84, 12});
    Icon(track, "knob", UiKit::ICON_SLIDER_KNOB, {14, 0});
    Icon(menu, "switch", UiKit::ICON_SWITCH_ON, {44, -6});

    // The king's speech: a message window with its tail pointing at (-50, -62).
    Node* say = Sliced(&root, "say", UiKit::FRAME_PATH, UiKit::FRAME_MESSAGE, UiKit::FRAME_SLICE, {0, -30}, {160, 40});
    Label(say, "WELCOME BACK", {0, 0}, bf::Color::White());
    Node* tail = root.CreateChild("tail");
    tail->position = {-50.0f + 8 - UiKit::MESSAGE_TAIL_POINT_X, -50.0f - 8 + UiKit::MESSAGE_TAIL_OVERLAP};
    tail->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_MESSAGE_TAIL));
    Icon(&root, "crown", UiKit::ICON_CROWN, {-50, -70});

    Node* board = Sliced(&root, "board", UiKit::FRAME_PATH, UiKit::FRAME_BOARD, UiKit::FRAME_SLICE, {30, -95},
                         {100, 44});
    Label(board, "RECORD", {0, 10}, bf::Color::Rgb255(0x52, 0x28, 0x1a));
    Sliced(&root, "inset", UiKit::FRAME_PATH, UiKit::FRAME_INSET, UiKit::FRAME_THIN_SLICE, {30, -104}, {80, 14});
    Node* plate = Sliced(&root, "plate", UiKit::FRAME_PATH, UiKit::FRAME_PLATE, UiKit::FRAME_THIN_SLICE,
                         {-58, -100}, {50, 14});
    Label(plate, "B12F", {0, 0}, bf::Color::White());
    Node* hud = Sliced(&root, "hud", UiKit::FRAME_PATH, UiKit::FRAME_HUD, UiKit::FRAME_THIN_SLICE, {0, -145},
                       {176, 26});
    const int32_t hudIcons[] = {UiKit::ICON_HOURGLASS, UiKit::ICON_SKULL, UiKit::ICON_STAR, UiKit::ICON_BAG,
                                UiKit::ICON_LOCK, UiKit::ICON_FLAG, UiKit::ICON_DOOR, UiKit::ICON_WARP};
    for (int i = 0; i < 8; ++i) Icon(hud, "hudicon", hudIcons[i], {-70.0f + 20 * i, 0});
    Sliced(hud, "select", UiKit::FRAME_PATH, UiKit::FRAME_SELECT, UiKit::FRAME_THIN_SLICE, {-10, 0}, {18, 18});
  }

  bf::Engine engine;
  bf::HeadlessRunner runner;
  Node glyph{"glyph"};
  std::vector<BitmapFont> labels;
};

TEST_F(UiKitScene, SlicedWindowButtonsAndIconsLandOnTheirPixels) {
  ASSERT_NE(bf::Resources::GetSheet(UiKit::FRAME_PATH), nullptr) << "the interface sheets are not baked";
  Build(engine.CurrentScene()->Root());
  runner.Step();
  const bf::Framebuffer& fb = engine.FrameBufferRef();

  const std::string shot = ::testing::TempDir() + "uikit_scene.png";
  ASSERT_TRUE(engine.SaveFrame(shot));
  ASSERT_TRUE(engine.SaveFrame(::testing::TempDir() + "uikit_scene_x3.png", 3));
  std::cout << "screenshot: " << shot << "\n";

  // The menu window spans pixels (30, 70) to (149, 149). Its corners are the cell's corners.
  EXPECT_EQ(fb.At(30, 70), kBackdropPixel) << "the cut corner shows the backdrop";
  EXPECT_EQ(fb.At(32, 70), kInk) << "outline ink at the corner";
  EXPECT_EQ(fb.At(32, 72), kGold) << "top-left rivet";
  EXPECT_EQ(fb.At(147, 147), kGold) << "bottom-right rivet";
  // The rims are stretched along their length and keep their width.
  EXPECT_EQ(fb.At(90, 70), kInk);
  EXPECT_EQ(fb.At(90, 71), kWhite) << "lit top rim";
  EXPECT_EQ(fb.At(31, 100), kWhite) << "lit left rim";
  EXPECT_EQ(fb.At(148, 100), kMist) << "shaded right rim";
  EXPECT_EQ(fb.At(90, 148), kMist) << "shaded bottom rim";
  EXPECT_EQ(fb.At(34, 100), kInk) << "inner outline, five pixels in";
  EXPECT_EQ(fb.At(35, 100), kSlate) << "the fill starts at the border";
  EXPECT_EQ(fb.At(90, 124), kSlate) << "the flat middle";

  // The stone button: top-left at (38, 126), 48 x 18, a two-row lip under its face.
  EXPECT_EQ(fb.At(38, 126), kSlate) << "its cut corner shows the window";
  EXPECT_EQ(fb.At(40, 126), kInk);
  EXPECT_EQ(fb.At(42, 134), kStone) << "face";
  EXPECT_EQ(fb.At(50, 141), kNight) << "lip";
  EXPECT_EQ(fb.At(50, 142), kNight) << "lip";
  EXPECT_EQ(fb.At(50, 143), kInk) << "bottom outline";

  // The gear icon is drawn 1:1: every opaque pixel of its cell at (42, 96)..(53, 107).
  const bf::Sheet* icons = bf::Resources::GetSheet(UiKit::ICON_PATH);
  ASSERT_NE(icons, nullptr);
  int sx = (UiKit::ICON_GEAR % icons->columns) * 12, sy = (UiKit::ICON_GEAR / icons->columns) * 12;
  int opaque = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const uint8_t* p = &icons->image.pixels[(static_cast<size_t>(sy + y) * icons->image.width + sx + x) * 4];
      if (p[3] != 255) continue;
      ++opaque;
      uint32_t want = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | 0xFF;
      EXPECT_EQ(fb.At(42 + x, 96 + y), want) << "gear pixel " << x << ", " << y;
    }
  EXPECT_GT(opaque, 40);
}

}  // namespace
