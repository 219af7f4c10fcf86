#include "presentation/UiSpriteMaster.h"

namespace {

bf::Picture Pick(const bf::Sheet* sheet, int32_t index) {
  if (!sheet || sheet->Count() <= 0) return {};
  if (index < 0 || index >= sheet->Count()) index = 0;
  return bf::Picture{sheet, index};
}

}  // namespace

// The resource cache keeps every sheet for the run, so asking it again is the same as keeping
// the pointer; asking each time also picks the sheet up after a test swapped the cache.
const bf::Sheet* UiSpriteMaster::GetFont6x8SpriteArray() { return bf::Resources::GetSheet(FONT_6X8_PATH); }
const bf::Sheet* UiSpriteMaster::GetFont8x9SpriteArray() { return bf::Resources::GetSheet(FONT_8X9_PATH); }
bf::Picture UiSpriteMaster::GetFont6x8Sprite(int32_t index) { return Pick(GetFont6x8SpriteArray(), index); }
bf::Picture UiSpriteMaster::GetFont8x9Sprite(int32_t index) { return Pick(GetFont8x9SpriteArray(), index); }
