// Music from score files. A score has head settings, voices and one note line (or several,
// joined) per voice:
//
//   tempo = 120            beats (quarter notes) per minute
//   loop = 1               1: the clip repeats seamlessly (release and echo tails wrap to the start)
//   peak_db = -6           loudness of the highest peak (rms_db = -21: of the average)
//   voice lead square gain=0.4 duty=0.25 attack=0.01 decay=0.1 sustain=0.6 release=0.1 pan=-0.2
//   lead: o5 l8 c e g > c < [g e]2 r4 |
//
// Note lines are MML: c d e f g a b (+ or # sharp, - flat) with an optional length (1 whole,
// 2, 4, 8, 16, 32; dots lengthen by half) and '&' ties more length on; r a rest; oN octave;
// lN default length; > and < octave up and down; vN loudness 1..10; [ ... ]N plays the part N
// times (up to 256; 2 without N), octave and length changes inside acting on every pass; '|' is
// only a bar mark for the reader.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/sfxsynth/Synth.h"

namespace sfx {
namespace {

// Position and length are in beats, so tempo matters only at rendering. beats is the written
// length; the voice's gate and release decide how long the note sounds.
struct Note {
  double startBeat = 0, beats = 0;
  double hz = 0;  // 0 for a rest
  double velocity = 1.0;
};

// Times are in seconds, except that gate is the fraction of a note's length it is held. detune is
// in cents, vibDepth in semitones and slide in semitones per second. score gathers the voice's
// note lines; notes and beats are filled from it once the whole file has been read.
struct Voice {
  std::string name;
  Wave wave = Wave::SQUARE;
  double gain = 0.3, pan = 0, duty = 0.5;
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05, gate = 0.9;
  double vibDepth = 0, vibRate = 5, vibDelay = 0.15;
  double slide = 0, detune = 0, lowpass = 0, highpass = 0;
  double echo = 0, feedback = 0.3, echoMix = 0.3;
  std::string score;
  int line = 0;
  std::vector<Note> notes;
  double beats = 0;
};

// Recursive parser for one voice's joined score. Position, octave, default length and loudness are
// members, so they carry across brackets and from one note line to the next. Use a new parser for
// each score, since Parse does not reset them.
class MmlParser {
 public:
  MmlParser(const std::string& text, const std::string& voice) : mText(text), mVoice(voice) {}

