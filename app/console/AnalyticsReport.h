#pragma once
// The designers' view of the analytics file: per mode and level, how many
// runs were started, won (first wins: the game reports only those) and
// failed (revive declined), and a funnel chart of starts and wins per level
// as SVG, to find the level where players give up.
//
//   skystunt --analytics-report [--data-dir DIR] [--out FILE.svg]
// reads DIR/analytics.jsonl and writes the chart to FILE.svg
// (default DIR/analytics-funnel.svg). The race mode reports no starts, so
// its started column reads "-". Below the levels, per screen: how often it
// was opened (screen views) and how many of its buttons were pressed.
#include <iosfwd>
#include <map>
#include <string>
#include <utility>

#include "app/console/Options.h"
#include "platform/sdk/AnalyticsEvent.h"

namespace console {

class AnalyticsReport {
 public:
  struct Counts {
    long long started = 0;
    long long won = 0;
    long long failed = 0;
  };

  // Reads JSON lines; lines that are not events are counted and skipped.
  void read(std::istream& in);
  void add(const sky::AnalyticsEvent& event);

  struct ScreenCounts {
    long long views = 0;
    long long clicks = 0;
  };

  std::string table() const;
  std::string screensTable() const;
  std::string svg() const;

  // (mode code, level number counted from 1) -> counts.
  const std::map<std::pair<int, int>, Counts>& levels() const { return levels_; }
  // screen name -> counts.
  const std::map<std::string, ScreenCounts>& screens() const { return screens_; }
  long long eventsRead() const { return events_; }
  long long linesSkipped() const { return skipped_; }

 private:
  std::map<std::pair<int, int>, Counts> levels_;
  std::map<std::string, ScreenCounts> screens_;
  long long events_ = 0;
  long long skipped_ = 0;
};

// The command-line entry; returns the process exit code.
int runAnalyticsReport(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace console
