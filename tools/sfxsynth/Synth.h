#pragma once
// sfxsynth: renders our sound effects (.sfx parameter files) and music (.tune score files) into
// 16-bit WAV clips. Everything is deterministic: the same file gives the same samples.
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfx {

constexpr double kPi = 3.14159265358979323846;

// A parse or render error with the file position it came from.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Wave { SQUARE, SAW, TRIANGLE, SINE, NOISE };
Wave ParseWave(const std::string& name);

// Key/value settings of one section, with typed readers that remember which keys were used so
// that a misspelt key is reported instead of ignored.
class Params {
 public:
  void Set(const std::string& key, const std::string& value, int line);
  double Num(const std::string& key, double fallback);
  std::string Text(const std::string& key, const std::string& fallback);
  std::vector<double> List(const std::string& key);
  bool Has(const std::string& key) const { return mValues.count(key) != 0; }
  // Throws for the first key that no reader asked for.
  void CheckAllUsed(const std::string& where) const;

 private:
  struct Entry {
    std::string value;
    int line = 0;
    mutable bool used = false;
  };
  std::map<std::string, Entry> mValues;
};

// Oscillator with band-limited edges for square and saw (PolyBLEP) and a sample-and-hold noise
// whose change rate follows the frequency.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, uint32_t seed = 0x1234567u) : mWave(wave), mNoiseState(seed | 1u) {}
  // One sample at frequency hz (sampleRate given) with pulse duty for square.
  float Next(double hz, double sampleRate, double duty);

 private:
  float Noise();
  Wave mWave;
  double mPhase = 0.0;
  uint32_t mNoiseState;
  float mNoiseValue = 0.0f;
};

// Two-pole state-variable low-pass (resonance 0..0.95) and a one-pole high-pass.
class Filter {
 public:
  float LowPass(float in, double cutoff, double resonance, double sampleRate);
  float HighPass(float in, double cutoff, double sampleRate);

 private:
  double mLow = 0.0, mBand = 0.0;
  double mHpPrevIn = 0.0, mHpPrevOut = 0.0;
};

struct Rendered {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, nominal range -1..1
};

// Parses and renders a .sfx effect file (text) and a .tune score file (text).
Rendered RenderEffect(const std::string& text, const std::string& fileName);
Rendered RenderTune(const std::string& text, const std::string& fileName);

// Scales the clip so that its highest peak sits at peakDb dBFS, or lower when that would make
// its RMS level louder than rmsDb dBFS (so buzzy clips do not shout over soft ones).
void Normalize(Rendered& r, double peakDb, double rmsDb);

}  // namespace sfx
