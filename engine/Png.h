#pragma once
// PNG reading and writing (stb).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bf {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, rows top to bottom
};

std::optional<RgbaImage> LoadPng(const std::string& path);
std::optional<RgbaImage> DecodePng(const uint8_t* data, size_t size);
bool SavePng(const std::string& path, const RgbaImage& image);

}  // namespace bf