  // totalBeats counts trailing rests as well, so it is the voice's full length and not the end of
  // its last note.
  std::vector<Note> Parse(double& totalBeats) {
    std::vector<Note> out;
    double beat = 0;
    ParseSeq(out, beat, false);
    totalBeats = beat;
    return out;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    // The character counts from 1 in the voice's joined score, not in a line of the file.
    throw Error("voice " + mVoice + ", character " + std::to_string(mPos + 1) + ": " + why);
  }
  void SkipSpace() {
    while (mPos < mText.size() && (std::isspace(static_cast<unsigned char>(mText[mPos])) || mText[mPos] == '|')) ++mPos;
  }
  bool Digit() const { return mPos < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mPos])); }
  int Number() {
    if (!Digit()) Fail("number expected");
    int v = 0;
    while (Digit()) v = v * 10 + (mText[mPos++] - '0');
    return v;
  }
  // A length in beats: optional number (else the default), then dots.
  double Length() {
    // A beat is a quarter note, so length 8 gives 4/8 = 0.5. Each dot adds half of the previous
    // addition: "4.." is 1 + 0.5 + 0.25 = 1.75 beats. Dots also apply to the default length when
    // no number is given.
    double beats = mDefault;
    if (Digit()) {
      int n = Number();
      if (n <= 0 || n > 64) Fail("length must be 1..64");
      beats = 4.0 / n;
    }
    double add = beats / 2;
    while (mPos < mText.size() && mText[mPos] == '.') {
      beats += add;
      add /= 2;
      ++mPos;
    }
    return beats;
  }

  // Appends notes to out and moves beat forward, so a nested call continues where its caller
  // stands. At a ']' it returns with mPos still on the bracket, and the caller steps over it.
  void ParseSeq(std::vector<Note>& out, double& beat, bool inRepeat) {
    for (;;) {
      SkipSpace();
      if (mPos >= mText.size()) {
        if (inRepeat) Fail("'[' without ']'");
        return;
      }
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(mText[mPos])));
      if (c == ']') {
        if (!inRepeat) Fail("']' without '['");
        return;
      }
      ++mPos;
      if (c == '[') {
        // find the count after the matching ']' first, then read the body that many times, so
        // that octave, length and loudness changes inside it act on every pass
        const size_t bodyAt = mPos;
        const int octave = mOctave;
        const double length = mDefault, velocity = mVelocity;
        std::vector<Note> scratch;
        double skip = 0;
        // This trial pass finds the matching ']' even with nested brackets. Its notes and beats
        // are thrown away, but errors in the body are raised here.
        ParseSeq(scratch, skip, true);
        ++mPos;  // ']'
        int times = Digit() ? Number() : 2;
        if (times < 1 || times > 256) Fail("repeat count must be 1..256");
        const size_t after = mPos;
        // Undoes what the trial pass changed, so the first real pass starts from the state before
        // the bracket. Nothing is restored between passes: from octave 4, "[c >]3" plays c in
        // octaves 4, 5 and 6 and leaves the octave at 7.
        mOctave = octave;
        mDefault = length;
        mVelocity = velocity;
        for (int k = 0; k < times; ++k) {
          mPos = bodyAt;
          ParseSeq(out, beat, true);
        }
        // The last pass stopped at the ']', so jump past the repeat count too.
        mPos = after;
      } else if (c == 'o') {
        mOctave = Number();
        if (mOctave < 0 || mOctave > 9) Fail("octave must be 0..9");
      } else if (c == 'l') {
        int n = Number();
        if (n <= 0 || n > 64) Fail("length must be 1..64");
        mDefault = 4.0 / n;
        double add = mDefault / 2;
        while (mPos < mText.size() && mText[mPos] == '.') {
          mDefault += add;
          add /= 2;
          ++mPos;
        }
      } else if (c == 'v') {
        int v = Number();
        if (v < 1 || v > 10) Fail("loudness must be 1..10");
        mVelocity = v / 10.0;
      } else if (c == '>') {
        // Octave steps are not checked here. An octave out of range matters only if a note is
        // played in it, and the note check catches that.
        ++mOctave;
      } else if (c == '<') {
        --mOctave;
      } else if (c == 'r') {
        // A rest adds no Note; it just makes the next one start later.
        beat += Length();
      } else if (c >= 'a' && c <= 'g') {
        // Semitones above c, because an octave starts at c; that puts a and b at 9 and 11, above
        // g.
        static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        int semi = kSemis[c - 'a'];
        if (mPos < mText.size() && (mText[mPos] == '+' || mText[mPos] == '#')) {
          ++semi;
          ++mPos;
        } else if (mPos < mText.size() && mText[mPos] == '-') {
          --semi;
          ++mPos;
        }
        double len = Length();
        // Tied lengths make one longer note without a new attack: "c4&8" lasts 1.5 beats. Spaces
        // are not skipped here, so the '&' must directly follow the length.
        while (mPos < mText.size() && mText[mPos] == '&') {
          ++mPos;
          len += Length();
        }
        // MIDI numbering: octave 4 a is 12 * 5 + 9 = 69, which is 440 Hz. A sharp or flat may
        // cross the octave, so b+ in octave 4 is 72, the same as c in octave 5.
        int midi = 12 * (mOctave + 1) + semi;
        if (midi < 12 || midi > 127) Fail("note out of range");
        Note n;
        n.startBeat = beat;
        n.beats = len;
        n.hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        n.velocity = mVelocity;
        out.push_back(n);
        beat += len;
      } else {
        // Step back so that both the position and the quoted character are the offending one, in
        // its original case.
        --mPos;
        Fail(std::string("unexpected '") + mText[mPos] + "'");
      }
    }
  }

  // Only a reference: the score string must outlive the parser and stay unchanged while it runs.
  const std::string& mText;
  std::string mVoice;
  size_t mPos = 0;
  int mOctave = 4;
  double mDefault = 1.0;
  double mVelocity = 1.0;
};

