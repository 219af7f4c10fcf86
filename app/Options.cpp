/*
 * Turns argv into an Options value in two passes. The loop checks each option by itself, its
 * spelling, value and range, and stores it; the tests after the loop refuse options that do not go
 * together. The first fault ends the parse with one message in `error`, so the order of the tests
 * decides which message the player sees. The later tests read "not given" from the defaults in
 * Options (empty text, -1, 0, an unset optional), so the caller has to pass a fresh one.
 */
#include "app/Options.h"

#include "app/Run.h"
#include "data/JobId.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Takes the whole of `s` as a decimal number in lo..hi and leaves `out` alone on failure. "12x"
// fails because strtol stops at the x and not at the end. The empty string needs its own test:
// strtol would stop at its end at once and give 0, which --slot would accept.
bool ParseLong(const std::string& s, long lo, long hi, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an error left from an
  // earlier call would make a good number fail.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

// The ranges and defaults in this text are typed by hand: a limit changed in ParseOptions, such as
// slot 0..19, has to be changed here and in its error message too.
const char* UsageText() {
  return "usage: brambleflit [options]\n"
         "  --data-dir DIR     folder for saves and the log (default: $XDG_DATA_HOME/brambleflit\n"
         "                     or ~/.local/share/brambleflit)\n"
         "  --lang en|ja       text language (default: from the system locale)\n"
         "  --window WxH       window size in pixels (default 540x960)\n"
         "  --fullscreen       start in fullscreen (F11 or Alt+Enter toggles)\n"
         "  --headless         run without a window (for tests and scripted runs)\n"
         "  --seconds S        headless: run S seconds of game time (default 10)\n"
         "  --frames N         run N frames (headless: at 60 frames a second; with the window:\n"
         "                     close it after N frames)\n"
         "  --script FILE      headless: timed input, one event a line:\n"
         "                     <seconds> tap|down|move|up X Y, key back|left|right|up|down|confirm|tab,\n"
         "                     pause, resume, screenshot PATH [SCALE], text WORDS, quit\n"
         "  --audio-out FILE   headless: write the run's sound to a WAV file\n"
         "  --draw-every-frame headless: draw every frame (by default only the frames a\n"
         "                     screenshot is taken of are drawn)\n"
         "  --assets DIR       folder of the baked pictures and sounds\n"
         "  --dump-save FILE   print a save file as JSON and exit\n"
         "  --export-saves FILE  write every save of the data folder into the zip archive FILE\n"
         "                     and exit (to carry them to a browser or another computer)\n"
         "  --import-saves FILE  check the zip archive FILE (from --export-saves or the page's\n"
         "                     Export) and put its saves in place of the data folder's, the\n"
         "                     replaced ones kept in DATA/before-import-<date>/; then exit\n"
         "  --new-game JOB     start a new run with job JOB (name or number) and play it;\n"
         "                     without JOB (or with \"choose\") pick the job on the job-select board\n"
         "  --slot N           save slot 0..19 for --new-game (default 0)\n"
         "  --continue N       continue the run in save slot N (0..19)\n"
         "  --fight FLOOR      a new run of the first job with a hero strong enough to stand cave\n"
         "                     floor FLOOR (1..99) for minutes: the busy fight that frame\n"
         "                     timings are taken in\n"
         "  --autoplay MINUTES headless, with --new-game or --continue: the automatic player plays\n"
         "                     MINUTES of game time and prints a JSON report\n"
         "  --monkey MINUTES   headless: random input on every scene for MINUTES of game time, then\n"
         "                     a JSON summary; fails on a screen the game cannot leave\n"
         "  --seed S           headless: fix the random source (0..2147483647) to replay a run\n"
         "  --help             this text\n"
         "  --version          the version\n";
}

// On false, `o` keeps whatever was stored before the fault. An option given twice takes its last
// value. --help does not stop the loop, so a fault further on still makes the parse fail.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value. It moves `i`, captured by reference, so the
    // loop does not read the value as an option. Whatever follows is taken, dashes or not:
    // "--data-dir --headless" makes "--headless" the folder.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      if (out.empty()) {
        error = "option " + a + " needs a value, not an empty one";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--lang") {
      if (!value(o.lang)) return false;
      if (o.lang != "en" && o.lang != "ja") { error = "--lang must be en or ja, not \"" + o.lang + "\""; return false; }
    } else if (a == "--window") {
      if (!value(v)) return false;
      // "540x960" splits at index 3 into "540" and "960". A second x, as in "540x960x2", stays in
      // the height, and ParseLong refuses it.
      size_t x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !ParseLong(v.substr(0, x), 90, 16384, w) || !ParseLong(v.substr(x + 1), 160, 16384, h)) {
        error = "--window must be WIDTHxHEIGHT (at least 90x160), not \"" + v + "\"";
        return false;
      }
      o.windowW = static_cast<int>(w);
      o.windowH = static_cast<int>(h);
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      char* end = nullptr;
      // strtod also reads "nan" and "inf". A NaN would slip past both range comparisons, as they
      // are false for it, so isfinite has to catch it.
      double s = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != '\0' || !std::isfinite(s) || s <= 0 || s > 86400) {
        error = "--seconds must be a number of seconds above 0 and at most 86400, not \"" + v + "\"";
        return false;
      }
      o.seconds = s;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      long n = 0;
      // 5184000 is 86400 times 60: at 60 frames a second the limit is the same length of run as
      // that of --seconds.
      if (!ParseLong(v, 1, 5184000, n)) { error = "--frames must be a whole number from 1 to 5184000, not \"" + v + "\""; return false; }
      o.frames = n;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
    } else if (a == "--audio-out") {
      if (!value(o.audioOut)) return false;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--dump-save") {
      if (!value(o.dumpSave)) return false;
    } else if (a == "--export-saves") {
      if (!value(o.exportSaves)) return false;
    } else if (a == "--import-saves") {
      if (!value(o.importSaves)) return false;
    } else if (a == "--new-game") {
      // Without a job (nothing follows, or another option does) or with "choose", the job is
      // picked on the job-select board.
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
        // `i` stays where it is, so in "--new-game --slot 3" the next turn of the loop reads
        // --slot. Only two dashes mark an option here; a single dash, as in "-h", is tried as a
        // job name.
        o.newGameJob = "choose";
      } else if (!value(o.newGameJob)) {
        return false;
      }
      o.newGameChoose = o.newGameJob == "choose";
      // JobFromName gives 0 when nothing matches, which is free for this because job numbers run
      // from 1 to NUM - 1.
      if (!o.newGameChoose && JobFromName(o.newGameJob) == 0) {
        error = "--new-game needs a job name such as KNIGHT, 1 to " + std::to_string(JobId::NUM - 1) +
                " or \"choose\", not \"" + o.newGameJob + "\"";
        return false;
      }
    } else if (a == "--slot") {
      if (!value(v)) return false;
      long n = 0;
      if (!ParseLong(v, 0, 19, n)) { error = "--slot must be a slot number from 0 to 19, not \"" + v + "\""; return false; }
      o.slot = static_cast<int>(n);
      // 0 is both the default slot and one the player may ask for, so a flag has to tell whether
      // --slot was given.
      o.slotGiven = true;
    } else if (a == "--continue") {
      if (!value(v)) return false;
      long n = 0;
      if (!ParseLong(v, 0, 19, n)) { error = "--continue must be a slot number from 0 to 19, not \"" + v + "\""; return false; }
      o.continueSlot = static_cast<int>(n);
    } else if (a == "--fight") {
      if (!value(v)) return false;
      long n = 0;
      if (!ParseLong(v, 1, 99, n)) { error = "--fight must be a cave floor from 1 to 99, not \"" + v + "\""; return false; }
      o.fightFloor = static_cast<int>(n);
    } else if (a == "--autoplay") {
      // Does by hand what value() does, so that the message can speak of minutes; an empty
      // argument is refused here as well.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = "--autoplay needs a number of minutes of game time";
        return false;
      }
      v = argv[++i];
      char* end = nullptr;
      double m = std::strtod(v.c_str(), &end);
      if (*end != '\0' || !std::isfinite(m) || m <= 0 || m > 10080) {
        error = "--autoplay needs a number of minutes above 0 and at most 10080, not \"" + v + "\"";
        return false;
      }
      o.autoplayMinutes = m;
    } else if (a == "--monkey") {
      if (!value(v)) return false;
      char* end = nullptr;
      double m = std::strtod(v.c_str(), &end);
      if (*end != '\0' || !std::isfinite(m) || m <= 0 || m > 10080) {
        error = "--monkey needs a number of minutes above 0 and at most 10080, not \"" + v + "\"";
        return false;
      }
      o.monkeyMinutes = m;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      long n = 0;
      // The upper limit fits a long of 32 bits, and RunMonkey's cast to uint32_t keeps the whole
      // number.
      if (!ParseLong(v, 0, 2147483647L, n)) { error = "--seed must be a whole number from 0 to 2147483647, not \"" + v + "\""; return false; }
      o.seed = n;
    } else {
      // A word without dashes ends up here too, as the command line takes nothing but options and
      // their values.
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  // Carrying the saves is a command of its own: it never starts the game.
  if (!o.exportSaves.empty() || !o.importSaves.empty()) {
    if (!o.exportSaves.empty() && !o.importSaves.empty()) {
      error = "give either --export-saves or --import-saves, not both";
      return false;
    }
    // A bare --new-game has stored "choose" in newGameJob, so it counts as given. The slot to
    // continue is -1 until set, so --continue 0 counts too.
    if (o.headless || !o.newGameJob.empty() || o.continueSlot >= 0 || !o.dumpSave.empty() || o.slotGiven ||
        o.monkeyMinutes || o.autoplayMinutes || o.seconds || o.frames || !o.script.empty()) {
      error = "--export-saves and --import-saves go alone (with --data-dir at most); they do not start the game";
      return false;
    }
  }
  // --frames also goes with the window, which then closes after that many frames.
  if (!o.headless && (o.seconds || !o.script.empty() || !o.audioOut.empty())) {
    error = "--seconds, --script and --audio-out need --headless";
    return false;
  }
  // The optionals are tested for being set, not for their value: --seed 0 still counts as given.
  if (!o.headless && (o.autoplayMinutes || o.seed || o.drawEveryFrame)) {
    error = "--autoplay, --seed and --draw-every-frame need --headless";
    return false;
  }
  if (o.monkeyMinutes && !o.headless) {
    error = "--monkey needs --headless";
    return false;
  }
  // Stands before the --autoplay tests, so "--monkey 5 --autoplay 5" gets this message. A run to
  // start from, such as --new-game or --continue, may still go with --monkey.
  if (o.monkeyMinutes && (o.autoplayMinutes || o.seconds || o.frames || !o.script.empty())) {
    error = "--monkey plays by itself: it goes without --autoplay, --seconds, --frames and --script";
    return false;
  }
  if (o.autoplayMinutes && (o.seconds || o.frames || !o.script.empty())) {
    error = "--autoplay plays by itself: it goes without --seconds, --frames and --script";
    return false;
  }
  // Without either, StartGame would load the ordinary first scene, with no run prepared for the
  // automatic player.
  if (o.autoplayMinutes && o.newGameJob.empty() && o.continueSlot < 0) {
    error = "--autoplay needs a run to play: --new-game JOB or --continue N";
    return false;
  }
  // "choose" passes the test above as if it were a job, so the board needs a test of its own.
  if (o.autoplayMinutes && o.newGameChoose) {
    error = "--autoplay needs a job to play: --new-game JOB, not the job-select board";
    return false;
  }
  // Both set the length of a headless run; RunHeadless would take --frames and drop --seconds
  // without a word.
  if (o.seconds && o.frames) {
    error = "give either --seconds or --frames, not both";
    return false;
  }
  if (o.slotGiven && o.newGameJob.empty()) {
    error = "--slot goes with --new-game";
    return false;
  }
  // StartGame looks at --new-game, then --fight, then --continue, and takes the first that is set,
  // so the others would be ignored in silence. Together with the --slot test above, this means a
  // --fight run always uses slot 0.
  if (o.fightFloor && (!o.newGameJob.empty() || o.continueSlot >= 0)) {
    error = "--fight starts its own run: it goes without --new-game and --continue";
    return false;
  }
  if (!o.newGameJob.empty() && o.continueSlot >= 0) {
    error = "give either --new-game or --continue, not both";
    return false;
  }
  return true;
}
