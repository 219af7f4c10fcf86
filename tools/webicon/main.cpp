// webicon SHEET CELL OUT SIZE: a square icon of SIZE pixels with one cell of a picture sheet
// (cells in rows, the cell size in the sheet's name: "body21x21.png") enlarged by whole pixels
// on the game's dark ground, for the browser page's manifest and home-screen shortcut.
//
// webicon --tile ART.png OUT SIZE: the desktop icon of SIZE pixels from a small picture drawn
// for it by hand (dist/icon: the hero fitted to 16 x 16), enlarged by the largest whole factor
// that fits and centred, on the same ground, whose floor starts three quarters down the
// picture. Every size stays crisp: no pixel is ever blended with its neighbours.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/Png.h"

namespace {
// The ground of every icon: the dark brown of the game's boards, the floor's lighter band from
// row `floorY` down.
void PaintGround(bf::RgbaImage& out, int size, int floorY) {
  out.width = out.height = size;
  out.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &out.pixels[(static_cast<size_t>(y) * size + x) * 4];
      const bool floor = y >= floorY;
      p[0] = floor ? 0x5a : 0x24;
      p[1] = floor ? 0x3c : 0x1a;
      p[2] = floor ? 0x22 : 0x14;
      p[3] = 0xff;
    }
}

// Copies the opaque pixels of a w x h picture at (sx, sy) of `src`, each as a scale x scale block.
void Blit(bf::RgbaImage& out, const bf::RgbaImage& src, int sx, int sy, int w, int h, int ox, int oy, int scale) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = &src.pixels[(static_cast<size_t>(sy + y) * src.width + sx + x) * 4];
      if (s[3] < 128) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          int px = ox + x * scale + dx, py = oy + y * scale + dy;
          if (px < 0 || py < 0 || px >= out.width || py >= out.height) continue;
          uint8_t* p = &out.pixels[(static_cast<size_t>(py) * out.width + px) * 4];
          p[0] = s[0]; p[1] = s[1]; p[2] = s[2]; p[3] = 0xff;
        }
    }
}

int Tile(const char* artPath, const char* outPath, int size) {
  auto art = bf::LoadPng(artPath);
  if (!art || art->width < 1 || art->height < 1) {
    std::fprintf(stderr, "webicon: cannot read %s\n", artPath);
    return 1;
  }
  const int scale = std::min(size / art->width, size / art->height);
  if (scale < 1) {
    std::fprintf(stderr, "webicon: %s is larger than %d pixels\n", artPath, size);
    return 2;
  }
  const int ox = (size - art->width * scale) / 2, oy = (size - art->height * scale) / 2;
  bf::RgbaImage out;
  PaintGround(out, size, oy + art->height * 3 / 4 * scale);
  Blit(out, *art, 0, 0, art->width, art->height, ox, oy, scale);
  if (!bf::SavePng(outPath, out)) {
    std::fprintf(stderr, "webicon: cannot write %s\n", outPath);
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--tile") {
    const int size = std::atoi(argv[4]);
    if (size < 16 || size > 4096) {
      std::fprintf(stderr, "webicon: --tile needs a size of 16 to 4096\n");
      return 2;
    }
    return Tile(argv[2], argv[3], size);
  }
  if (argc != 5) {
    std::fprintf(stderr, "usage: webicon SHEET.png CELL OUT.png SIZE | webicon --tile ART.png OUT.png SIZE\n");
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
  PaintGround(out, size, size * 3 / 4);
  // The hero stands on the floor line, filling most of the safe centre of a maskable icon.
  const int scale = std::max(1, size * 6 / 10 / std::max(cw, ch));
  const int ox = (size - cw * scale) / 2, oy = size * 3 / 4 - ch * scale + scale;
  Blit(out, *sheet, sx, sy, cw, ch, ox, oy, scale);
  if (!bf::SavePng(argv[3], out)) {
    std::fprintf(stderr, "webicon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
