/*
 * Turns the text of an effect file into one mono clip and holds the oscillator, filter and
 * settings code that tune rendering uses too. RenderEffect sorts lines into head settings and
 * layers, and each layer's settings are read and then checked for leftover keys before it is
 * rendered. RenderLayer adds its sound to one shared sample buffer, so layers mix by summing. The
 * end fade and Normalize come last because they need the finished mix.
 */
#include "tools/sfxsynth/Synth.h"

#include <algorithm>
#include <sstream>

namespace sfx {

Wave ParseWave(const std::string& name) {
  if (name == "square") return Wave::SQUARE;
  if (name == "saw") return Wave::SAW;
  if (name == "triangle") return Wave::TRIANGLE;
  if (name == "sine") return Wave::SINE;
  if (name == "noise") return Wave::NOISE;
  throw Error("unknown wave '" + name + "' (square, saw, triangle, sine, noise)");
}

// A repeated key is an error, not an override, so the line number kept with each entry is
// unambiguous when a reader later rejects the value.
void Params::Set(const std::string& key, const std::string& value, int line) {
  if (mValues.count(key)) throw Error("line " + std::to_string(line) + ": '" + key + "' given twice");
  mValues[key] = Entry{value, line, false};
}

// A missing key gives the fallback. A key that is present is marked used before conversion, so
// asking for it is what makes it a known setting.
double Params::Num(const std::string& key, double fallback) {
  auto it = mValues.find(key);
  if (it == mValues.end()) return fallback;
  it->second.used = true;
  try {
    size_t used = 0;
    double v = std::stod(it->second.value, &used);
    // std::stod stops at the first character it cannot use, so "12abc" would pass as 12. Comparing
    // the consumed count with the length rejects it, and the catch below turns the throw into the
    // usual message with the line number.
    if (used != it->second.value.size()) throw std::invalid_argument("trailing");
    return v;
  } catch (const std::exception&) {
    throw Error("line " + std::to_string(it->second.line) + ": '" + key + "' needs a number, not '" +
                it->second.value + "'");
  }
}

std::string Params::Text(const std::string& key, const std::string& fallback) {
  auto it = mValues.find(key);
  if (it == mValues.end()) return fallback;
  it->second.used = true;
  return it->second.value;
}

std::vector<double> Params::List(const std::string& key) {
  std::vector<double> out;
  auto it = mValues.find(key);
  if (it == mValues.end()) return out;
  it->second.used = true;
  std::istringstream in(it->second.value);
  std::string word;
  while (in >> word) {
    try {
      out.push_back(std::stod(word));
    } catch (const std::exception&) {
      throw Error("line " + std::to_string(it->second.line) + ": '" + key + "' needs numbers, not '" + word + "'");
    }
  }
  return out;
}

// Call this after the section's last read, or valid keys are reported as unknown. The map is
// sorted, so the key named is the first alphabetically, not the first in the file.
void Params::CheckAllUsed(const std::string& where) const {
  for (const auto& [key, e] : mValues)
    if (!e.used) throw Error("line " + std::to_string(e.line) + ": unknown setting '" + key + "' in " + where);
}

namespace {
// Softens the step of a discontinuity at phase 0 (dt = phase increment per sample).
double PolyBlep(double t, double dt) {
  // Just after the jump: t/dt runs 0 to 1 and the result rises from -1 to 0. With dt = 0 neither
  // branch is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  // Just before the jump: (t - 1)/dt runs -1 to 0 and the result climbs from 0 to 1.
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float Oscillator::Noise() {
  // xorshift32: a fixed, portable sequence
  mNoiseState ^= mNoiseState << 13;
  mNoiseState ^= mNoiseState >> 17;
  mNoiseState ^= mNoiseState << 5;
  // Maps the 32-bit state to -1..1; a state of 2147483648 gives 0. The state must not be 0, which
  // xorshift would repeat forever, hence the constructor's seed | 1.
  return static_cast<float>(static_cast<double>(mNoiseState) / 2147483648.0 - 1.0);
}

float Oscillator::Next(double hz, double sampleRate, double duty) {
  double dt = hz / sampleRate;
  // Below half a cycle per sample, the two PolyBlep windows cannot overlap and one subtraction is
  // enough to wrap the phase.
  if (dt > 0.49) dt = 0.49;
  if (dt < 0.0) dt = 0.0;
  double v = 0.0;
  switch (mWave) {
    case Wave::SQUARE: {
      // The wave jumps up at phase 0 and down at duty, so the second correction shifts the phase
      // to put the falling edge at 0. For duty 0.25 the raw average is -0.5; removing it leaves
      // levels of 1.5 and -0.5.
      v = mPhase < duty ? 1.0 : -1.0;
      v += PolyBlep(mPhase, dt);
      v -= PolyBlep(std::fmod(mPhase + 1.0 - duty, 1.0), dt);
      // keep the average at zero for narrow pulses
      v -= 2.0 * duty - 1.0;
      break;
    }
    case Wave::SAW:
      v = 2.0 * mPhase - 1.0 - PolyBlep(mPhase, dt);
      break;
    case Wave::TRIANGLE:
      // Runs from -1 at phase 0 to 1 at 0.5 and back; with no jump it needs no PolyBlep.
      v = mPhase < 0.5 ? 4.0 * mPhase - 1.0 : 3.0 - 4.0 * mPhase;
      break;
    case Wave::SINE:
      v = std::sin(2.0 * kPi * mPhase);
      break;
    case Wave::NOISE:
      v = mNoiseValue;
      break;
  }
  mPhase += dt;
  if (mPhase >= 1.0) {
    mPhase -= 1.0;
    // A new random value is drawn once per cycle, so 100 Hz noise changes every 10 ms. Until the
    // first wrap the output is 0.
    if (mWave == Wave::NOISE) mNoiseValue = Noise();
  }
  return static_cast<float>(v);
}

float Filter::LowPass(float in, double cutoff, double resonance, double sampleRate) {
  // This filter structure becomes unstable when f grows too large, so the cutoff is capped: at
  // 44100 Hz the limit is about 6785 Hz and f about 0.93.
  double f = 2.0 * std::sin(kPi * std::min(cutoff, sampleRate / 6.5) / sampleRate);
  double q = 1.0 - std::clamp(resonance, 0.0, 0.95);
  // The order matters: low uses the previous band, high uses the new low, and band then takes in
  // high. The state carries over between calls, so each sound needs its own Filter.
  mLow += f * mBand;
  double high = in - mLow - q * mBand;
  mBand += f * high;
  return static_cast<float>(mLow);
}

float Filter::HighPass(float in, double cutoff, double sampleRate) {
  // The cutoff must be above 0; callers skip the filter otherwise.
  double rc = 1.0 / (2.0 * kPi * cutoff);
  double a = rc / (rc + 1.0 / sampleRate);
  double out = a * (mHpPrevOut + in - mHpPrevIn);
  mHpPrevIn = in;
  mHpPrevOut = out;
  return static_cast<float>(out);
}

void Normalize(Rendered& r, double peakDb, double rmsDb) {
  float peak = 0.0f;
  double sumSq = 0.0;
  for (float s : r.samples) {
    peak = std::max(peak, std::fabs(s));
    sumSq += static_cast<double>(s) * s;
  }
  // Silent and empty clips stay as they are, which also keeps zero out of the divisions below.
  if (peak <= 0.0f) return;
  const double rms = std::sqrt(sumSq / r.samples.size());
  // The smaller gain wins. With peak 0.5, RMS 0.25 and targets of -6 and -21 dB, the gains are
  // about 1.0 and 0.36, so 0.36 is applied.
  const float gain = static_cast<float>(
      std::min(std::pow(10.0, peakDb / 20.0) / peak, std::pow(10.0, rmsDb / 20.0) / rms));
  for (float& s : r.samples) s *= gain;
}

namespace {

// Times are in seconds, frequencies in Hz, and arp, vibDepth and repeatPitch in semitones. Zero in
// freqEnd, lowpass or highpass switches that feature off.
struct Layer {
  Wave wave = Wave::SQUARE;
  double freq = 440, freqEnd = 0, slide = 0, slideAccel = 0;
  double duty = 0.5, dutySlide = 0;
  double vibDepth = 0, vibRate = 0;
  std::vector<double> arp;
  double arpStep = 0.05;
  bool arpLoop = false;
  double attack = 0.005, hold = 0.05, punch = 0, decay = 0.2, curve = 1.0;
  double lowpass = 0, lowpassEnd = 0, resonance = 0, highpass = 0;
  double gain = 1.0, at = 0;
  int repeat = 1;
  double repeatGap = 0.1, repeatGain = 1.0, repeatPitch = 0;
  uint32_t seed = 1;
};

// A new layer setting must be read here, even if it has no effect in some layers, or CheckAllUsed
// will reject it. The lower limits on attack, decay and curve keep the envelope's divisions and
// power well defined.
Layer ReadLayer(Params& p) {
  Layer l;
  l.wave = ParseWave(p.Text("wave", "square"));
  l.freq = p.Num("freq", l.freq);
  l.freqEnd = p.Num("freq_end", 0);
  l.slide = p.Num("slide", 0);
  l.slideAccel = p.Num("slide_accel", 0);
  l.duty = p.Num("duty", 0.5);
  l.dutySlide = p.Num("duty_slide", 0);
  l.vibDepth = p.Num("vib_depth", 0);
  l.vibRate = p.Num("vib_rate", 0);
  l.arp = p.List("arp");
  l.arpStep = p.Num("arp_step", l.arpStep);
  l.arpLoop = p.Num("arp_loop", 0) != 0;
  l.attack = std::max(0.002, p.Num("attack", l.attack));
  l.hold = std::max(0.0, p.Num("hold", l.hold));
  l.punch = p.Num("punch", 0);
  l.decay = std::max(0.005, p.Num("decay", l.decay));
  l.curve = std::max(0.1, p.Num("curve", 1.0));
  l.lowpass = p.Num("lowpass", 0);
  l.lowpassEnd = p.Num("lowpass_end", l.lowpass);
  l.resonance = p.Num("resonance", 0);
  l.highpass = p.Num("highpass", 0);
  l.gain = p.Num("gain", 1.0);
  l.at = std::max(0.0, p.Num("at", 0));
  l.repeat = std::max(1, static_cast<int>(p.Num("repeat", 1)));
  l.repeatGap = p.Num("repeat_gap", l.repeatGap);
  l.repeatGain = p.Num("repeat_gain", 1.0);
  l.repeatPitch = p.Num("repeat_pitch", 0);
  l.seed = static_cast<uint32_t>(p.Num("seed", 1));
  return l;
}

void RenderLayer(const Layer& l, double rate, std::vector<float>& out) {
  const double total = l.attack + l.hold + l.decay;
  const size_t n = static_cast<size_t>(total * rate);
  for (int k = 0; k < l.repeat; ++k) {
    // repeatGap is measured from start to start, so passes longer than the gap overlap and add up.
    // With at = 0.5 and a gap of 0.1, the third pass starts at 0.7 s.
    const size_t start = static_cast<size_t>((l.at + k * l.repeatGap) * rate);
    const double gain = l.gain * std::pow(l.repeatGain, k);
    const double pitch = std::pow(2.0, k * l.repeatPitch / 12.0);
    if (out.size() < start + n) out.resize(start + n, 0.0f);
    Oscillator osc(l.wave, l.seed * 2654435761u + static_cast<uint32_t>(k));
    Filter filt;
    for (size_t i = 0; i < n; ++i) {
      const double t = i / rate;
      double env;
      if (t < l.attack) {
        env = t / l.attack;
      } else if (t < l.attack + l.hold) {
        // Punch lifts the start of the hold and fades linearly: 0.5 gives 1.5 at first and 1.25
        // halfway.
        env = 1.0 + l.punch * (1.0 - (t - l.attack) / std::max(l.hold, 1e-9));
      } else {
        env = std::pow(std::max(0.0, 1.0 - (t - l.attack - l.hold) / l.decay), l.curve);
      }
      double f = l.freq * pitch;
      // The glide is geometric, so the pitch moves evenly to the ear: 400 to 100 Hz passes 200 Hz
      // halfway.
      if (l.freqEnd > 0) f *= std::pow(l.freqEnd / l.freq, t / total);
      f *= std::pow(2.0, (l.slide * t + 0.5 * l.slideAccel * t * t) / 12.0);
      if (!l.arp.empty()) {
        size_t idx = static_cast<size_t>(t / l.arpStep);
        // With arp "0 4 7" and a step of 0.05, t = 0.17 gives index 3: looping wraps to 0,
        // otherwise the last entry, 7, is held.
        idx = l.arpLoop ? idx % l.arp.size() : std::min(idx, l.arp.size() - 1);
        f *= std::pow(2.0, l.arp[idx] / 12.0);
      }
      if (l.vibDepth != 0) f *= std::pow(2.0, l.vibDepth * std::sin(2.0 * kPi * l.vibRate * t) / 12.0);
      // Clamped after all pitch changes are combined, to stay below half the sample rate.
      f = std::clamp(f, 10.0, rate * 0.45);
      const double duty = std::clamp(l.duty + l.dutySlide * t, 0.05, 0.95);
      float s = osc.Next(f, rate, duty);
      if (l.lowpass > 0) {
        const double cut = l.lowpass + (l.lowpassEnd - l.lowpass) * (t / total);
        s = filt.LowPass(s, std::max(20.0, cut), l.resonance, rate);
      }
      if (l.highpass > 0) s = filt.HighPass(s, l.highpass, rate);
      out[start + i] += static_cast<float>(s * env * gain);
    }
  }
}

// Splits "key = value" (comments after '#'); returns false for a blank line.
bool SplitLine(std::string line, std::string& key, std::string& value) {
  auto hash = line.find('#');
  if (hash != std::string::npos) line.erase(hash);
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  line = trim(line);
  if (line.empty()) return false;
  auto eq = line.find('=');
  // A line without '=' comes back as a key with an empty value. That is how "[layer]" reaches
  // RenderEffect, which rejects other such lines.
  if (eq == std::string::npos) {
    key = line;
    value.clear();
  } else {
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
  }
  return true;
}

}  // namespace

Rendered RenderEffect(const std::string& text, const std::string& fileName) {
  Params head;
  std::vector<Params> layers;
  std::istringstream in(text);
  std::string line, key, value;
  int lineNo = 0;
  try {
    while (std::getline(in, line)) {
      ++lineNo;
      if (!SplitLine(line, key, value)) continue;
      if (key == "[layer]") {
        layers.emplace_back();
        continue;
      }
      if (value.empty()) throw Error("line " + std::to_string(lineNo) + ": expected key = value");
      (layers.empty() ? head : layers.back()).Set(key, value, lineNo);
    }
    if (layers.empty()) throw Error("no [layer] section");
    Rendered r;
    r.sampleRate = static_cast<int>(head.Num("rate", 44100));
    r.channels = 1;
    const double peak = head.Num("peak_db", -3.0);
    const double rmsDb = head.Num("rms_db", -15.0);
    head.CheckAllUsed("the file head");
    for (auto& p : layers) {
      Layer l = ReadLayer(p);
      p.CheckAllUsed("a layer");
      RenderLayer(l, r.sampleRate, r.samples);
    }
    // a short fade at the very end so the clip never stops on a step
    const size_t fade = std::min<size_t>(r.samples.size(), static_cast<size_t>(r.sampleRate * 0.004));
    // Runs backwards from the last sample, which is multiplied by 0. At 44100 Hz the fade covers
    // 176 samples.
    for (size_t i = 0; i < fade; ++i) r.samples[r.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    Normalize(r, peak, rmsDb);
    return r;
  } catch (const Error& e) {
    throw Error(fileName + ": " + e.what());
  }
}

}  // namespace sfx
