// Medals against the author time: the limits are the author time plus 6, 20
// and 50 percent, rounded up to whole seconds; a time at a limit earns it.
#include <gtest/gtest.h>

#include "records/AuthorTable.h"
#include "records/Medals.h"

using namespace records;

namespace {

TEST(Medals, LimitsRoundUpToWholeSeconds) {
  struct Case {
    int author, gold, silver, bronze;
  };
  for (const Case& c : std::vector<Case>{{41230, 44000, 50000, 62000},
                                         {50000, 53000, 60000, 75000},
                                         {20001, 22000, 25000, 31000},
                                         {999, 2000, 2000, 2000}}) {
    const MedalTimes t = medalTimes(c.author);
    EXPECT_EQ(t.author, c.author);
    EXPECT_EQ(t.gold, c.gold) << c.author;
    EXPECT_EQ(t.silver, c.silver) << c.author;
    EXPECT_EQ(t.bronze, c.bronze) << c.author;
  }
}

TEST(Medals, EachMedalFromItsTime) {
  struct Case {
    int ms;
    Medal medal;
  };
  for (const Case& c : std::vector<Case>{{30000, Medal::author},
                                         {41230, Medal::author},
                                         {41231, Medal::gold},
                                         {44000, Medal::gold},
                                         {44001, Medal::silver},
                                         {50000, Medal::silver},
                                         {62000, Medal::bronze},
                                         {62001, Medal::none},
                                         {0, Medal::none}})
    EXPECT_EQ(medalFor(c.ms, 41230), c.medal) << c.ms;
  EXPECT_EQ(medalFor(30000, 0), Medal::none);  // no author time, no medal
}

TEST(Medals, TimesReadAsPlayersReadThem) {
  EXPECT_EQ(formatTime(61240), "1:01.240");
  EXPECT_EQ(formatTime(5007), "0:05.007");
  EXPECT_EQ(formatGap(-1040), "-1.040");
  EXPECT_EQ(formatGap(250), "+0.250");
}

TEST(AuthorTable, RowsOfEveryModeAndBadRowsNamed) {
  AuthorTable t;
  const std::string problem = t.parse(
      "# mode level ms car\n"
      "classic 1 23140 2\n"
      "timer 100 41000 10\n"
      "race 1 29700 3\n"
      "park 1 33080 1\n"
      "classic 0 1000 1\n"       // levels count from 1
      "timer 5 fast 1\n"         // not a number
      "drift 1 1000 1\n"         // not a mode
      "classic 2 1000 11 x\n");  // no car 11, and a word too many
  EXPECT_EQ(problem, "author table: rows that do not read were skipped (lines 6, 7, 8, 9)");
  ASSERT_TRUE(t.find(2, 0));
  EXPECT_EQ(t.find(2, 0)->ms, 23140);
  EXPECT_EQ(t.find(2, 0)->car, 1);
  EXPECT_EQ(t.find(3, 99)->ms, 41000);
  // Every race level drives the one race track.
  EXPECT_EQ(t.find(4, 7)->ms, 29700);
  EXPECT_EQ(t.find(1, 0)->ms, 33080);
  EXPECT_FALSE(t.find(2, 1));
}

}  // namespace
