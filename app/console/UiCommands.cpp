// `ui check`: lists the UI a player cannot read or press on the current screen.
#include <ostream>

#include "app/console/Console.h"
#include "app/console/UiCheck.h"
#include "platform/core/FieldTraits.h"

namespace console {

namespace {

// A function-local static exists from its first use, so setUiChecker can run at any point of
// startup. Until then both functions are empty and the size is 0 by 0.
UiChecker& checker() {
  static UiChecker c;
  return c;
}

// Splits at the first x, so 844x390 gives w 844 and h 390; each side must be within 64 to 8192. On
// failure w and h may already be overwritten, so the caller must not use them.
bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  return x != std::string::npos && sky::parseInt(s.substr(0, x), w) && sky::parseInt(s.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 8192 && h <= 8192;
}

constexpr const char* kUsage = "usage: ui check [WxH] | ui touch [WxH] [MIN]";

std::string cmdUi(Context& ctx, const Args& a) {
  if (a.size() < 2 || (a[1] != "check" && a[1] != "touch")) return kUsage;
  const bool touch = a[1] == "touch";
  // Only touch takes a fourth word, MIN, and it must follow a size: in "ui touch 48" the 48 is
  // parsed as a size and refused.
  if (a.size() > (touch ? 4u : 3u)) return kUsage;
  int w = checker().width, h = checker().height;
  if (a.size() >= 3 && !parseSize(a[2], w, h)) return "ui " + a[1] + ": the size must be WIDTHxHEIGHT in pixels, like 844x390";
  if (touch) {
    float minPixels = 48;
    // Testing for the accepted range and negating it also refuses NaN, which fails both
    // comparisons. The upper limit of 1000 is exclusive.
    if (a.size() == 4 && (!sky::parseFloat(a[3], minPixels) || !(minPixels > 0 && minPixels < 1000)))
      return "ui touch: MIN must be a number of pixels above 0";
    // Calling an empty std::function throws, so a run without this checker gets a message instead.
    if (!checker().touch) return "ui touch: no UI layout in this run";
    for (const std::string& line : checker().touch(w, h, minPixels)) ctx.out << line << '\n';
    return {};
  }
  if (!checker().check) return "ui check: no font metrics in this run";
  for (const std::string& line : checker().check(w, h)) ctx.out << line << '\n';
  return {};
}

}  // namespace

void setUiChecker(UiChecker c) { checker() = std::move(c); }

const std::vector<Command>& uiCommands() {
  static const std::vector<Command> table = {
      {"ui", "ui check [WxH] | ui touch [WxH] [MIN]",
       "check: list every shown text whose glyphs leave their box (\"overflow PATH \\\"TEXT\\\" by N px\"), every one a "
       "banner ad covers (\"under banner ...\"), every pressable control under an ad view or another widget "
       "(\"covered PATH by ad|OTHER\"), every text under a control not its own (\"under PATH \\\"TEXT\\\" by CONTROL\") and "
       "every two texts or icons that overlap (\"overlap A and B\") and every control, text or icon the window's edge "
       "cuts (\"offscreen PATH by N px\"), at the window's size or WxH; prints nothing when all "
       "is clear. touch: list every pressable control (and a full-screen ad's close control) under MIN pixels (48) on a "
       "side (\"small PATH WxH px\"), then the smallest (\"smallest PATH WxH px\")",
       cmdUi},
  };
  return table;
}

}  // namespace console
