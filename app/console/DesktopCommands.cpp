// Console commands that need the game window: screenshots and reading back
// what is on screen, for QA runs under a virtual display.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/console/Console.h"
#include "app/console/Refs.h"
#include "app/console/WindowHooks.h"
#include "platform/core/FieldTraits.h"

namespace console {

namespace {

// One shared set of hooks, built on the first call, so no order of static set-up matters. Its
// entries come from setWindowHooks; each command tests the entry it needs before calling it and
// answers with kNoWindow when it is unset.
WindowHooks& hooks() {
  static WindowHooks h;
  return h;
}

const char* kNoWindow = "there is no window in a headless run (start the game without --headless)";

// The length test keeps size() - 4 from wrapping below zero and also refuses a bare ".png", so
// "a.png" is the shortest name accepted. Case is folded, so "SHOT.PNG" passes; the cast to
// unsigned char is needed because tolower is undefined for negative values.
bool endsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

std::string cmdScreenshot(Context&, const Args& a) {
  if (a.size() != 2) return "usage: screenshot FILE.png";
  if (!endsWithPng(a[1])) return "screenshot: the file name must end in .png, not '" + a[1] + "'";
  if (!hooks().screenshot) return std::string("screenshot: ") + kNoWindow;
  // The hook answers with error text, and an empty string means success, the same convention the
  // commands follow towards the console.
  if (auto e = hooks().screenshot(a[1]); !e.empty()) return "screenshot: " + e;
  return {};
}

// `pixel X Y` reads a window pixel; `pixel REF FX FY` reads the pixel at the
// fractions FX, FY (from the top-left) of a UI element's rectangle, so a
// check of a widget's colour does not depend on where the layout put it.
std::string cmdPixel(Context& ctx, const Args& a) {
  // The count includes the command's own name at a[0], so 3 selects X Y and 4 selects REF FX FY.
  if (a.size() != 3 && a.size() != 4) return "usage: pixel X Y | pixel REF FX FY";
  int x = 0, y = 0;
  if (a.size() == 3) {
    if (!sky::parseInt(a[1], x) || !sky::parseInt(a[2], y)) return "pixel: X and Y must be whole pixel numbers";
  } else {
    float fx = 0, fy = 0;
    // The ranges are written as !(in range) so that NaN, which fails both comparisons, is refused
    // as well.
    if (!sky::parseFloat(a[2], fx) || !sky::parseFloat(a[3], fy) || !(fx >= 0 && fx <= 1) || !(fy >= 0 && fy <= 1))
      return "pixel: FX and FY must be fractions from 0 to 1";
    sky::Object* o = nullptr;
    // Two separate outcomes: a reference that cannot be resolved gives error text, while one that
    // resolves to nothing leaves o null without an error.
    if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
    if (!o) return "pixel: " + a[1] + " is none";
    if (!hooks().uiRect) return std::string("pixel: ") + kNoWindow;
    std::array<float, 4> r{};
    if (!hooks().uiRect(*o, r)) return "pixel: " + a[1] + " is not shown on the screen";
    // The rectangle is x, y, width, height: x 100, width 50 and FX 0.5 give column 125. Taking the
    // floor sends -0.5 to -1, where a cast alone would give 0 and move the point into the window.
    x = static_cast<int>(std::floor(r[0] + r[2] * fx));
    y = static_cast<int>(std::floor(r[1] + r[3] * fy));
  }
  if (!hooks().pixel) return std::string("pixel: ") + kNoWindow;
  std::array<int, 3> rgb{};
  if (!hooks().pixel(x, y, rgb)) return "pixel: " + std::to_string(x) + " " + std::to_string(y) + " is outside the window";
  ctx.out << rgb[0] << ' ' << rgb[1] << ' ' << rgb[2] << '\n';
  return {};
}

std::string cmdUiRect(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: uirect REF";
  sky::Object* o = nullptr;
  if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
  if (!o) return "uirect: " + a[1] + " is none";
  if (!hooks().uiRect) return std::string("uirect: ") + kNoWindow;
  std::array<float, 4> r{};
  if (!hooks().uiRect(*o, r)) return "uirect: " + a[1] + " is not shown on the screen";
  // Rounded to whole pixels, where cmdPixel takes the floor: a left edge of 10.6 prints as 11,
  // while `pixel REF 0 0` reads column 10.
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.0f %.0f %.0f %.0f", static_cast<double>(r[0]), static_cast<double>(r[1]),
                static_cast<double>(r[2]), static_cast<double>(r[3]));
  ctx.out << buf << '\n';
  return {};
}

std::string cmdTap(Context& ctx, const Args& a) {
  if (a.size() != 2 && a.size() != 3) return "usage: tap X Y | tap REF";
  // Tested before the arguments are read, so a headless run gets this answer for both forms.
  if (!hooks().tap) return std::string("tap: ") + kNoWindow;
  int x = 0, y = 0;
  if (a.size() == 3) {
    if (!sky::parseInt(a[1], x) || !sky::parseInt(a[2], y)) return "tap: X and Y must be whole pixel numbers";
  } else {
    sky::Object* o = nullptr;
    if (auto e = resolveObject(ctx.engine, a[1], o); !e.empty()) return e;
    if (!o) return "tap: " + a[1] + " is none";
    std::array<float, 4> r{};
    if (!hooks().uiRect || !hooks().uiRect(*o, r)) return "tap: " + a[1] + " is not shown on the screen";
    x = static_cast<int>(r[0] + r[2] * 0.5f);
    y = static_cast<int>(r[1] + r[3] * 0.5f);
  }
  if (auto e = hooks().tap(x, y); !e.empty()) return "tap: " + e;
  return {};
}

std::string cmdKey(Context&, const Args& a) {
  // Since a[2] can only be one of the two words from here on, comparing it with "down" is enough
  // to tell them apart below.
  if (a.size() != 3 || (a[2] != "down" && a[2] != "up")) return "usage: key NAME down|up";
  if (!hooks().key) return std::string("key: ") + kNoWindow;
  if (auto e = hooks().key(a[1], a[2] == "down"); !e.empty()) return "key: " + e;
  return {};
}

std::string cmdWindow(Context& ctx, const Args& a) {
  if (a.size() != 1) return "usage: window";
  if (!hooks().describe) return std::string("window: ") + kNoWindow;
  ctx.out << hooks().describe() << '\n';
  return {};
}

std::string cmdStats(Context& ctx, const Args& a) {
  if (a.size() != 1) return "usage: stats";
  if (!hooks().stats) return std::string("stats: ") + kNoWindow;
  // No line end is added here, unlike in cmdWindow, so the hook's text must bring its own.
  ctx.out << hooks().stats();
  return {};
}

}  // namespace

