#pragma once
// An Ogg Vorbis file played as a stream: opening reads only its headers, and each Read decodes
// the next few frames, so music of any length costs the thread that plays it a little every
// step instead of a whole file's reading and decoding at its start. Once open, reading and
// rewinding allocate nothing: the decoder works in an arena of its own, made at the open.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bf {

class OggStream {
 public:
  OggStream() = default;
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Opens the file and reads its headers; false and *error when it is no readable Ogg Vorbis.
  bool Open(const std::string& filePath, std::string* error);
  bool IsOpen() const { return mDecoder != nullptr; }
  int Channels() const { return mChannels; }
  int SampleRate() const { return mSampleRate; }
  // Frames in the whole stream (0 when unknown).
  size_t LengthFrames() const { return mLength; }

  // Decodes up to `frames` interleaved 16-bit frames into `out`; the frames read, 0 at the end.
  size_t Read(int16_t* out, size_t frames);
  // Back to the first frame; false when the file cannot be read again.
  bool Rewind();

 private:
  struct Decoder;
  Decoder* mDecoder = nullptr;
  std::vector<char> mArena;
  int mChannels = 0;
  int mSampleRate = 0;
  size_t mLength = 0;
};

// Whole Ogg Vorbis file decoded into 16-bit samples (tests, tools); false and *error on failure.
bool DecodeOggFile(const std::string& filePath, int& channels, int& sampleRate, std::vector<int16_t>& samples,
                   std::string* error);

}  // namespace bf