// Each field's own default serves as the fallback. The minimum attack, decay and release keep
// RenderNote from dividing by zero, and feedback stays below 1 so that echoes die away.
void ReadVoiceSettings(Voice& v, Params& p) {
  v.gain = p.Num("gain", v.gain);
  v.pan = std::clamp(p.Num("pan", v.pan), -1.0, 1.0);
  v.duty = p.Num("duty", v.duty);
  v.attack = std::max(0.002, p.Num("attack", v.attack));
  v.decay = std::max(0.002, p.Num("decay", v.decay));
  v.sustain = std::clamp(p.Num("sustain", v.sustain), 0.0, 1.0);
  v.release = std::max(0.004, p.Num("release", v.release));
  v.gate = std::clamp(p.Num("gate", v.gate), 0.05, 1.0);
  v.vibDepth = p.Num("vib_depth", v.vibDepth);
  v.vibRate = p.Num("vib_rate", v.vibRate);
  v.vibDelay = p.Num("vib_delay", v.vibDelay);
  v.slide = p.Num("slide", v.slide);
  v.detune = p.Num("detune", v.detune);
  v.lowpass = p.Num("lowpass", v.lowpass);
  v.highpass = p.Num("highpass", v.highpass);
  v.echo = p.Num("echo", v.echo);
  v.feedback = std::clamp(p.Num("feedback", v.feedback), 0.0, 0.9);
  v.echoMix = p.Num("echo_mix", v.echoMix);
}

// Renders one note into buf starting at sample `at`.
void RenderNote(const Voice& v, const Note& n, double secPerBeat, double rate, size_t at, uint32_t seed,
                std::vector<float>& buf) {
  // A quarter note at tempo 120 with gate 0.9 is held for 0.45 s. The release comes on top of that
  // and may overlap the next note, which is why samples are added to buf and not assigned.
  const double held = n.beats * secPerBeat * v.gate;
  const double total = held + v.release;
  const size_t count = static_cast<size_t>(total * rate);
  // The release of a late note can run past the end of the tune; RenderTune then wraps or appends
  // the extra samples.
  if (buf.size() < at + count) buf.resize(at + count, 0.0f);
  Oscillator osc(v.wave, seed);
  Oscillator osc2(v.wave, seed ^ 0x9e3779b9u);
  Filter filt;
  // 1200 cents make an octave, so a detune of 12 gives a ratio of about 1.007.
  const double detuneRatio = std::pow(2.0, v.detune / 1200.0);
  double level = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = i / rate;
    // level stops changing once the note is let go, and the release falls from there. A note held
    // for 0.05 s with an attack of 0.1 s therefore releases from about 0.5 and does not jump to
    // the sustain level.
    if (t < held) {
      if (t < v.attack)
        level = t / v.attack;
      else if (t < v.attack + v.decay)
        level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
      else
        level = v.sustain;
    }
    double env = level;
    if (t >= held) env = level * std::max(0.0, 1.0 - (t - held) / v.release);
    double f = n.hz;
    if (v.slide != 0) f *= std::pow(2.0, v.slide * t / 12.0);
    // The sine is timed from the end of the delay, so vibrato starts at zero and the pitch does
    // not jump.
    if (v.vibDepth != 0 && t > v.vibDelay)
      f *= std::pow(2.0, v.vibDepth * std::sin(2.0 * kPi * v.vibRate * (t - v.vibDelay)) / 12.0);
    f = std::clamp(f, 10.0, rate * 0.45);
    float s = osc.Next(f, rate, v.duty);
    // Averaging the two oscillators keeps a detuned voice within the range of a single one.
    if (v.detune != 0) s = 0.5f * (s + osc2.Next(f * detuneRatio, rate, v.duty));
    if (v.lowpass > 0) s = filt.LowPass(s, v.lowpass, 0.0, rate);
    if (v.highpass > 0) s = filt.HighPass(s, v.highpass, rate);
    buf[at + i] += static_cast<float>(s * env * v.gain * n.velocity);
  }
}

