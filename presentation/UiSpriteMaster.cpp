#include "presentation/UiSpriteMaster.h"

#include "presentation/SheetPicture.h"

namespace {

// A font sheet is asked for on every glyph of every text, so the pointer is kept; it is asked
// again only when the resource cache's generation moved (a test cleared or swapped the cache),
// or while the sheet is still missing.
struct KeptSheet {
  const char* path;
  const bf::Sheet* sheet = nullptr;
  uint32_t generation = 0;
  const bf::Sheet* Get() {
    const uint32_t now = bf::Resources::Generation();
    if (!sheet || generation != now) {
      sheet = bf::Resources::GetSheet(path);
      generation = now;
    }
    return sheet;
  }
};

KeptSheet gFont6x8{UiSpriteMaster::FONT_6X8_PATH};
KeptSheet gFont8x9{UiSpriteMaster::FONT_8X9_PATH};
KeptSheet gKana6x8{UiSpriteMaster::KANA_6X8_PATH};
KeptSheet gKana8x9{UiSpriteMaster::KANA_8X9_PATH};

}  // namespace

const bf::Sheet* UiSpriteMaster::GetFont6x8SpriteArray() { return gFont6x8.Get(); }
const bf::Sheet* UiSpriteMaster::GetFont8x9SpriteArray() { return gFont8x9.Get(); }
bf::Picture UiSpriteMaster::GetFont6x8Sprite(int32_t index) { return PictureOrFirst(GetFont6x8SpriteArray(), index); }
bf::Picture UiSpriteMaster::GetFont8x9Sprite(int32_t index) { return PictureOrFirst(GetFont8x9SpriteArray(), index); }
const bf::Sheet* UiSpriteMaster::GetKanaSpriteArray(bool font8x9) { return font8x9 ? gKana8x9.Get() : gKana6x8.Get(); }
