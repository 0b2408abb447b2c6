// The analytics SDK stand-in: the readiness check on its worker thread, the
// collection switch and the JSON-lines file.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "SdkRig.h"

using namespace sky;
using namespace sdk_test;
namespace fs = std::filesystem;

// Checks the readiness callback on its worker thread, the events kept in memory and as JSON lines
// on disk, and the executor that carries work from other threads to the update. The worker is
// joined by the end of the next frame, so the tests step one frame before they read what a
// continuation wrote. Each file test works in a fresh temporary directory and removes it at the
// end.
class AnalyticsStandIn : public SdkRig {
 protected:
  AnalyticsSdk& analytics() { return services->analytics(); }
};

TEST_F(AnalyticsStandIn, TheReadinessContinuationRunsOnAWorkerAndIsJoinedByTheNextFrame) {
  std::atomic<bool> ran{false};
  // Not atomic, unlike its neighbours: it is read only after the frame that joins the worker, and
  // the join orders the write before the read.
  std::thread::id worker;
  std::atomic<int> status{-1};
  analytics().checkAndFixDependenciesAsync([&](DependencyStatus s) {
    worker = std::this_thread::get_id();
    status.store(static_cast<int>(s));
    ran.store(true);
  });
  frames(1);
  EXPECT_TRUE(ran.load()) << "always finished by the end of the next frame";
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(status.load(), 0);

  analytics().setDependencyResult(DependencyStatus::UnavailableUpdating);
  analytics().checkAndFixDependenciesAsync([&](DependencyStatus s) { status.store(static_cast<int>(s)); });
  // An exception that left a thread's function would end the whole process, so reaching the checks
  // below shows that it was caught on the worker.
  analytics().checkAndFixDependenciesAsync([](DependencyStatus) { throw std::runtime_error("continuation bug"); });
  frames(1);
  EXPECT_EQ(status.load(), 6) << "a second check waits for the first";
  // The check whose continuation threw is counted like the others.
  EXPECT_EQ(analytics().checksStarted(), 3);
}

