/*
 * Turns recorded analytics events into counts per level and per screen, and prints them as text
 * tables and an SVG chart. runAnalyticsReport opens the event files and feeds them to read(),
 * which parses each line and passes it to add(). That sorts the event into levels_ or screens_,
 * the two maps that table(), screensTable() and svg() later read without changing. The output
 * methods can run in any order, but only after the reading is done.
 */
#include "app/console/AnalyticsReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "ads/AnalyticsEvents.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace console {

namespace ev = analyticsEvents;

// Adds to the counts already held, so it can be called once per file. Blank lines, including a
// lone carriage return, are ignored without counting; other lines that do not parse are counted as
// skipped, and reading goes on.
void AnalyticsReport::read(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (auto event = sky::AnalyticsEvent::fromJsonLine(line)) add(*event);
    else ++skipped_;
  }
}

// Tries three kinds of event in turn: a level start, an event with a screen name, a level result.
// Each event is counted in events_, even when it fits none of them.
void AnalyticsReport::add(const sky::AnalyticsEvent& event) {
  ++events_;
  // A start carries its mode and level in the event name itself, so no parameters are read for it.
  if (auto key = ev::parseLevelStarted(event.name)) {
    ++levels_[{key->mode, key->levelNumber}].started;
    return;
  }
  if (const auto* screen = event.param(sky::AnalyticsSdk::kParameterScreenName);
      screen && screen->asString() && !screen->asString()->empty()) {
    // A screen view, or a button press reported with its screen's name.
    const auto* context = event.param("context");
    if (event.name == sky::AnalyticsSdk::kEventScreenView) ++screens_[*screen->asString()].views;
    else if (context && context->asString() && *context->asString() == "Button Clicked")
      ++screens_[*screen->asString()].clicks;
    // Returns even when the event was neither a view nor a click. An event with a screen name is
    // therefore never counted as a level result.
    return;
  }
  if (event.name != ev::kLevelEvent) return;
  const auto* status = event.param("level_status");
  const auto* number = event.param("level_number");
  const auto* mode = event.param("mode_name");
  // The pointers are tested before they are used, and a result with a missing or wrongly typed
  // parameter is left out.
  if (!status || !number || !mode || !status->asString() || !number->asInt() || !mode->asString()) return;
  // The mode arrives as text holding a number. from_chars reads the leading digits and fails when
  // there are none, or when the value does not fit an int.
  int code = 0;
  const std::string& text = *mode->asString();
  if (std::from_chars(text.data(), text.data() + text.size(), code).ec != std::errc()) return;
  // The limits make the narrowing to int below exact and keep the chart's width in range: 1000000
  // levels of 12 pixels still fit an int.
  if (*number->asInt() < 1 || *number->asInt() > 1000000) return;
  Counts& c = levels_[{code, static_cast<int>(*number->asInt())}];
  // Another status changes no count, though the lookup above has already made a row for the level.
  if (*status->asString() == "win") ++c.won;
  else if (*status->asString() == "fail") ++c.failed;
}

std::string AnalyticsReport::table() const {
  std::ostringstream s;
  char row[128];
  std::snprintf(row, sizeof row, "%-12s %5s %8s %6s %7s %9s\n", "mode", "level", "started", "won", "failed",
                "won/start");
  s << row;
  for (const auto& [key, c] : levels_) {
    // A mode without a start event name gets "-" for starts and ratio, since a 0 would read as if
    // nobody had played it.
    const bool hasStarts = !ev::levelStartedName(key.first, 1).empty();
    const std::string started = hasStarts ? std::to_string(c.started) : "-";
    char ratio[16] = "-";
    // Starts must be above zero for the division. 3 wins from 4 starts print as 75%; more wins
    // than starts give over 100%.
    if (hasStarts && c.started > 0)
      std::snprintf(ratio, sizeof ratio, "%.0f%%", 100.0 * static_cast<double>(c.won) / static_cast<double>(c.started));
    std::snprintf(row, sizeof row, "%-12s %5d %8s %6lld %7lld %9s\n", ev::modeName(key.first).c_str(), key.second,
                  started.c_str(), c.won, c.failed, ratio);
    s << row;
  }
  if (levels_.empty()) s << "(no level events)\n";
  return s.str();
}

std::string AnalyticsReport::screensTable() const {
  std::ostringstream s;
  char row[160];
  std::snprintf(row, sizeof row, "%-28s %8s %8s\n", "screen", "views", "clicks");
  s << row;
  for (const auto& [name, c] : screens_) {
    // Pads the name to 28 characters and cuts it at 60, so that both numbers and the line end fit
    // the 160-byte row however long the name is.
    std::snprintf(row, sizeof row, "%-28.60s %8lld %8lld\n", name.c_str(), c.views, c.clicks);
    s << row;
  }
  if (screens_.empty()) s << "(no screen views)\n";
  return s.str();
}

