/*
 * Loads picture sheets on first request, cuts them into equal cells and hands out pictures as a
 * sheet plus a cell index. A lookup goes from GetPicture to GetSheet, which answers from one
 * process-wide cache or reads and decodes the PNG and passes it to AddSheet. Failed loads are
 * cached too, so a bad path costs one disk attempt until Clear or a later AddSheet for it.
 */
#include "engine/Resources.h"

#include <cctype>
#include <set>

#include "engine/Assets.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace bf {
namespace {
// Ordered by the transparent comparison, so that a path given as a view is looked up as it is.
struct Cache {
  std::map<std::string, std::unique_ptr<Sheet>, std::less<>> sheets;
  std::set<std::string, std::less<>> missing;
  std::set<std::string, std::less<>> badIndex;
  // Goes up when a new path gains a sheet and on Clear, but not when a sheet is updated in place.
  uint32_t generation = 0;
};
Cache& TheCache() {
  static Cache c;
  return c;
}
}  // namespace

bool Sheet::CellHasPixels(int index) const {
  if (index < 0 || index >= Count()) return false;
  // Cells are numbered row by row: with 4 columns of 32x48 cells, index 6 starts at pixel (64,
  // 48).
  int cx = (index % columns) * cellW, cy = (index / columns) * cellH;
  for (int y = 0; y < cellH; ++y)
    for (int x = 0; x < cellW; ++x)
      if (image.pixels[((cy + y) * image.width + cx + x) * 4 + 3] != 0) return true;
  return false;
}

// Reads a trailing WxH from the last path segment: "ui/icons_32x48" gives 32 and 48. A name such
// as "box" fails because no digits follow its last x.
bool Resources::CellSizeFromName(const std::string& resourcePath, int& w, int& h) {
  std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
  size_t x = name.find_last_of('x');
  if (x == std::string::npos || x == 0 || x + 1 >= name.size()) return false;
  size_t start = x;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  if (start == x) return false;
  for (size_t i = x + 1; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  w = std::stoi(name.substr(start, x - start));
  h = std::stoi(name.substr(x + 1));
  return w > 0 && h > 0;
}

const Sheet* Resources::AddSheet(const std::string& resourcePath, RgbaImage image, int cellW, int cellH) {
  // A sheet added again under the same path is updated in place, so pictures that point at it
  // stay valid.
  std::unique_ptr<Sheet>& slot = TheCache().sheets[resourcePath];
  if (!slot) {
    slot = std::make_unique<Sheet>();
    ++TheCache().generation;
  }
  Sheet* sheet = slot.get();
  sheet->path = resourcePath;
  sheet->cellW = cellW > 0 ? cellW : image.width;
  sheet->cellH = cellH > 0 ? cellH : image.height;
  // Integer division drops a partial cell at the edge: a width of 100 with 32-pixel cells gives 3
  // columns.
  sheet->columns = sheet->cellW > 0 ? image.width / sheet->cellW : 0;
  sheet->rows = sheet->cellH > 0 ? image.height / sheet->cellH : 0;
  sheet->image = std::move(image);
  // Built from the stored image, since the argument has just been moved from.
  sheet->runs = PrepareSheetRuns(sheet->image);
  TheCache().missing.erase(resourcePath);
  return sheet;
}

const Sheet* Resources::GetSheet(const std::string& resourcePath) { return GetSheet(std::string_view(resourcePath)); }

const Sheet* Resources::GetSheet(std::string_view path) {
  Cache& c = TheCache();
  auto it = c.sheets.find(path);
  if (it != c.sheets.end()) return it->second.get();
  if (c.missing.find(path) != c.missing.end()) return nullptr;
  // First use: the sheet is loaded (here the path is copied once).
  const std::string resourcePath(path);
  const std::string file = AssetPath(resourcePath, ".png");
  auto bytes = FileSystem::Get().ReadAll(file);
  std::optional<RgbaImage> img;
  if (bytes) img = DecodePng(bytes->data(), bytes->size());
  if (!img) {
    // One line either way; a broken file is told apart from an absent one.
    Log::Line(std::string("resources: ") + (bytes ? "unreadable picture sheet " : "missing picture sheet ") +
              resourcePath + " (" + file + ")");
    c.missing.insert(resourcePath);
    return nullptr;
  }
  int w = 0, h = 0;
  // Without a size in its name, the whole image is one cell.
  if (!CellSizeFromName(resourcePath, w, h)) {
    w = img->width;
    h = img->height;
  }
  return AddSheet(resourcePath, std::move(*img), w, h);
}

Picture Resources::GetPicture(const std::string& resourcePath, int index) {
  return GetPicture(std::string_view(resourcePath), index);
}

Picture Resources::GetPicture(std::string_view resourcePath, int index) {
  const Sheet* s = GetSheet(resourcePath);
  if (!s) return {};
  if (index < 0 || index >= s->Count()) {
    std::string key = std::string(resourcePath) + "#" + std::to_string(index);
    // The insert succeeds once per path and index, so a repeated bad request logs only once.
    if (TheCache().badIndex.insert(key).second)
      Log::Format("resources: %s has no picture %d (it holds %d)", key.substr(0, resourcePath.size()).c_str(), index,
                  s->Count());
    return {};
  }
  return Picture{s, index};
}

// Destroys the sheets, so pointers obtained earlier must be dropped. The generation is raised, not
// reset, so holders can notice the change.
void Resources::Clear() {
  TheCache().sheets.clear();
  TheCache().missing.clear();
  TheCache().badIndex.clear();
  ++TheCache().generation;
}

uint32_t Resources::Generation() { return TheCache().generation; }

}  // namespace bf
