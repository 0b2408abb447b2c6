// Best times, medals and ghosts as a player meets them, on the whole game
// through the console: runs of classic level 1 driven by the computer
// driver from the run's start (fast) or after idling at the start (slow).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "records/AuthorTable.h"
#include "app/rig/HeadlessGame.h"

namespace {

// The number after `key ` in console output, or -1.
long long number(const std::string& out, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("(^|\\n)" + key + " (-?[0-9]+)"))) return -1;
  return std::stoll(m[2]);
}
std::string word(const std::string& out, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("(^|\\n)" + key + " ([a-z]+)"))) return "";
  return m[2];
}

constexpr const char* kLevel1 =
    "load MainMenu; frames 2; pref set CurrentLvl int 0; pref set SelectedCar int 0; "
    "set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; ";
// Fast: the driver from the first frame. Slow: the HUD respawn pressed
// halfway takes the car back to the start, and counts as one respawn.
const std::string kFast = std::string(kLevel1) + "autopilot on; wait 60; times run";
const std::string kSlow =
    std::string(kLevel1) + "autopilot on; wait 20; click /GamePlay/Canvas/HUD/RespawnButton; wait 60; times run";

class RecordsJourney : public ::testing::Test {
 protected:
  void SetUp() override { saved = records::AuthorTable::instance(); }
  void TearDown() override { records::AuthorTable::instance() = saved; }
  records::AuthorTable saved;
};

TEST_F(RecordsJourney, ABestOnlyFallsItsGhostFollowsItAndAMedalIsNeverLost) {
  // Author time = this car's fast run, so the fast run earns the author
  // medal and the slow one a lesser medal.
  int fastMs = 0;
  {
    rig::HeadlessGame calibrate;
    fastMs = static_cast<int>(number(calibrate.run(kFast), "ms"));
  }
  ASSERT_GT(fastMs, 10000);
  records::AuthorTable::instance().parse("classic 1 " + std::to_string(fastMs) + " 1");

  rig::HeadlessGame game;
  const std::string slow = game.run(kSlow + "; events");
  const long long slowMs = number(slow, "ms");
  ASSERT_GT(slowMs, fastMs + 3000) << slow;
  EXPECT_EQ(word(slow, "new best"), "true");
  EXPECT_EQ(number(slow, "respawns"), 1);
  EXPECT_NE(word(slow, "medal"), "author");
  EXPECT_NE(slow.find("lvl_classic_1_best"), std::string::npos);
  // The complete popup tells the time and that it is a first best.
  const std::string popup = game.run("text /GamePlay/Canvas/Panel_PopupLevelComplete/RunResult/Gap");
  EXPECT_EQ(popup, "NEW BEST\n");

  const std::string fast = game.run(kFast + "; events; text /GamePlay/Canvas/Panel_PopupLevelComplete/RunResult/Gap");
  EXPECT_EQ(number(fast, "ms"), fastMs);
  EXPECT_EQ(word(fast, "medal"), "author");
  EXPECT_EQ(word(fast, "new best"), "true");
  EXPECT_NE(fast.find("lvl_classic_1_medal_author"), std::string::npos);
  EXPECT_NE(fast.find("NEW BEST  -"), std::string::npos) << fast;

  // Slower again: the best, its ghost and the author medal stay.
  const std::string again = game.run(kSlow + "; times classic");
  EXPECT_EQ(word(again, "new best"), "false");
  std::smatch row;
  ASSERT_TRUE(std::regex_search(again, row, std::regex("classic 1 best ([0-9:.]+) medal ([a-z]+) author [0-9:.]+ ghost "
                                                       "(yes|no)")));
  EXPECT_EQ(row[1], "0:" + std::to_string(fastMs / 1000) + "." + std::to_string(fastMs % 1000 + 1000).substr(1));
  EXPECT_EQ(row[2], "author");
  EXPECT_EQ(row[3], "yes");

  // In the menu: the grid shows the level's medal and the next level to
  // play, the awards screen the medal totals, and the settings' ghost
  // control steps through its choices.
  const std::string menu = game.run(
      "load MainMenu; wait 2; active MenuManager.level_selection true; frames 2; "
      "text /MainMenu/Canvas/ClassicLevels/Viewport/Content/Level1/Medal; "
      "active /MainMenu/Canvas/ClassicLevels/Viewport/Content/Level1/Next; "
      "active /MainMenu/Canvas/ClassicLevels/Viewport/Content/Level2/Next; "
      "active MenuManager.level_selection false; active MenuManager.Achievements_panel true; frames 2; "
      "text /MainMenu/Canvas/AchievementsPanel/Window/MedalTotals/Text; "
      "active MenuManager.Achievements_panel false; active MenuManager.settings true; frames 2; "
      "text /MainMenu/Canvas/Settings/Window/GhostChoice/Text; click /MainMenu/Canvas/Settings/Window/GhostChoice; "
      "text /MainMenu/Canvas/Settings/Window/GhostChoice/Text; ghost");
  EXPECT_EQ(menu,
            "A\nfalse\ntrue\nAUTHOR 1   GOLD 0   SILVER 0   BRONZE 0   BEST TIMES 1\nGHOST: OFF\nGHOST: MY BEST\n"
            "ghost best\n");

  // The kept ghost is the fast run: it races beside the player and reaches
  // its finish on the step the run clock reached it.
  const std::string ghost = game.run(std::string(kLevel1) + "autopilot on; wait 20; ghost");
  EXPECT_NE(ghost.find("racing MY BEST finish " + std::to_string(fastMs) + " steps " + std::to_string(fastMs / 20)),
            std::string::npos)
      << ghost;
  EXPECT_EQ(game.takeErrors(), "");
}

