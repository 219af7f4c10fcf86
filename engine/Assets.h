#pragma once
// Where baked assets live. A resource path ("Sprites/Unit/body21x21", "Sounds/se_coin") is
// relative to the asset root; the file adds its extension (".png", ".wav").
#include <string>
#include <thread>
#include <vector>

namespace bf {

// The asset root: set by the app (--assets), else DefaultAssetRoot().
const std::string& AssetRoot();
void SetAssetRoot(std::string root);

// Where the baked assets of this executable are, found from its own place (/proc/self/exe):
// "<exe dir>/assets" (a build folder) when it exists, else "<exe dir>/../share/brambleflit"
// (an installed prefix, wherever it was moved). With neither, the installed one is named, so
// a message about missing assets points where they belong.
std::string DefaultAssetRoot();
// The same search from a given executable folder.
std::string AssetRootBeside(const std::string& exeDir);

// The asset build stamps its folder with the game version (a file "version" holding it).
// Empty when `root` holds the baked assets of `version`; else one line for the player that
// names the folder and what is wrong with it.
std::string AssetRootProblem(const std::string& root, const std::string& version);

// A page shipped with the game (the help and privacy pages under "<asset root>/pages/") as a
// file:// address, with the characters an address cannot carry escaped.
std::string LocalPageFileUrl(const std::string& page);
// True for a file:// address of an .html file that exists (escapes undone, no ".."): the only
// local addresses the desktop hands to the browser.
bool IsExistingPageFileUrl(const std::string& url);

// AssetRoot() + "/" + resourcePath + extension.
std::string AssetPath(const std::string& resourcePath, const char* extension);

// Loads what the first scene shows (its picture sheets and the fonts) on a worker thread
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