// Replaces the whole set: a hook left unset in h is unset afterwards, even if an earlier call had
// provided it.
void setWindowHooks(WindowHooks h) { hooks() = std::move(h); }

const std::vector<Command>& desktopCommands() {
  // Built once and kept, so callers may hold the reference. The usage texts are repeated inside
  // the handlers; change both together.
  static const std::vector<Command> table = {
      {"screenshot", "screenshot FILE.png", "save what the window shows now as a PNG file", cmdScreenshot},
      {"pixel", "pixel X Y | pixel REF FX FY",
       "print the red, green, blue (0-255) of a window pixel, from the top-left; or of the point at fractions FX FY of a UI "
       "element",
       cmdPixel},
      {"uirect", "uirect REF", "print where a UI element is in the window: x y width height in pixels", cmdUiRect},
      {"tap", "tap X Y | tap REF",
       "press and release the mouse at a window pixel or at the centre of a UI element, as the player would", cmdTap},
      {"key", "key NAME down|up", "a window key event by SDL key name (Up, W, Space, Left Shift, F3, ...)", cmdKey},
      {"window", "window", "print the window's size and whether it is fullscreen", cmdWindow},
      {"stats", "stats", "print the F3 overlay's figures (frame time, draw calls, triangles, lights, memory now and at peak, physics step cost)", cmdStats},
  };
  return table;
}

}  // namespace console
