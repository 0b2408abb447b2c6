// The records in the save file: kept beside the preferences in the same
// file, back after a restart, a damaged row skipped without losing the
// others or the preferences.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/record/SqliteRecordStore.h"

using namespace sky;

namespace {

class RecordStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("skystunt-records-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "prefs.sqlite3";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  std::filesystem::path dir, file;
};

TEST_F(RecordStoreFile, BestsAndGhostsComeBackBesideThePreferences) {
  const BestTime a{2, 4, 41230, 1, 3, 4};
  const BestTime b{4, 0, 29700, 0, 0, 2};
  {
    SqlitePreferenceStore prefs(file);
    SqliteRecordStore records(file);
    ASSERT_TRUE(records.isPersistent());
    prefs.setInt("TotalCash", 1234);
    EXPECT_TRUE(records.keep(a, {1, 2, 3}));
    EXPECT_TRUE(records.keep(b, {}));
    // A better run replaces time and ghost together.
    EXPECT_TRUE(records.keep(BestTime{2, 4, 40000, 0, 3, 4}, {9, 9}));
    prefs.setInt("LevelComplete", 5);
  }
  SqlitePreferenceStore prefs(file);
  SqliteRecordStore records(file);
  EXPECT_EQ(prefs.getInt("TotalCash"), 1234);
  EXPECT_EQ(prefs.getInt("LevelComplete"), 5);
  EXPECT_EQ(records.best(2, 4), (BestTime{2, 4, 40000, 0, 3, 4}));
  EXPECT_EQ(records.ghost(2, 4), (std::vector<std::uint8_t>{9, 9}));
  EXPECT_EQ(records.best(4, 0), b);
  EXPECT_TRUE(records.ghost(4, 0).empty());
  EXPECT_FALSE(records.best(2, 5));
  EXPECT_EQ(records.bests().size(), 2u);
  // The record rows are not preferences.
  for (const auto& [key, value] : prefs.all()) EXPECT_EQ(key.find("run_"), std::string::npos) << key;
}

TEST_F(RecordStoreFile, ADamagedRowIsSkippedAndTheRestLoads) {
  {
    SqliteRecordStore records(file);
    records.keep(BestTime{2, 0, 23140, 0, 1, 3}, {1});
    records.keep(BestTime{2, 1, 26300, 0, 1, 2}, {2});
  }
  // What a hostile or broken writer may leave: text for a time, a negative
  // time, a ghost that is not a blob.
  exec("INSERT INTO run_records VALUES (2, 2, 'fast', 0, 0, 0, NULL)");
  exec("INSERT INTO run_records VALUES (2, 3, -5, 0, 0, 0, NULL)");
  exec("INSERT INTO run_records VALUES (2, 4, 5000, 0, 0, 0, 'text')");
  SqliteRecordStore records(file);
  EXPECT_EQ(records.bests().size(), 2u);
  EXPECT_EQ(records.best(2, 1)->ms, 26300);
  EXPECT_FALSE(records.best(2, 2));
  // Dropping a ghost keeps its time, on disk too.
  records.dropGhost(2, 0);
  SqliteRecordStore again(file);
  EXPECT_EQ(again.best(2, 0)->ms, 23140);
  EXPECT_TRUE(again.ghost(2, 0).empty());
  EXPECT_EQ(again.ghost(2, 1), std::vector<std::uint8_t>{2});
}

// The preferences move a damaged save aside and start a fresh file; the
// records that can still be read from the old one come along.
TEST_F(RecordStoreFile, RecordsComeBackFromASaveMovedAside) {
  const std::filesystem::path aside = dir / "prefs.sqlite3.damaged";
  {
    SqliteRecordStore records(aside);
    records.keep(BestTime{3, 9, 51000, 2, 4, 2}, {7, 7, 7});
  }
  {
    SqliteRecordStore fresh(file);
    EXPECT_EQ(fresh.salvageFrom(aside), 1);
    EXPECT_EQ(fresh.best(3, 9)->ms, 51000);
  }
  SqliteRecordStore reopened(file);
  EXPECT_EQ(reopened.best(3, 9), (BestTime{3, 9, 51000, 2, 4, 2}));
  EXPECT_EQ(reopened.ghost(3, 9), (std::vector<std::uint8_t>{7, 7, 7}));
  // A file that is no database gives nothing back, and nothing breaks.
  std::ofstream(dir / "junk") << "not a database";
  EXPECT_EQ(reopened.salvageFrom(dir / "junk"), 0);
  EXPECT_EQ(reopened.bests().size(), 1u);
}

TEST_F(RecordStoreFile, AFolderThatCannotHoldAFileKeepsRecordsForTheSession) {
  SqliteRecordStore records(dir / "no" / "such" / "dir" / "prefs.sqlite3");
  EXPECT_FALSE(records.isPersistent());
  EXPECT_FALSE(records.keep(BestTime{2, 0, 1000, 0, 0, 0}, {}));
  EXPECT_EQ(records.best(2, 0)->ms, 1000);
}

}  // namespace