TEST_F(AnalyticsStandIn, EventsAreAppendedAsTypedJsonLinesAndDroppedWhileCollectionIsOff) {
  // mkdtemp replaces the six X characters in place, so the string must be writable, and it holds
  // the real directory name afterwards.
  std::string pattern = (fs::temp_directory_path() / "skystunt-analytics-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path dir = pattern;
  analytics().setOutputPath(dir / "analytics.jsonl");
  // 30 frames bring the unscaled clock to the 0.5 s expected in the first line.
  runFor(0.5);
  analytics().logEvent("level_",
                       {{"level_status", std::string("win")}, {"level_number", std::int64_t{5}}, {"speed", 12.5}});
  analytics().setAnalyticsCollectionEnabled(false);
  analytics().logEvent("dropped");
  analytics().setAnalyticsCollectionEnabled(true);
  analytics().logScreenView("garage");
  EXPECT_THROW(analytics().logEvent(""), std::invalid_argument);

  std::ifstream in(dir / "analytics.jsonl");
  std::string first, second, third;
  std::getline(in, first);
  std::getline(in, second);
  // Four calls leave two lines: the event logged while collection was off and the one with an
  // empty name wrote nothing.
  EXPECT_FALSE(std::getline(in, third));
  // The prefix is 8 characters long, which is why the number is parsed from index 8; stod stops at
  // the comma after it.
  ASSERT_EQ(first.rfind("{\"time\":", 0), 0u);
  EXPECT_NEAR(std::stod(first.substr(8)), 0.5, 1e-6) << "time is unscaled seconds since launch";
  // Compared as exact text, so the order of the parameters and their type tags are part of the
  // format.
  EXPECT_EQ(first.substr(first.find(",\"name\"")),
            ",\"name\":\"level_\",\"params\":[{\"name\":\"level_status\",\"type\":\"string\",\"value\":\"win\"},"
            "{\"name\":\"level_number\",\"type\":\"int\",\"value\":5},{\"name\":\"speed\",\"type\":\"real\",\"value\":"
            "12.5}]}");
  auto back = AnalyticsEvent::fromJsonLine(second);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "screen_view");
  ASSERT_TRUE(back->param("screen_name"));
  EXPECT_EQ(*back->param("screen_name")->asString(), "garage");
  EXPECT_EQ(analytics().events().size(), 2u);
  auto level = AnalyticsEvent::fromJsonLine(first);
  ASSERT_TRUE(level);
  EXPECT_EQ(*level->param("level_number")->asInt(), 5);
  // The last entry is well-formed JSON, but its int parameter holds a quoted 5: the type tag and
  // the value must agree.
  for (const char* bad : {"", "[]", "{\"name\":\"x\"}",
                          "{\"time\":1,\"name\":\"x\",\"params\":[{\"name\":\"a\",\"type\":\"int\",\"value\":\"5\"}]}"})
    EXPECT_FALSE(AnalyticsEvent::fromJsonLine(bad)) << bad;

  // A file that cannot be written keeps the events in memory.
  analytics().setOutputPath(dir / "missing-dir" / "analytics.jsonl");
  analytics().logEvent("kept");
  EXPECT_EQ(analytics().events().back().name, "kept");
  // The overload with an error code does not throw, so a failed clean-up does not fail the test.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

// Launch after launch the file is set again and events appended: its size
// stays bounded, and the two files hold the newest events, in order.
TEST_F(AnalyticsStandIn, TheFileIsRotatedSoItStaysBoundedAcrossLaunches) {
  std::string pattern = (fs::temp_directory_path() / "skystunt-analytics-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path dir = pattern;
  const fs::path file = dir / "analytics.jsonl";
  const fs::path rotated = AnalyticsSdk::rotatedPath(file);
  EXPECT_EQ(rotated, dir / "analytics.jsonl.1");
  constexpr std::uintmax_t kLimit = 4000;
  int next = 0;
  std::uintmax_t lineBytes = 0;
  for (int launch = 0; launch < 40; ++launch) {
    // Setting the same path again must carry on with the existing file. Forty launches of 5 events
    // log the numbers 0 to 199.
    analytics().setOutputPath(file, kLimit);
    for (int i = 0; i < 5; ++i) analytics().logEvent("level_", {{"level_number", std::int64_t{next++}}});
    lineBytes = std::max<std::uintmax_t>(lineBytes, fs::file_size(file) / 5);
    EXPECT_LE(fs::file_size(file), kLimit) << "launch " << launch;
  }
  ASSERT_TRUE(fs::exists(rotated));
  EXPECT_LE(fs::file_size(rotated), kLimit);
  // Oldest first across the two files, with no event missing at the seam.
  std::vector<std::int64_t> numbers;
  for (const fs::path& p : {rotated, file}) {
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) {
      auto event = AnalyticsEvent::fromJsonLine(line);
      ASSERT_TRUE(event) << line;
      numbers.push_back(*event->param("level_number")->asInt());
    }
  }
  ASSERT_FALSE(numbers.empty());
  // next is one past the last number logged, so the last line must carry 199.
  EXPECT_EQ(numbers.back(), next - 1);
  // The first number is left open, since rotation may have discarded the oldest events. From there
  // on each number must follow the one before, with no gap or repeat.
  for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
  EXPECT_GT(numbers.size() * lineBytes, kLimit) << "the newest events fill more than one file";
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

TEST_F(AnalyticsStandIn, TheExecutorRunsWhatOtherThreadsPostDuringTheNextUpdate) {
  std::vector<int> order;
  std::thread poster([&] {
    // i is copied because the loop is over when the work runs.
    for (int i = 0; i < 3; ++i) services->executor().post([&order, i] { order.push_back(i); });
  });
  // After the join all three pieces of work are queued, so an empty list means that posting did
  // not run them.
  poster.join();
  EXPECT_TRUE(order.empty());
  frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
