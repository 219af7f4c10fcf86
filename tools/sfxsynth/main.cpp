// sfxsynth [--quiet] IN OUT.wav: renders an effect (.sfx) or a tune (.tune) into a 16-bit WAV
// file and prints its length, peak and RMS level (unless --quiet).
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Audio.h"
#include "tools/sfxsynth/Synth.h"

namespace {
// The size test comes first because the unsigned subtraction would wrap for a string shorter than
// the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  // The flag counts only as the first of three arguments; shifting argv past it leaves IN at
  // argv[1] and OUT at argv[2] either way.
  if (argc == 4 && std::string(argv[1]) == "--quiet") {
    quiet = true;
    ++argv;
    --argc;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: sfxsynth [--quiet] IN.sfx|IN.tune OUT.wav\n");
    return 2;
  }
  const std::string inPath = argv[1], outPath = argv[2];
  std::ifstream in(inPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "sfxsynth: cannot read %s\n", inPath.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  sfx::Rendered r;
  // An unknown suffix throws inside the try, so it ends in the same message and exit code 1 as a
  // failed render.
  try {
    if (EndsWith(inPath, ".sfx"))
      r = sfx::RenderEffect(text.str(), inPath);
    else if (EndsWith(inPath, ".tune"))
      r = sfx::RenderTune(text.str(), inPath);
    else
      throw sfx::Error(inPath + ": the name must end in .sfx or .tune");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxsynth: %s\n", e.what());
    return 1;
  }
  // Stopping here also keeps the RMS division below from dividing by zero.
  if (r.samples.empty()) {
    std::fprintf(stderr, "sfxsynth: %s renders to nothing\n", inPath.c_str());
    return 1;
  }

  bf::AudioClip clip;
  clip.sampleRate = r.sampleRate;
  clip.channels = r.channels;
  clip.samples.reserve(r.samples.size());
  double sumSq = 0, peak = 0;
  for (float s : r.samples) {
    // Clamp before scaling: 1.5 would become 49151, too big for int16_t, but is held to 32767. The
    // peak and RMS are taken from the clamped values, so they describe what is written.
    double v = std::fmax(-1.0, std::fmin(1.0, s));
    clip.samples.push_back(static_cast<int16_t>(std::lround(v * 32767.0)));
    sumSq += v * v;
    peak = std::fmax(peak, std::fabs(v));
  }
  const std::string bytes = bf::EncodeWav(clip);
  // Writing beside the target and renaming last means a failed write leaves an existing outPath
  // untouched.
  const std::string tmp = outPath + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "sfxsynth: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
    std::fprintf(stderr, "sfxsynth: cannot rename %s to %s\n", tmp.c_str(), outPath.c_str());
    return 1;
  }
  const double rms = std::sqrt(sumSq / r.samples.size());
  // Full scale is 0 dB, so a peak of 0.5 prints as -6.0; the 1e-9 floor holds a silent RMS at -180
  // dB.
  if (!quiet)
    std::printf("%s: %.2f s, peak %.1f dB, rms %.1f dB\n", outPath.c_str(), clip.Seconds(), 20 * std::log10(peak),
              20 * std::log10(std::fmax(rms, 1e-9)));
  return 0;
}
