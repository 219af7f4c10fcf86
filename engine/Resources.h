#pragma once
// Picture sheets by resource path, loaded on first use and kept for the run. A sheet is a PNG
// cut into equal cells whose size is the end of its name ("Sprites/Unit/body21x21" -> 21 x 21,
// "Sprites/Ui/icon_petheart_9x8" -> 9 x 8); a name without a size is one picture.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Png.h"
#include "engine/SheetRuns.h"

namespace bf {

struct Sheet {
  std::string path;
  RgbaImage image;
  int cellW = 0, cellH = 0;
  int columns = 0, rows = 0;
  // Clear, solid and partial runs of `image`, made when the sheet is added (see SheetRuns.h);
  // a sheet put together by hand has none and is drawn pixel by pixel, just as exactly. To
  // change the pixels of an added sheet, add it again (the runs are made anew).
  std::shared_ptr<const SheetRuns> runs;
  int Count() const { return columns * rows; }
  // Whether the cell has at least one pixel that is not fully transparent.
  bool CellHasPixels(int index) const;
};

// One picture: a cell of a sheet. An empty Picture draws nothing.
struct Picture {
  const Sheet* sheet = nullptr;
  int index = 0;
  bool Valid() const { return sheet && index >= 0 && index < sheet->Count(); }
  int Width() const { return sheet ? sheet->cellW : 0; }
  int Height() const { return sheet ? sheet->cellH : 0; }
  bool operator==(const Picture&) const = default;
};

class Resources {
 public:
  // The sheet, or nullptr when it is missing (logged once per path). A sheet already loaded
  // (or known missing) is found without making a copy of the path.
  static const Sheet* GetSheet(const std::string& resourcePath);
  static const Sheet* GetSheet(std::string_view resourcePath);
  static const Sheet* GetSheet(const char* resourcePath) { return GetSheet(std::string_view(resourcePath)); }
  // One picture of a sheet; an index outside the sheet gives an empty picture (logged once).
  static Picture GetPicture(const std::string& resourcePath, int index);
  static Picture GetPicture(std::string_view resourcePath, int index);
  static Picture GetPicture(const char* resourcePath, int index) {
    return GetPicture(std::string_view(resourcePath), index);
  }
  // Registers a sheet made in memory (tests, generated pictures) under a resource path.
  static const Sheet* AddSheet(const std::string& resourcePath, RgbaImage image, int cellW, int cellH);
  // Forgets every sheet (tests).
  static void Clear();
  // Changes whenever a sheet pointer handed out before may have gone (Clear) or a path may
  // have gained a sheet (AddSheet of a new path): a pointer kept together with the generation
  // it was fetched in is still the one GetSheet gives while the generation is the same.
  static uint32_t Generation();
  // Cell size from a resource path's name; false when the name carries none.
  static bool CellSizeFromName(const std::string& resourcePath, int& w, int& h);
};

}  // namespace bf
