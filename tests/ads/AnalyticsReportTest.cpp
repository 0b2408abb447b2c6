// The analytics report over a file the game itself wrote.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "AdsRig.h"
#include "ads/AnalyticsEvents.h"
#include "app/console/AnalyticsReport.h"

using namespace sky;
using namespace ads_test;
namespace ev = analyticsEvents;
namespace fs = std::filesystem;

// Lets the game's own event calls write analytics.jsonl and runs the console report over that
// file, so the writer and the reader are tested against each other. Each test gets a new temporary
// directory, which serves as the report's data directory and is removed afterwards. The report
// helper returns the exit code and fills in the text of both output streams. One further test
// feeds events straight into an AnalyticsReport, without a file or an engine.
class AnalyticsReportFile : public AdsRig {
 protected:
  AnalyticsReportFile() {
    std::string pattern = (fs::temp_directory_path() / "skystunt-report-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable string, and
    // dir is taken from it afterwards. A fatal gtest assertion cannot be used in a constructor,
    // hence the throw.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
  }
  ~AnalyticsReportFile() override {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  int report(std::string& out, std::string& err, const std::string& svgName = "") {
    console::Options options;
    options.dataDir = dir.string();
    // Without a name, options.out keeps its default and the chart goes to analytics-funnel.svg in
    // the data directory.
    if (!svgName.empty()) options.out = (dir / svgName).string();
    std::ostringstream o, e;
    const int rc = console::runAnalyticsReport(options, o, e);
    out = o.str();
    err = e.str();
    return rc;
  }
  fs::path dir;
};

TEST_F(AnalyticsReportFile, CountsRunsPerModeAndLevelAndDrawsTheFunnel) {
  launch();
  runFor(3);
  sdk().analytics().setOutputPath(dir / "analytics.jsonl");
  // 3000 classic runs over levels 1..30, the early levels played most;
  // one run in three is won. Plus timer and race runs.
  std::map<int, console::AnalyticsReport::Counts> expected;  // level number -> counts
  for (int run = 0; run < 3000; ++run) {
    // Multiples of 4 give the even indexes 0 to 28 and the other runs give 0 to 6, so the levels
    // are 1 to 7 and then the odd numbers 9 to 29. Run 12 has index 12, which is level 13, and
    // counts as a win because 12 divides by 3.
    const int level = run % 4 == 0 ? run % 30 : run % 7;
    ev::logLevelStarted(ev::kModeClassic, level, run % 10);
    auto& c = expected[level + 1];
    ++c.started;
    if (run % 3 == 0) {
      ev::logLevelWon(ev::kModeClassic, level, 60);
      ++c.won;
    } else {
      ev::logLevelFailed(ev::kModeClassic, level, 30);
      ++c.failed;
    }
  }
  for (int run = 0; run < 40; ++run) {
    // Timer level 5 gets 40 starts, and multiplayer level 2 gets wins without any start event,
    // which tests the row that has no start count.
    ev::logLevelStarted(ev::kModeTimer, 4, 0);
    ev::logLevelWon(ev::kModeMultiplayer, 1, 20);
  }
  ev::logLevelWon(ev::kModeTimer, 4, 25);
  {
    // Appending keeps the game's lines. The two bad lines are counted as skipped and the blank one
    // is not, so the message must say 2.
    std::ofstream junk(dir / "analytics.jsonl", std::ios::app);
    junk << "not json\n{\"name\": 3}\n\n";
  }
  std::string out, err;
  ASSERT_EQ(report(out, err, "funnel.svg"), 0) << err;
  EXPECT_NE(err.find("skipped 2 lines"), std::string::npos) << err;
  std::istringstream lines(out);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header, "mode         level  started    won  failed won/start");
  // Finds a row by its first two fields. Lines whose second field is not a number, such as the
  // header, do not match, and an absent row comes back as an empty string.
  auto row = [&](const std::string& mode, int level) {
    std::istringstream in(out);
    std::string line, m;
    int l = 0;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      if (fields >> m >> l && m == mode && l == level) return line;
    }
    return std::string();
  };
  ASSERT_GE(expected.size(), 15u) << "levels 1..7 and the odd ones up to 29";
  for (const auto& [level, c] : expected) {
    char want[128];
    // Each level in the map has at least one start, so the division is sound. Level 13 has 50
    // starts, all won, and shows 100%; level 29 has 50, all failed, and shows 0%.
    std::snprintf(want, sizeof want, "%-12s %5d %8lld %6lld %7lld %8.0f%%", "classic", level, c.started, c.won,
                  c.failed, 100.0 * static_cast<double>(c.won) / static_cast<double>(c.started));
    EXPECT_EQ(row("classic", level), want);
  }
  EXPECT_EQ(row("timer", 5).substr(0, 36), "timer            5       40      1  ");
  // A dash stands in the start column because there were no starts to count. The first 36
  // characters reach just past the won column.
  EXPECT_EQ(row("multiplayer", 2).substr(0, 36), "multiplayer      2        -     40  ");
  EXPECT_NE(out.find("events read: "), std::string::npos);

