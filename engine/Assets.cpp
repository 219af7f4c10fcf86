/*
 * Builds asset file paths from one process-wide root and fills the sheet and font caches from a
 * worker thread.
 */
#include "engine/Assets.h"

#include "engine/Font.h"
#include "engine/Resources.h"

namespace bf {
namespace {
std::string& Root() {
  static std::string root = BF_DEFAULT_ASSET_DIR;
  return root;
}
}  // namespace

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::string AssetPath(const std::string& resourcePath, const char* extension) {
  return Root() + "/" + resourcePath + extension;
}

AssetPreload::AssetPreload(std::vector<std::string> sheets, bool labelFont)
    : mWorker([sheets = std::move(sheets), labelFont] {
        for (const std::string& path : sheets) Resources::GetSheet(path);
        if (labelFont) Font::Default();
      }) {}

AssetPreload::~AssetPreload() { Wait(); }

void AssetPreload::Wait() {
  // An unjoined std::thread ends the program when destroyed; joinable() is false after the first
  // join, so repeated waits do nothing.
  if (mWorker.joinable()) mWorker.join();
}

}  // namespace bf
