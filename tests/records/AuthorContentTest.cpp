// The author times and ghosts the content ships: every level of every mode
// has both, they agree with each other, and they stay inside the budgets
// (6 kB per minute of driving, 2 MB for all of them in the download).
#include <gtest/gtest.h>

#include "content/records/AuthorData.h"
#include "platform/record/RunRecording.h"
#include "records/AuthorTable.h"

namespace {

TEST(AuthorContent, EveryLevelOfEveryModeHasAnAuthorTimeAndGhost) {
  content::registerAuthorRecords();
  const auto& table = records::AuthorTable::instance();
  std::size_t shipped = 0, ghosts = 0;
  double worstPerMinute = 0;
  for (int mode : {2, 3, 4, 1}) {
    // Race levels share the race track and the park its lap: one row each.
    const int rows = mode == 4 || mode == 1 ? 1 : records::levelCountOf(mode);
    for (int level = 0; level < rows; ++level) {
      SCOPED_TRACE(records::modeWord(mode) + " level " + std::to_string(level + 1));
      const auto author = table.find(mode, level);
      ASSERT_TRUE(author) << "no author time: run scripts/level-matrix --author";
      const std::vector<std::uint8_t>* bytes = table.ghost(mode, level);
      ASSERT_TRUE(bytes) << "no author ghost";
      sky::RunRecording run;
      ASSERT_EQ(run.decode(*bytes, sky::RunRecording::Kind::Ghost), "");
      EXPECT_EQ(run.finishMs, author->ms);
      EXPECT_EQ(run.car, author->car);
      EXPECT_EQ(run.mode, mode);
      // The ghost reaches its finish on the clock's last step.
      EXPECT_EQ(run.carTrack.steps() * run.stepMicros / 1000, run.finishMs);
      const double perMinute = bytes->size() / (run.seconds() / 60);
      worstPerMinute = std::max(worstPerMinute, perMinute);
      EXPECT_LE(perMinute, 6000) << bytes->size() << " bytes for " << run.seconds() << " s";
      shipped += content::authorGhostBase64(mode, level).size();
      ghosts += 1;
    }
  }
  EXPECT_EQ(ghosts, 202u);
  // Base64 is what the download carries.
  EXPECT_LE(shipped, 2u << 20);
  RecordProperty("author_ghost_base64_bytes", static_cast<int>(shipped));
  RecordProperty("worst_ghost_bytes_per_minute", static_cast<int>(worstPerMinute));
  for (int level = 0; level < 10; ++level) EXPECT_TRUE(table.find(4, level));
}

}  // namespace
