#pragma once
// Where baked assets live. A resource path ("Sprites/Unit/body21x21", "Sounds/se_coin") is
// relative to the asset root; the file adds its extension (".png", ".wav").
#include <string>

namespace bf {

// The asset root: set by the app (--assets or next to the executable), else the build's
// baked folder.
const std::string& AssetRoot();
void SetAssetRoot(std::string root);

// AssetRoot() + "/" + resourcePath + extension.
std::string AssetPath(const std::string& resourcePath, const char* extension);

}  // namespace bf
