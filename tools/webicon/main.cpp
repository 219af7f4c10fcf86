// webicon SHEET CELL OUT SIZE: a square icon of SIZE pixels with one cell of a picture sheet
// (cells in rows, the cell size in the sheet's name: "body21x21.png") enlarged by whole pixels
// on the game's dark ground, for the browser page's manifest and home-screen shortcut.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/Png.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: webicon SHEET.png CELL OUT.png SIZE\n");
    return 2;
  }
  const std::string sheetPath = argv[1];
  const int cell = std::atoi(argv[2]);
  const int size = std::atoi(argv[4]);
  std::smatch m;
  static const std::regex cellSize(R"((\d+)x(\d+)\.png$)");
  if (!std::regex_search(sheetPath, m, cellSize) || size < 16 || size > 4096 || cell < 0) {
    std::fprintf(stderr, "webicon: need a sheet named like body21x21.png, a cell >= 0 and a size of 16 to 4096\n");
    return 2;
  }
  const int cw = std::stoi(m[1]), ch = std::stoi(m[2]);
  auto sheet = bf::LoadPng(sheetPath);
  if (!sheet || sheet->width < cw || sheet->height < ch) {
    std::fprintf(stderr, "webicon: cannot read %s\n", sheetPath.c_str());
    return 1;
  }
  const int perRow = sheet->width / cw;
  const int sx = (cell % perRow) * cw, sy = (cell / perRow) * ch;
  if (sy + ch > sheet->height) {
    std::fprintf(stderr, "webicon: %s has no cell %d\n", sheetPath.c_str(), cell);
    return 1;
  }
  bf::RgbaImage out;
  out.width = out.height = size;
  out.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
  // The ground: the dark brown of the game's boards, a lighter band at the bottom like the floor.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &out.pixels[(static_cast<size_t>(y) * size + x) * 4];
      const bool floor = y >= size * 3 / 4;
      p[0] = floor ? 0x5a : 0x24;
      p[1] = floor ? 0x3c : 0x1a;
      p[2] = floor ? 0x22 : 0x14;
      p[3] = 0xff;
    }
  // The hero stands on the floor line, filling most of the safe centre of a maskable icon.
  const int scale = std::max(1, size * 6 / 10 / std::max(cw, ch));
  const int ox = (size - cw * scale) / 2, oy = size * 3 / 4 - ch * scale + scale;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const uint8_t* s = &sheet->pixels[(static_cast<size_t>(sy + y) * sheet->width + sx + x) * 4];
      if (s[3] < 128) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          int px = ox + x * scale + dx, py = oy + y * scale + dy;
          if (px < 0 || py < 0 || px >= size || py >= size) continue;
          uint8_t* p = &out.pixels[(static_cast<size_t>(py) * size + px) * 4];
          p[0] = s[0]; p[1] = s[1]; p[2] = s[2]; p[3] = 0xff;
        }
    }
  if (!bf::SavePng(argv[3], out)) {
    std::fprintf(stderr, "webicon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
