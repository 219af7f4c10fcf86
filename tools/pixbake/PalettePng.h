#pragma once
// Palette PNG writing for the bakers: a picture of at most 256 distinct colours (ours use one
// 32-colour palette; the font atlases two) is stored as indexed colour at the fewest bits a
// pixel (1, 2, 4 or 8) with its transparency in a tRNS chunk, at a quarter or less of the size
// of the same picture as RGBA. Every reader of PNG (stb_image in the engine, browsers, viewers)
// expands it back to exactly the same RGBA values, fully transparent pixels' colour included.
// A picture of more colours is written as RGBA. The one dependency is zlib.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace palpng {

namespace detail {

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

inline void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
  Put32(out, static_cast<uint32_t>(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, static_cast<uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start))));
}

inline std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw, int strategy) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, 15, 9, strategy) != Z_OK) return {};
  std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(raw.size())));
  z.next_in = const_cast<Bytef*>(raw.data());
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int r = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return r == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

}  // namespace detail

// The PNG file of a width x height RGBA picture (rows top to bottom): indexed colour when it
// has at most 256 colours, else plain RGBA. Empty when the picture has no pixels.
inline std::vector<uint8_t> Encode(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0) return {};
  const size_t count = static_cast<size_t>(width) * height;
  // The colours in order of first appearance, the translucent ones first so that the tRNS
  // chunk (alpha up to the last translucent entry) stays short.
  std::unordered_map<uint32_t, int> seen;
  std::vector<uint32_t> colours;
  for (size_t i = 0; i < count && colours.size() <= 256; ++i) {
    uint32_t c;
    std::memcpy(&c, rgba + i * 4, 4);
    if (seen.emplace(c, static_cast<int>(colours.size())).second) colours.push_back(c);
  }
  const bool indexed = colours.size() <= 256;
  auto alphaOf = [](uint32_t c) { return reinterpret_cast<const uint8_t*>(&c)[3]; };
  std::stable_partition(colours.begin(), colours.end(), [&](uint32_t c) { return alphaOf(c) != 255; });
  for (size_t i = 0; i < colours.size(); ++i) seen[colours[i]] = static_cast<int>(i);
  const int n = static_cast<int>(colours.size());
  const int bits = !indexed ? 32 : n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;

  // The rows: packed indices, or the RGBA bytes as they are.
  const size_t stride = (static_cast<size_t>(width) * bits + 7) / 8;
  std::vector<uint8_t> packed(stride * height, 0);
  if (!indexed) packed.assign(rgba, rgba + count * 4);
  for (int y = 0; indexed && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t c;
      std::memcpy(&c, rgba + (static_cast<size_t>(y) * width + x) * 4, 4);
      const size_t bit = static_cast<size_t>(x) * bits;
      packed[y * stride + bit / 8] |= static_cast<uint8_t>(seen[c] << (8 - bits - bit % 8));
    }
  }
  // Each row goes behind its filter byte. Indices are names, not amounts, so filters rarely
  // pay; "up" sometimes does on tiled sheets. Both are tried and the smaller kept.
  std::vector<uint8_t> best;
  for (int filter : {0, 2}) {
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
      raw.push_back(static_cast<uint8_t>(filter));
      for (size_t x = 0; x < stride; ++x) {
        uint8_t v = packed[y * stride + x];
        if (filter == 2 && y > 0) v = static_cast<uint8_t>(v - packed[(y - 1) * stride + x]);
        raw.push_back(v);
      }
    }
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
      std::vector<uint8_t> z = detail::Deflate(raw, strategy);
      if (!z.empty() && (best.empty() || z.size() < best.size())) best = std::move(z);
    }
  }
  if (best.empty()) return {};

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  detail::Put32(ihdr, static_cast<uint32_t>(width));
  detail::Put32(ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {static_cast<uint8_t>(indexed ? bits : 8), static_cast<uint8_t>(indexed ? 3 : 6), 0, 0, 0});
  detail::Chunk(out, "IHDR", ihdr);
  if (!indexed) {
    detail::Chunk(out, "IDAT", best);
    detail::Chunk(out, "IEND", {});
    return out;
  }
  std::vector<uint8_t> plte, trns;
  for (uint32_t c : colours) {
    const auto* p = reinterpret_cast<const uint8_t*>(&c);
    plte.insert(plte.end(), {p[0], p[1], p[2]});
    if (p[3] != 255) trns.push_back(p[3]);
  }
  detail::Chunk(out, "PLTE", plte);
  if (!trns.empty()) detail::Chunk(out, "tRNS", trns);
  detail::Chunk(out, "IDAT", best);
  detail::Chunk(out, "IEND", {});
  return out;
}

// Writes the picture to path (through a temporary file, so that a failed write leaves no half
// file), making its folder if needed.
inline bool Save(const std::string& path, int width, int height, const uint8_t* rgba) {
  std::vector<uint8_t> png = Encode(width, height, rgba);
  if (png.empty()) return false;
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace palpng