namespace {

// Works character by character, so the ampersand of an inserted entity is not escaped a second
// time. Names have to pass through here before they enter the SVG, or a "<" in one would break the
// document.
std::string escapeXml(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace

std::string AnalyticsReport::svg() const {
  // One panel per mode: per level a bar of starts (blue) and of wins
  // (green), scaled to the mode's largest count.
  constexpr int kGroup = 12, kBar = 5, kLeft = 60, kRight = 20, kPlot = 180, kPanel = 260, kTop = 40;
  std::set<int> modes;
  // Starts at 1 to leave room for one level when there is no data. All panels share the width of
  // the highest level seen: level 30 gives 60 + 30 * 12 + 20 = 440 pixels.
  int widest = 1;
  for (const auto& [key, c] : levels_) {
    modes.insert(key.first);
    widest = std::max(widest, key.second);
  }
  const int width = kLeft + widest * kGroup + kRight;
  const int height = kTop + std::max<int>(1, static_cast<int>(modes.size())) * kPanel;
  std::ostringstream s;
  s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 "
    << width << ' ' << height << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
    << "<text x=\"" << kLeft << "\" y=\"22\" font-size=\"15\">Runs started and won per level</text>\n"
    << "<rect x=\"" << width - 170 << "\" y=\"12\" width=\"10\" height=\"10\" fill=\"#4a78c2\"/><text x=\""
    << width - 155 << "\" y=\"21\">started</text>\n"
    << "<rect x=\"" << width - 100 << "\" y=\"12\" width=\"10\" height=\"10\" fill=\"#3aa35b\"/><text x=\""
    << width - 85 << "\" y=\"21\">won</text>\n";
  if (modes.empty()) s << "<text x=\"" << kLeft << "\" y=\"" << kTop + 30 << "\">No level events.</text>\n";
  int panel = 0;
  for (int mode : modes) {
    // SVG's y grows downwards, so the bars rise by subtracting from this value. The first panel's
    // axis is at 40 + 20 + 180 = 240, the second's 260 lower.
    const int base = kTop + panel * kPanel + 20 + kPlot;  // y of the axis
    // Starting at 1 keeps the bar height from dividing by zero in a mode that has only failures.
    long long top = 1;
    for (const auto& [key, c] : levels_)
      if (key.first == mode) top = std::max({top, c.started, c.won});
    s << "<g>\n<text x=\"" << kLeft << "\" y=\"" << base - kPlot - 6 << "\" font-size=\"13\">"
      << escapeXml(ev::modeName(mode)) << "</text>\n"
      << "<line x1=\"" << kLeft << "\" y1=\"" << base << "\" x2=\"" << width - kRight << "\" y2=\"" << base
      << "\" stroke=\"#444\"/>\n"
      << "<line x1=\"" << kLeft << "\" y1=\"" << base << "\" x2=\"" << kLeft << "\" y2=\"" << base - kPlot
      << "\" stroke=\"#444\"/>\n"
      << "<text x=\"" << kLeft - 6 << "\" y=\"" << base - kPlot + 4 << "\" text-anchor=\"end\">" << top
      << "</text>\n<text x=\"" << kLeft - 6 << "\" y=\"" << base + 4 << "\" text-anchor=\"end\">0</text>\n";
    for (const auto& [key, c] : levels_) {
      if (key.first != mode) continue;
      // The place follows from the level number, not from a running count, so level 1 starts at 61
      // and level 3 at 85, and a level without events leaves a gap.
      const int x = kLeft + (key.second - 1) * kGroup + 1;
      // Named, not captured: clang 14 (the fuzz build's compiler) cannot
      // capture a structured binding.
      const int level = key.second;
      const auto bar = [&](int dx, long long value, const char* colour) {
        // Scales to the plot height and rounds down: 45 of a top of 60 gives 135 pixels. A count
        // that comes out below one pixel draws no bar.
        const int h = static_cast<int>(static_cast<double>(value) * kPlot / static_cast<double>(top));
        if (h > 0)
          s << "<rect x=\"" << x + dx << "\" y=\"" << base - h << "\" width=\"" << kBar << "\" height=\"" << h
            << "\" fill=\"" << colour << "\"><title>" << escapeXml(ev::modeName(mode)) << " level " << level
            << ": " << value << "</title></rect>\n";
      };
      bar(0, c.started, "#4a78c2");
      bar(kBar, c.won, "#3aa35b");
      // Labels only level 1 and every tenth, as a number under each 12-pixel group would run into
      // its neighbours.
      if (key.second == 1 || key.second % 10 == 0)
        s << "<text x=\"" << x + kBar << "\" y=\"" << base + 14 << "\" text-anchor=\"middle\">" << key.second
          << "</text>\n";
    }
    s << "</g>\n";
    ++panel;
  }
  s << "</svg>\n";
  return s.str();
}

// Returns the exit code: 0 when tables and chart were both written, 1 when the event file cannot
// be opened or the chart cannot be saved.
int runAnalyticsReport(const Options& options, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const fs::path dir = options.dataDir.empty() ? fs::path(defaultDataDir()) : fs::path(options.dataDir);
  const fs::path input = dir / "analytics.jsonl";
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    err << "error: cannot read " << input.string() << " (no analytics events have been recorded there)\n";
    return 1;
  }
  // One report takes in both files, so their counts add up. A missing older file is normal and
  // passes without a message.
  AnalyticsReport report;
  // The older events, rotated out of the file, come first.
  if (std::ifstream older(sky::AnalyticsSdk::rotatedPath(input), std::ios::binary); older) report.read(older);
  report.read(in);
  if (report.linesSkipped() > 0)
    err << "warning: skipped " << report.linesSkipped() << " lines that are not analytics events\n";
  // The tables go out before the chart is attempted, so a failed chart still leaves them printed.
  out << report.table() << '\n' << report.screensTable();
  const fs::path chart = options.out.empty() ? dir / "analytics-funnel.svg" : fs::path(options.out);
  std::ofstream svg(chart, std::ios::binary | std::ios::trunc);
  if (svg) svg << report.svg();
  // Pushes buffered data out before the test below; otherwise a full disk might only show when the
  // stream closes, after success was reported. A failed open also ends in that test.
  svg.flush();
  if (!svg) {
    err << "error: cannot write the chart to " << chart.string() << '\n';
    return 1;
  }
  out << "events read: " << report.eventsRead() << '\n' << "chart: " << chart.string() << '\n';
  return 0;
}

}  // namespace console
