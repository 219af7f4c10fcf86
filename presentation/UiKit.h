#pragma once
// The interface picture kit: window frames and buttons that are drawn nine-sliced at any size,
// small icons and the title logo. Cell numbers, slice borders and resource paths of its four
// sheets; assets/sprites/README.md shows what each cell looks like and how to place it.
//
//   img.picture = bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_MENU);
//   UiKit::ApplySlice(img, UiKit::FRAME_SLICE);
//   img.size = {120, 80};
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/Node.h"

namespace UiKit {

// Nine-slice borders in picture pixels.
struct Slice {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
};

inline void ApplySlice(bf::ImageComponent& img, const Slice& s) { img.SetSlice(s.left, s.right, s.top, s.bottom); }

// A named cell, for the art catalogue and the completeness test.
struct Cell {
  int32_t index;
  const char* name;
};

// ---- Window frames: 16 x 16 cells, drawn sliced.
inline constexpr const char* FRAME_PATH = "Sprites/Ui/ui_frame16x16";
inline constexpr int32_t FRAME_MENU = 0;          // menu window: dark slate fill, light stone rim, gold rivets
inline constexpr int32_t FRAME_MESSAGE = 1;       // message / king's speech window: white rim, night fill
inline constexpr int32_t FRAME_MESSAGE_TAIL = 2;  // the speech tail, laid over the message window's bottom edge
inline constexpr int32_t FRAME_BOARD = 3;         // parchment board of the help and record pages
inline constexpr int32_t FRAME_HUD = 4;           // HUD board strip: dark wood rim, night fill
inline constexpr int32_t FRAME_PLATE = 5;         // tooltip / label plate
inline constexpr int32_t FRAME_INSET = 6;         // sunken well inside a window (lists, value boxes)
inline constexpr int32_t FRAME_SELECT = 7;        // gold selection ring, hollow, laid over a row or a slot
// Menu, message and board: 5 px all round. The fill starts 5 px in.
inline constexpr int32_t FRAME_BORDER = 5;
inline constexpr Slice FRAME_SLICE{FRAME_BORDER, FRAME_BORDER, FRAME_BORDER, FRAME_BORDER};
// HUD strip, plate, inset and selection ring: 3 px all round.
inline constexpr int32_t FRAME_THIN_BORDER = 3;
inline constexpr Slice FRAME_THIN_SLICE{FRAME_THIN_BORDER, FRAME_THIN_BORDER, FRAME_THIN_BORDER, FRAME_THIN_BORDER};
// The tail is not sliced: a white wedge hung under the message window. Its top row lies on
// the window's bottom outline row: with the window's bottom edge at canvas y = b, put the
// tail's centre at y = b - 7 (16 high, 1 row of overlap). Its tip is at x = 4 from the
// cell's left edge, so centre it 4 px right of the spot it points at. Keep it clear of the
// window's corners.
inline constexpr int32_t MESSAGE_TAIL_OVERLAP = 1;
inline constexpr int32_t MESSAGE_TAIL_POINT_X = 4;

inline constexpr Cell FRAME_CELLS[] = {
    {FRAME_MENU, "FRAME_MENU"},   {FRAME_MESSAGE, "FRAME_MESSAGE"}, {FRAME_MESSAGE_TAIL, "FRAME_MESSAGE_TAIL"},
    {FRAME_BOARD, "FRAME_BOARD"}, {FRAME_HUD, "FRAME_HUD"},         {FRAME_PLATE, "FRAME_PLATE"},
    {FRAME_INSET, "FRAME_INSET"}, {FRAME_SELECT, "FRAME_SELECT"},
};

// ---- Buttons: 16 x 16 cells, drawn sliced. A button has a 2 px lip under its face; the
// pressed picture has the face 1 px lower (and darker) with a 1 px lip, so the bottom edge
// stays put and a label moved down 1 px follows the face.
inline constexpr const char* BUTTON_PATH = "Sprites/Ui/ui_button16x16";
inline constexpr int32_t BUTTON_STONE = 0;
inline constexpr int32_t BUTTON_STONE_PRESSED = 1;
inline constexpr int32_t BUTTON_STONE_DISABLED = 2;
inline constexpr int32_t BUTTON_GOLD = 3;  // the important choice
inline constexpr int32_t BUTTON_GOLD_PRESSED = 4;
inline constexpr int32_t BUTTON_GOLD_DISABLED = 5;
// Round bases for icon buttons (an icon 12 x 12 sits on the face, 1 px above the centre;
// on the pressed picture at the centre). Sliced they stretch into capsules.
inline constexpr int32_t BUTTON_ROUND = 6;
inline constexpr int32_t BUTTON_ROUND_PRESSED = 7;
inline constexpr int32_t BUTTON_ROUND_DISABLED = 8;
inline constexpr int32_t BUTTON_ROUND_GOLD = 9;
inline constexpr int32_t BUTTON_ROUND_GOLD_PRESSED = 10;
inline constexpr Slice BUTTON_SLICE{4, 4, 4, 5};
inline constexpr Slice BUTTON_ROUND_SLICE{7, 7, 7, 8};
// How far a label or icon moves down while the button is pressed.
inline constexpr int32_t BUTTON_PRESS_DEPTH = 1;

inline constexpr Cell BUTTON_CELLS[] = {
    {BUTTON_STONE, "BUTTON_STONE"},
    {BUTTON_STONE_PRESSED, "BUTTON_STONE_PRESSED"},
    {BUTTON_STONE_DISABLED, "BUTTON_STONE_DISABLED"},
    {BUTTON_GOLD, "BUTTON_GOLD"},
    {BUTTON_GOLD_PRESSED, "BUTTON_GOLD_PRESSED"},
    {BUTTON_GOLD_DISABLED, "BUTTON_GOLD_DISABLED"},
    {BUTTON_ROUND, "BUTTON_ROUND"},
    {BUTTON_ROUND_PRESSED, "BUTTON_ROUND_PRESSED"},
    {BUTTON_ROUND_DISABLED, "BUTTON_ROUND_DISABLED"},
    {BUTTON_ROUND_GOLD, "BUTTON_ROUND_GOLD"},
    {BUTTON_ROUND_GOLD_PRESSED, "BUTTON_ROUND_GOLD_PRESSED"},
};

// ---- Icons: 12 x 12 cells, drawn as they are (the slider track may be sliced sideways).
inline constexpr const char* ICON_PATH = "Sprites/Ui/ui_icon12x12";
inline constexpr int32_t ICON_CLOSE = 0;
inline constexpr int32_t ICON_ARROW_LEFT = 1;
inline constexpr int32_t ICON_ARROW_RIGHT = 2;
inline constexpr int32_t ICON_ARROW_UP = 3;
inline constexpr int32_t ICON_ARROW_DOWN = 4;
inline constexpr int32_t ICON_PLUS = 5;
inline constexpr int32_t ICON_MINUS = 6;
inline constexpr int32_t ICON_CHECK = 7;
inline constexpr int32_t ICON_CHECKBOX = 8;  // the empty box the check mark sits in
inline constexpr int32_t ICON_SWITCH_ON = 9;
inline constexpr int32_t ICON_SWITCH_OFF = 10;
inline constexpr int32_t ICON_SLIDER_TRACK = 11;
inline constexpr int32_t ICON_SLIDER_KNOB = 12;
inline constexpr int32_t ICON_SOUND_ON = 13;
inline constexpr int32_t ICON_SOUND_OFF = 14;
inline constexpr int32_t ICON_MUSIC = 15;
inline constexpr int32_t ICON_GEAR = 16;     // options
inline constexpr int32_t ICON_DOOR = 17;     // go to title
inline constexpr int32_t ICON_SAVE = 18;     // data (a floppy disk)
inline constexpr int32_t ICON_BOOK = 19;     // records, help pages
inline constexpr int32_t ICON_FLAG = 20;     // give up
inline constexpr int32_t ICON_WARP = 21;     // taxi / warp portal
inline constexpr int32_t ICON_BAG = 22;      // shop
inline constexpr int32_t ICON_CROWN = 23;    // the king
inline constexpr int32_t ICON_SKULL = 24;    // death
inline constexpr int32_t ICON_HOURGLASS = 25;
inline constexpr int32_t ICON_HAND = 26;     // pointer; the fingertip is the top of columns 3..4
inline constexpr int32_t ICON_LOCK = 27;     // locked job
inline constexpr int32_t ICON_STAR = 28;
inline constexpr int32_t ICON_SHARE = 29;
inline constexpr int32_t ICON_HELP = 30;     // question mark
inline constexpr int32_t ICON_MUSIC_OFF = 31;
// The slider track stretches sideways; its groove is rows 4..7.
inline constexpr Slice SLIDER_TRACK_SLICE{4, 4, 0, 0};

inline constexpr Cell ICON_CELLS[] = {
    {ICON_CLOSE, "ICON_CLOSE"},
    {ICON_ARROW_LEFT, "ICON_ARROW_LEFT"},
    {ICON_ARROW_RIGHT, "ICON_ARROW_RIGHT"},
    {ICON_ARROW_UP, "ICON_ARROW_UP"},
    {ICON_ARROW_DOWN, "ICON_ARROW_DOWN"},
    {ICON_PLUS, "ICON_PLUS"},
    {ICON_MINUS, "ICON_MINUS"},
    {ICON_CHECK, "ICON_CHECK"},
    {ICON_CHECKBOX, "ICON_CHECKBOX"},
    {ICON_SWITCH_ON, "ICON_SWITCH_ON"},
    {ICON_SWITCH_OFF, "ICON_SWITCH_OFF"},
    {ICON_SLIDER_TRACK, "ICON_SLIDER_TRACK"},
    {ICON_SLIDER_KNOB, "ICON_SLIDER_KNOB"},
    {ICON_SOUND_ON, "ICON_SOUND_ON"},
    {ICON_SOUND_OFF, "ICON_SOUND_OFF"},
    {ICON_MUSIC, "ICON_MUSIC"},
    {ICON_GEAR, "ICON_GEAR"},
    {ICON_DOOR, "ICON_DOOR"},
    {ICON_SAVE, "ICON_SAVE"},
    {ICON_BOOK, "ICON_BOOK"},
    {ICON_FLAG, "ICON_FLAG"},
    {ICON_WARP, "ICON_WARP"},
    {ICON_BAG, "ICON_BAG"},
    {ICON_CROWN, "ICON_CROWN"},
    {ICON_SKULL, "ICON_SKULL"},
    {ICON_HOURGLASS, "ICON_HOURGLASS"},
    {ICON_HAND, "ICON_HAND"},
    {ICON_LOCK, "ICON_LOCK"},
    {ICON_STAR, "ICON_STAR"},
    {ICON_SHARE, "ICON_SHARE"},
    {ICON_HELP, "ICON_HELP"},
    {ICON_MUSIC_OFF, "ICON_MUSIC_OFF"},
};

// ---- The title logo: 160 x 40 pictures, the English name and the katakana one.
inline constexpr const char* LOGO_PATH = "Sprites/Ui/ui_logo160x40";
inline constexpr int32_t LOGO_TITLE = 0;
inline constexpr int32_t LOGO_TITLE_JPN = 1;
inline constexpr Cell LOGO_CELLS[] = {{LOGO_TITLE, "LOGO_TITLE"}, {LOGO_TITLE_JPN, "LOGO_TITLE_JPN"}};

// The cells of a sheet of the kit by its folder name ("ui_icon12x12"); count 0 for others.
struct SheetCells {
  const Cell* cells = nullptr;
  int count = 0;
};
inline SheetCells CellsOfSheet(std::string_view sheetName) {
  auto is = [sheetName](std::string_view path) { return path.substr(path.rfind('/') + 1) == sheetName; };
  auto of = [](const auto& table) { return SheetCells{table, static_cast<int>(std::size(table))}; };
  if (is(FRAME_PATH)) return of(FRAME_CELLS);
  if (is(BUTTON_PATH)) return of(BUTTON_CELLS);
  if (is(ICON_PATH)) return of(ICON_CELLS);
  if (is(LOGO_PATH)) return of(LOGO_CELLS);
  return {};
}

}  // namespace UiKit
