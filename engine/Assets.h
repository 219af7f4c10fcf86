#pragma once
// Where baked assets live. A resource path ("Sprites/Unit/body21x21", "Sounds/se_coin") is
// relative to the asset root; the file adds its extension (".png", ".wav").
#include <string>
#include <thread>
#include <vector>

namespace bf {

// The asset root: set by the app (--assets or next to the executable), else the build's
// baked folder.
const std::string& AssetRoot();
void SetAssetRoot(std::string root);

// AssetRoot() + "/" + resourcePath + extension.
std::string AssetPath(const std::string& resourcePath, const char* extension);

// Loads what the first scene shows (its picture sheets and the label font) on a worker thread
// while the window and its renderer are being set up, so the first frame finds them decoded.
// Until Wait() returns nothing else may use Resources or the font; the sheets end up in the
// cache exactly as a first use would have put them there (a missing one is logged the same way).
class AssetPreload {
 public:
  AssetPreload(std::vector<std::string> sheets, bool labelFont);
  ~AssetPreload();
  AssetPreload(const AssetPreload&) = delete;
  AssetPreload& operator=(const AssetPreload&) = delete;
  void Wait();

 private:
  std::thread mWorker;
};

}  // namespace bf
