#pragma once
// The catalogues' common rule for handing out one picture of a sheet: an index outside the
// sheet gives picture 0, a sheet that could not be loaded gives an empty picture.
#include <cstdint>

#include "engine/Resources.h"

inline bf::Picture PictureOrFirst(const bf::Sheet* sheet, int32_t index) {
  if (!sheet || sheet->Count() <= 0) return {};
  if (index < 0 || index >= sheet->Count()) index = 0;
  return bf::Picture{sheet, index};
}
