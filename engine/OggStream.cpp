/*
 * Decodes Ogg Vorbis through stb_vorbis, either a few frames at a time or a whole file at once. A
 * successful open leaves a decoder whose working memory lies inside the stream's arena, so the
 * arena must stay in place, neither resized nor freed, until that decoder is closed. Reads then
 * advance from the first frame, and a rewind returns there. The whole-file function runs the same
 * open and read steps on a local stream.
 */
#include "engine/OggStream.h"

#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Debian's libstb-dev ships the whole decoder as this header; it is compiled here once.
#define STB_VORBIS_NO_PUSHDATA_API
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wshadow"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace bf {

// Exists only while a file is open, so v is non-null whenever mDecoder is.
struct OggStream::Decoder {
  stb_vorbis* v = nullptr;
};

OggStream::~OggStream() {
  if (mDecoder) stb_vorbis_close(mDecoder->v);
  delete mDecoder;
}

bool OggStream::Open(const std::string& filePath, std::string* error) {
  // The old decoder must go before the loop below overwrites the arena it works in.
  if (mDecoder) {
    stb_vorbis_close(mDecoder->v);
    delete mDecoder;
    mDecoder = nullptr;
  }
  // The arena holds the decoder's tables and scratch memory; a file that needs more is opened
  // again with a larger one.
  for (size_t size = 256 * 1024; size <= 16 * 1024 * 1024; size *= 2) {
    mArena.assign(size, 0);
    stb_vorbis_alloc alloc{mArena.data(), static_cast<int>(mArena.size())};
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_filename(filePath.c_str(), &err, &alloc);
    if (v) {
      const stb_vorbis_info info = stb_vorbis_get_info(v);
      mChannels = info.channels;
      mSampleRate = static_cast<int>(info.sample_rate);
      mLength = stb_vorbis_stream_length_in_samples(v);
      stb_vorbis_seek_start(v);
      mDecoder = new Decoder{v};
      return true;
    }
    // Only a lack of arena memory is worth another try; the sizes double from 256 KiB to 16 MiB,
    // seven at most.
    if (err != VORBIS_outofmem) {
      mArena.clear();
      mArena.shrink_to_fit();
      if (error) *error = err == VORBIS_file_open_failure ? "cannot open file" : "not an Ogg Vorbis file (error " + std::to_string(err) + ")";
      return false;
    }
  }
  if (error) *error = "the file needs too much memory to decode";
  return false;
}

size_t OggStream::Read(int16_t* out, size_t frames) {
  if (!mDecoder || frames == 0) return 0;
  // stb_vorbis takes the room in 16-bit values but returns frames: 2048 stereo frames are passed
  // as 4096.
  const int n = stb_vorbis_get_samples_short_interleaved(mDecoder->v, mChannels, out,
                                                          static_cast<int>(frames * static_cast<size_t>(mChannels)));
  return n > 0 ? static_cast<size_t>(n) : 0;
}

bool OggStream::Rewind() { return mDecoder && stb_vorbis_seek_start(mDecoder->v) != 0; }

bool DecodeOggFile(const std::string& filePath, int& channels, int& sampleRate, std::vector<int16_t>& samples,
                   std::string* error) {
  OggStream s;
  if (!s.Open(filePath, error)) return false;
  channels = s.Channels();
  sampleRate = s.SampleRate();
  samples.clear();
  // Only a size hint: with an unknown length of 0 the vector grows as blocks arrive.
  samples.reserve(s.LengthFrames() * static_cast<size_t>(channels));
  int16_t block[4096];
  const size_t blockFrames = sizeof block / sizeof block[0] / static_cast<size_t>(channels);
  for (size_t n; (n = s.Read(block, blockFrames)) > 0;)
    samples.insert(samples.end(), block, block + n * static_cast<size_t>(channels));
  return true;
}

}  // namespace bf
