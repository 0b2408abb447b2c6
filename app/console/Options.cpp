/*
 * Turns the command line into an Options record, and supplies the usage text and the default data
 * directory. parseOptions walks the arguments once from left to right and writes straight into the
 * record, stopping at the first bad one with a message. Checks that involve two options wait until
 * the walk is over, because the options may come in either order. A replay request has no field of
 * its own: it becomes console commands placed in front of the --eval text.
 */
#include "app/console/Options.h"

#include <cstdlib>

#include "app/console/Console.h"
#include "platform/core/FieldTraits.h"

namespace console {

std::string parseOptions(int argc, char** argv, Options& o) {
  // Moves i on to the value, so the loop does not read it as an option. The value is taken as it
  // stands, even when it starts with dashes: "--out --dev" names a file "--dev" and leaves dev
  // off.
  auto need = [&](int& i, const std::string& flag, std::string& value) -> std::string {
    if (i + 1 >= argc) return flag + " needs a value";
    value = argv[++i];
    return {};
  };
  std::string replay;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      if (v.empty()) return "--data-dir needs a directory";
      o.dataDir = v;
    } else if (a == "--seed") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      char* end = nullptr;
      const unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      // strtoull stops at the first character it cannot use, so "12x" leaves end on the x. It
      // would also accept "-1" and wrap it to a huge number, hence the test for the sign. Empty
      // text leaves *end at zero and needs its own test.
      if (v.empty() || *end || v[0] == '-') return "--seed needs a non-negative integer, not '" + v + "'";
      o.seed = s;
      // Lets a seed of 0 given on purpose be told from the default 0.
      o.seedGiven = true;
    } else if (a == "--fps") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      float f = 0;
      // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
      if (!sky::parseFloat(v, f) || !(f >= 1 && f <= 1000)) return "--fps needs a rate between 1 and 1000";
      o.fps = f;
    } else if (a == "--network") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      if (!sky::parseReachability(v, o.network)) return "--network must be lan, carrier or offline";
    } else if (a == "--memory-mb") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      int mb = 0;
      if (!sky::parseInt(v, mb) || mb < 0) return "--memory-mb needs a non-negative integer";
      o.memoryMb = mb;
    } else if (a == "--script") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      o.scriptFile = v;
    } else if (a == "--eval") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      o.eval = v;
    } else if (a == "--replay") {
      // Opens a run's replay: the console loads and plays it first. The
      // name travels inside a console line, so a name that could end its
      // quotes or the line is refused rather than run as commands.
      if (auto e = need(i, a, v); !e.empty()) return e;
      if (v.empty() || v.find_first_of("\"\n\r") != std::string::npos)
        return "--replay needs a file name without double quotes or line breaks";
      // Held back until all arguments are read, since an --eval further on would otherwise
      // overwrite it.
      replay = "replay load \"" + v + "\"; replay watch";
    } else if (a == "--size") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      // Splits at the first x: "1280x720" gives "1280" and "720". Both sizes are checked before
      // either is stored.
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !sky::parseInt(v.substr(0, x), w) || !sky::parseInt(v.substr(x + 1), h) ||
          w < 320 || h < 240 || w > 16384 || h > 16384)
        return "--size needs WxH, e.g. 1280x720";
      o.width = w;
      o.height = h;
    } else if (a == "--level-map") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      o.levelMap = v;
    } else if (a == "--out") {
      if (auto e = need(i, a, v); !e.empty()) return e;
      if (v.empty()) return "--out needs a file name";
      o.out = v;
    } else if (a.rfind("--", 0) == 0) {
      // Unknown long options are kept for other code rather than refused. They cannot take a
      // separate value: in "--foo bar" the word bar reaches the branch below and is an error.
      o.extra.push_back(a);
    } else {
      return "unexpected argument '" + a + "'";
    }
  }
  // Must come before the replay commands are merged into o.eval; afterwards a user's own --eval
  // could not be told from a replay.
  if (o.scriptFile && o.eval) return "give --script or --eval, not both";
  if (!replay.empty()) {
    if (o.scriptFile) return "give --replay or --script, not both";
    // The replay goes first: --replay a.rep with --eval "quit" becomes: replay load "a.rep";
    // replay watch; quit.
    o.eval = o.eval ? replay + "; " + *o.eval : replay;
  }
  return {};
}

std::string usageText() {
  return "usage: skystunt [--size WxH] [--fullscreen] [--data-dir DIR] [--dev] [--script FILE | --eval \"CMD; CMD\"]\n"
         "       skystunt --headless [--size WxH] [--data-dir DIR] [--seed N] [--fps F] [--network lan|carrier|offline]\n"
         "                [--memory-mb MB] [--dev] [--script FILE | --eval \"CMD; CMD\"]\n"
         "       skystunt --analytics-report [--data-dir DIR] [--out FILE.svg]\n"
         "       skystunt --level-map N|park|race --out FILE.png\n"
         "       skystunt --car-sheet --out FILE.png   (the ten cars from two sides; draws with OpenGL)\n"
         "       skystunt --car-pictures --out FILE.png   (the menus' car pictures from the car models; OpenGL)\n"
         "       skystunt --app-icons --out DIR        (the installed app's icons, 192 and 512 px; OpenGL)\n"
         "       skystunt --scenery-sheet --out FILE.png   (helicopter, balloons, obstacles, island, finish arch; OpenGL)\n"
         "       --autopilot (headless or windowed): the computer driver drives the player's car\n"
         "       --replay FILE (headless or windowed): open a run's replay (replay save FILE wrote it) and play it\n"
         "Headless, commands are read from --script, --eval or standard input, and the game ends after them.\n"
         "Windowed, --script and --eval run in the window, which then stays open for play; end with quit to close.\n"
         "ui check measures text with the window's font atlas; headless, with the same font files read without a GPU,\n"
         "for a screen of --size (1280x720 unless given).\n\n" +
         helpText();
}

// A variable that is set but empty counts as unset, otherwise the result would be a path at the
// file system root. The last fallback is relative to the working directory.
std::string defaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/skystunt";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/skystunt";
  return "skystunt-data";
}

}  // namespace console