TEST_F(RecordsJourney, ADamagedGhostIsDroppedWithAMessageAndNothingElseIsLost) {
  const std::string dir = (std::filesystem::temp_directory_path() / "skystunt-records-damaged-ghost").string();
  std::filesystem::remove_all(dir);
  std::string before;
  {
    rig::HeadlessGame game(dir);
    game.run(kFast + "; pref set TotalCash int 4321");
    ASSERT_EQ(word(game.run("times run"), "finished"), "true");
    before = game.run("times classic");
    ASSERT_NE(before.find("ghost yes"), std::string::npos);
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE run_records SET ghost = x'534B594701020304'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    rig::HeadlessGame reopened(dir);
    EXPECT_EQ(reopened.run("pref get TotalCash"), "int 4321\n");
    const std::string out = reopened.run("ghost best; " + std::string(kLevel1) + "autopilot on; wait 22; ghost");
    EXPECT_NE(out.find("note the ghost of your best classic level 1 was damaged"), std::string::npos) << out;
    EXPECT_NE(out.find("is dropped; your best time is kept"), std::string::npos);
    EXPECT_EQ(out.find("racing"), std::string::npos);
    // The time and the medal are as they were; only the ghost is gone.
    const std::string after = reopened.run("times classic");
    std::string expected = before.substr(0, before.find('\n'));
    expected = expected.substr(0, expected.rfind("ghost ")) + "ghost no";
    EXPECT_EQ(after.substr(0, after.find('\n')), expected);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(RecordsJourney, AReplayGoesThroughAFileAndABadFileIsRefused) {
  rig::HeadlessGame game;
  const std::string file = game.dataDir() + "/run.replay";
  game.run(kFast);
  const std::string info = game.run("replay info");
  ASSERT_GT(number(info, "movers"), 0) << info;
  game.run("replay save " + file);
  EXPECT_EQ(game.takeErrors(), "");
  // Read back, it is the same run.
  game.run("replay load " + file);
  EXPECT_EQ(game.run("replay info"), info);
  // Another version and a damaged copy are refused; the loaded run stays.
  std::vector<char> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto writeSpoiled = [&](std::size_t at, char value) {
    std::vector<char> b = bytes;
    b[at] = value;
    std::ofstream(file + ".bad", std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
  };
  writeSpoiled(4, 2);
  game.run("replay load " + file + ".bad");
  EXPECT_NE(game.takeErrors().find("replay format version 2; this game reads version 1"), std::string::npos);
  writeSpoiled(bytes.size() / 2, static_cast<char>(bytes[bytes.size() / 2] ^ 0x40));
  game.run("replay load " + file + ".bad");
  EXPECT_NE(game.takeErrors().find("is damaged"), std::string::npos);
  EXPECT_EQ(game.run("replay info"), info);
}

}  // namespace
