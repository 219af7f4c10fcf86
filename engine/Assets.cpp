#include "engine/Assets.h"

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

}  // namespace bf