  std::ifstream svgFile(dir / "funnel.svg");
  std::stringstream svg;
  svg << svgFile.rdbuf();
  const std::string text = svg.str();
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_NE(text.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(text.find("classic level 29: "), std::string::npos);
  EXPECT_NE(text.find("</svg>"), std::string::npos);
  auto count = [&](const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<g>"), 3u) << "one panel per mode";
  // A bar needs a closing tag because its title sits inside it, so the rectangles without one must
  // be exactly three.
  EXPECT_EQ(count("<rect "), count("</rect>") + 3) << "bars carry a title; the background and the legend do not";
}

TEST(AnalyticsReport, CountsTheViewsAndButtonPressesOfEachScreen) {
  using sky::AnalyticsEvent;
  console::AnalyticsReport r;
  auto view = [](const char* screen) {
    return AnalyticsEvent{0, "screen_view", {{"screen_name", std::string(screen)}}};
  };
  auto click = [](const char* button, const char* screen) {
    return AnalyticsEvent{0, std::string(button) + "_click", ev::clickParams(button, screen)};
  };
  // The level button counts as a click on a screen that was never viewed, giving 0 views and 1
  // click. The menu play event names no screen, so it must add no entry.
  for (const AnalyticsEvent& e : {view("main_menu"), view("garage"), view("main_menu"), click("PlayButton", "main_menu"),
                                  click("7", "levelselectiontl"), AnalyticsEvent{0, "menu_play_click", {}}})
    r.add(e);
  const std::map<std::string, std::pair<long long, long long>> expected = {
      {"garage", {1, 0}}, {"levelselectiontl", {0, 1}}, {"main_menu", {2, 1}}};
  std::map<std::string, std::pair<long long, long long>> got;
  for (const auto& [name, c] : r.screens()) got[name] = {c.views, c.clicks};
  EXPECT_EQ(got, expected);
  const std::string table = r.screensTable();
  EXPECT_NE(table.find("main_menu                           2        1"), std::string::npos) << table;
  EXPECT_TRUE(r.levels().empty()) << "screen events are not level events";
  EXPECT_NE(console::AnalyticsReport().screensTable().find("(no screen views)"), std::string::npos);
}

TEST_F(AnalyticsReportFile, AMissingFileIsAClearError) {
  std::string out, err;
  // Nothing was launched, so the directory is empty; the report must return 1 and explain itself
  // on the error stream, leaving the normal output empty.
  EXPECT_EQ(report(out, err), 1);
  EXPECT_NE(err.find("cannot read"), std::string::npos);
  EXPECT_TRUE(out.empty());
}

TEST_F(AnalyticsReportFile, AnEmptyFileGivesAnEmptyTableAndChart) {
  // Opening the stream creates a file of zero length, which counts as a successful report, unlike
  // an absent file.
  std::ofstream(dir / "analytics.jsonl").close();
  std::string out, err;
  ASSERT_EQ(report(out, err), 0) << err;
  EXPECT_NE(out.find("(no level events)"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "analytics-funnel.svg")) << "the default chart file";
}
