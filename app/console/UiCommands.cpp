// `ui check`: lists the UI text a player cannot read on the current screen.
#include <ostream>

#include "app/console/Console.h"
#include "app/console/UiCheck.h"
#include "platform/core/FieldTraits.h"

namespace console {

namespace {

UiChecker& checker() {
  static UiChecker c;
  return c;
}

bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  return x != std::string::npos && sky::parseInt(s.substr(0, x), w) && sky::parseInt(s.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 8192 && h <= 8192;
}

std::string cmdUi(Context& ctx, const Args& a) {
  if ((a.size() != 2 && a.size() != 3) || a[1] != "check") return "usage: ui check [WxH]";
  int w = checker().width, h = checker().height;
  if (a.size() == 3 && !parseSize(a[2], w, h)) return "ui check: the size must be WIDTHxHEIGHT in pixels, like 844x390";
  if (!checker().check) return "ui check: no font metrics in this run";
  for (const std::string& line : checker().check(w, h)) ctx.out << line << '\n';
  return {};
}

}  // namespace

void setUiChecker(UiChecker c) { checker() = std::move(c); }

const std::vector<Command>& uiCommands() {
  static const std::vector<Command> table = {
      {"ui", "ui check [WxH]",
       "list every shown text whose glyphs leave their box (\"overflow PATH \\\"TEXT\\\" by N px\") and every one a "
       "banner ad covers (\"under banner ...\"), at the window's size or WxH; prints nothing when all text fits",
       cmdUi},
  };
  return table;
}

}  // namespace console
