#include "presentation/UiSpriteMaster.h"

#include "presentation/SheetPicture.h"

// The resource cache keeps every sheet for the run, so asking it again is the same as keeping
// the pointer; asking each time also picks the sheet up after a test swapped the cache.
const bf::Sheet* UiSpriteMaster::GetFont6x8SpriteArray() { return bf::Resources::GetSheet(FONT_6X8_PATH); }
const bf::Sheet* UiSpriteMaster::GetFont8x9SpriteArray() { return bf::Resources::GetSheet(FONT_8X9_PATH); }
bf::Picture UiSpriteMaster::GetFont6x8Sprite(int32_t index) { return PictureOrFirst(GetFont6x8SpriteArray(), index); }
bf::Picture UiSpriteMaster::GetFont8x9Sprite(int32_t index) { return PictureOrFirst(GetFont8x9SpriteArray(), index); }
