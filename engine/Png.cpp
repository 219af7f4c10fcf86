/*
 * Converts between PNG bytes and RGBA images held in memory, with stb doing the coding and
 * FileSystem the file access. Loading reads the whole file and then decodes it; saving encodes
 * into a buffer and then writes that. Failures come back as nullopt or false.
 */
#include "engine/Png.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

// stb is compiled here with internal linkage so tools that bring their own copy do not clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace bf {

// Asks stb for 4 channels whatever the file holds, so `pixels` is RGBA throughout; `n` merely
// receives the file's own count.
std::optional<RgbaImage> DecodePng(const uint8_t* data, size_t size) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
  if (!px) return std::nullopt;
  RgbaImage img;
  img.width = w;
  img.height = h;
  // Widened before multiplying, so the byte count is not computed in int.
  img.pixels.assign(px, px + static_cast<size_t>(w) * h * 4);
  stbi_image_free(px);
  return img;
}

std::optional<RgbaImage> LoadPng(const std::string& path) {
  auto bytes = FileSystem::Get().ReadAll(path);
  if (!bytes) return std::nullopt;
  auto img = DecodePng(bytes->data(), bytes->size());
  if (!img) Log::Line("png: cannot decode " + path + ": " + stbi_failure_reason());
  return img;
}

namespace {
void AppendBytes(void* ctx, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(ctx);
  auto* p = static_cast<uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

bool SavePng(const std::string& path, const RgbaImage& image) {
  std::vector<uint8_t> out;
  // The last argument is the row stride: rows are packed, so a 2x3 image has 8 bytes a row and
  // needs 24 in `pixels`.
  if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.pixels.data(),
                              image.width * 4)) {
    Log::Line("png: cannot encode " + path);
    return false;
  }
  return FileSystem::Get().WriteAll(path, out);
}

}  // namespace bf