// Does not lengthen buf, so the caller must add room for the tail first; echoes past the end are
// lost.
void ApplyEcho(const Voice& v, double rate, std::vector<float>& buf) {
  if (v.echo <= 0 || v.echoMix <= 0) return;
  const size_t d = static_cast<size_t>(v.echo * rate);
  if (d == 0) return;
  std::vector<float> wet(buf.size(), 0.0f);
  // Each echo feeds the next, so wet must be filled from front to back. With feedback 0.3, a
  // single sample of 1 returns as 1, 0.3 and 0.09 at d, 2d and 3d, before echoMix scales it.
  for (size_t i = d; i < buf.size(); ++i) wet[i] = buf[i - d] + static_cast<float>(v.feedback) * wet[i - d];
  for (size_t i = 0; i < buf.size(); ++i) buf[i] += static_cast<float>(v.echoMix) * wet[i];
}

}  // namespace

// Reads the whole file before rendering anything, so head settings may stand anywhere, but a voice
// must be declared before its notes. Each voice is rendered to its own mono buffer, given its
// echo, then panned into the shared mix.
Rendered RenderTune(const std::string& text, const std::string& fileName) {
  try {
    Params head;
    std::vector<Voice> voices;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      auto hash = line.find('#');
      if (hash != std::string::npos) line.erase(hash);
      std::istringstream words(line);
      std::string first;
      if (!(words >> first)) continue;
      const std::string where = "line " + std::to_string(lineNo) + ": ";
      if (first == "voice") {
        Voice v;
        std::string wave;
        if (!(words >> v.name >> wave)) throw Error(where + "voice needs a name and a wave");
        for (const auto& o : voices)
          if (o.name == v.name) throw Error(where + "voice " + v.name + " defined twice");
        v.wave = ParseWave(wave);
        v.line = lineNo;
        Params p;
        std::string kv;
        // Settings are split at white space, so a voice line allows no spaces around '='.
        while (words >> kv) {
          auto eq = kv.find('=');
          if (eq == std::string::npos) throw Error(where + "expected key=value, not '" + kv + "'");
          p.Set(kv.substr(0, eq), kv.substr(eq + 1), lineNo);
        }
        ReadVoiceSettings(v, p);
        p.CheckAllUsed("voice " + v.name);
        voices.push_back(v);
      } else if (first.back() == ':') {
        std::string name = first.substr(0, first.size() - 1);
        auto it = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; });
        if (it == voices.end()) throw Error(where + "notes for unknown voice " + name);
        std::string rest;
        std::getline(words, rest);
        // Lines are joined with a space, so a token cannot run on from one line into the next.
        it->score += " " + rest;
      } else {
        // Splits the whole line and not its words, so spaces around '=' are allowed here.
        auto eq = line.find('=');
        if (eq == std::string::npos) throw Error(where + "expected key = value, voice or notes");
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        auto trim = [](std::string s) {
          size_t a = s.find_first_not_of(" \t\r");
          size_t b = s.find_last_not_of(" \t\r");
          return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        };
        head.Set(trim(key), trim(value), lineNo);
      }
    }
    if (voices.empty()) throw Error("no voice");

    Rendered r;
    r.sampleRate = static_cast<int>(head.Num("rate", 44100));
    r.channels = static_cast<int>(head.Num("channels", 2));
    if (r.channels != 1 && r.channels != 2) throw Error("channels must be 1 or 2");
    const double tempo = head.Num("tempo", 120);
    const bool loop = head.Num("loop", 0) != 0;
    const double peak = head.Num("peak_db", -6.0);
    const double rmsDb = head.Num("rms_db", -21.0);
    head.CheckAllUsed("the file head");
    if (tempo <= 0) throw Error("tempo must be above 0");
    const double secPerBeat = 60.0 / tempo;
    const double rate = r.sampleRate;

    double beats = 0;
    for (auto& v : voices) {
      MmlParser parser(v.score, v.name);
      v.notes = parser.Parse(v.beats);
      beats = std::max(beats, v.beats);
    }
    // The lengths are sums of fractions, so they are compared with a small tolerance. A shorter
    // voice would fall silent before the loop point.
    if (loop) {
      for (const auto& v : voices)
        if (std::fabs(v.beats - beats) > 1e-6)
          throw Error("voice " + v.name + " lasts " + std::to_string(v.beats) + " beats, the longest " +
                      std::to_string(beats) + "; a looping tune needs equal voices");
    }
    // Counted in frames, not samples: 8 beats at tempo 120 and 44100 Hz make 4 s, or 176400
    // frames, and twice as many samples in stereo.
    const size_t length = static_cast<size_t>(std::llround(beats * secPerBeat * rate));

    std::vector<float> mix(static_cast<size_t>(r.channels) * length, 0.0f);
    std::vector<float> tailMix;
    // The seed counts on through all notes and voices in file order, so rendering the same file
    // again gives the same noise.
    uint32_t seed = 7;
    for (const auto& v : voices) {
      std::vector<float> buf(length, 0.0f);
      for (const auto& n : v.notes) {
        // Computed from the beat position each time, so rounding errors do not add up over a long
        // tune.
        const size_t at = static_cast<size_t>(std::llround(n.startBeat * secPerBeat * rate));
        RenderNote(v, n, secPerBeat, rate, at, seed++, buf);
      }
      // room for the echo to die away
      if (v.echo > 0 && v.echoMix > 0) {
        // Estimates how long the echoes take to fall to a thousandth, capped at 4 s. An echo of
        // 0.25 s with feedback 0.3 needs about 5.7 further repeats, or 1.7 s. The floor keeps
        // log(0) out of the formula.
        double fb = std::max(v.feedback, 0.05);
        double tail = std::min(4.0, v.echo * (1.0 + std::log(0.001) / std::log(fb)));
        buf.resize(buf.size() + static_cast<size_t>(tail * rate), 0.0f);
      }
      ApplyEcho(v, rate, buf);
      // Constant-power panning, scaled so that the centre leaves both sides at 1. Full right gives
      // 0 and about 1.41. Mono output uses neither gain.
      const double angle = (v.pan + 1.0) * kPi / 4.0;
      const float gl = r.channels == 2 ? static_cast<float>(std::cos(angle) * std::sqrt(2.0)) : 1.0f;
      const float gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
      for (size_t i = 0; i < buf.size(); ++i) {
        size_t pos = i;
        if (pos >= length) {
          if (loop) {
            // A modulo and not a single subtraction, because a long tail may cover a short loop
            // more than once.
            pos %= length;
          } else {
            // Without looping, the overhang goes to a separate buffer that grows to fit the
            // longest tail of any voice.
            if (tailMix.size() < (i - length + 1) * r.channels) tailMix.resize((i - length + 1) * r.channels, 0.0f);
            if (r.channels == 2) {
              tailMix[2 * (i - length)] += buf[i] * gl;
              tailMix[2 * (i - length) + 1] += buf[i] * gr;
            } else {
              tailMix[i - length] += buf[i];
            }
            continue;
          }
        }
        if (r.channels == 2) {
          mix[2 * pos] += buf[i] * gl;
          mix[2 * pos + 1] += buf[i] * gr;
        } else {
          mix[pos] += buf[i];
        }
      }
    }
    // A looping clip skips this block: trimming or fading it would change its length and break the
    // seam.
    if (!loop) {
      mix.insert(mix.end(), tailMix.begin(), tailMix.end());
      // drop trailing near-silence, then fade the last few milliseconds
      size_t end = mix.size();
      while (end > 0 && std::fabs(mix[end - 1]) < 1e-5f) --end;
      // Trimming works on single samples and may stop inside a stereo frame. Rounding down, say
      // from 101 to 100, keeps left and right paired.
      end -= end % static_cast<size_t>(r.channels);
      mix.resize(end);
      const size_t frames = end / r.channels;
      const size_t fade = std::min<size_t>(frames, static_cast<size_t>(rate * 0.01));
      for (size_t i = 0; i < fade; ++i)
        for (int c = 0; c < r.channels; ++c)
          mix[(frames - 1 - i) * r.channels + c] *= static_cast<float>(i) / fade;
    }
    r.samples = std::move(mix);
    // Comes after wrapping, trimming and fading, so the levels are measured on the final samples.
    Normalize(r, peak, rmsDb);
    return r;
  } catch (const Error& e) {
    throw Error(fileName + ": " + e.what());
  }
}

}  // namespace sfx
