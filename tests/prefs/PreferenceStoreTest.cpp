// Contract tests run over both stores; for the SQLite store every check runs
// again after reopening the file, so they cover what reached the disk and not
// just the read cache. Then the SQLite store's own promises: damaged files,
// unopenable locations, failed writes and a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sky {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "skystunt-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects log messages for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    previous_ = setLogSink([this](LogLevel level, std::string_view message) {
      entries_.emplace_back(level, std::string(message));
    });
  }
  ~LogCapture() { setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& [l, m] : entries_) {
      if (l == level) out.push_back(m);
    }
    return out;
  }
  void clear() { entries_.clear(); }

 private:
  LogSink previous_;
  std::vector<std::pair<LogLevel, std::string>> entries_;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

bool contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// Runs `body` in a forked child and returns the child's wait status. The
// child exits with what `body` returns.
template <typename Body>
int runInChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    int code = 100;
    try {
      code = body();
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

struct MemoryStoreKind {
  static constexpr bool kPersistent = false;
  static std::unique_ptr<PreferenceStore> open(const fs::path&) { return std::make_unique<MemoryPreferenceStore>(); }
};

struct SqliteStoreKind {
  static constexpr bool kPersistent = true;
  static std::unique_ptr<PreferenceStore> open(const fs::path& dir) {
    return std::make_unique<SqlitePreferenceStore>(dir / "prefs.sqlite3");
  }
};

template <typename Kind>
class PreferenceStoreContract : public ::testing::Test {
 protected:
  PreferenceStore& store() { return *store_; }

  // Runs `check` on the store as it is, then on a freshly opened one when
  // the store is backed by a file.
  template <typename Check>
  void checkNowAndAfterReopen(Check check) {
    {
      SCOPED_TRACE("before reopening");
      check(store());
    }
    if constexpr (Kind::kPersistent) {
      store_.reset();
      store_ = Kind::open(dir_.path());
      SCOPED_TRACE("after reopening");
      check(store());
    }
  }

  TempDir dir_;
  LogCapture log_;
  std::unique_ptr<PreferenceStore> store_ = Kind::open(dir_.path());
};

using StoreKinds = ::testing::Types<MemoryStoreKind, SqliteStoreKind>;
class StoreKindNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryStoreKind> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PreferenceStoreContract, StoreKinds, StoreKindNames);

TYPED_TEST(PreferenceStoreContract, KeysNeverWrittenReadAsMissingWithoutWarnings) {
  this->store().setInt("PurchasedCar3", 1);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    // Near misses of a stored key: keys are exact and case-sensitive.
    for (const char* key : {"Purchasedcar3", "PurchasedCar", "PurchasedCar30", "purchasedcar3", "", "never"}) {
      SCOPED_TRACE(key);
      EXPECT_EQ(store.find(key), nullptr);
      EXPECT_EQ(store.getInt(key), 0);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key)), std::bit_cast<std::uint32_t>(0.0f));
      EXPECT_EQ(store.getString(key), "");
    }
    EXPECT_EQ(store.getInt("PurchasedCar3"), 1);
  });
  EXPECT_TRUE(this->log_.messages(LogLevel::Warning).empty());
  EXPECT_TRUE(this->log_.messages(LogLevel::Error).empty());
}

TYPED_TEST(PreferenceStoreContract, IntsRoundTrip) {
  const std::int32_t values[] = {0, 1, -1, 9, -740574275, 2147483646, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
  for (std::size_t i = 0; i < std::size(values); ++i) this->store().setInt("int" + std::to_string(i), values[i]);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string key = "int" + std::to_string(i);
      EXPECT_EQ(store.getInt(key), values[i]) << key;
      ASSERT_NE(store.find(key), nullptr) << key;
      EXPECT_EQ(prefTypeOf(*store.find(key)), PrefType::Int) << key;
    }
  });
}

TYPED_TEST(PreferenceStoreContract, FloatsRoundTripBitExact) {
  using Limits = std::numeric_limits<float>;
  const float values[] = {
      0.1f,          0.7f,          1e-7f,          1.0f / 3.0f,          -2.5f,              16777216.0f, 0.0f, -0.0f,
      Limits::min(), Limits::max(), -Limits::max(), Limits::denorm_min(), Limits::infinity(), -Limits::infinity(),
  };
  for (std::size_t i = 0; i < std::size(values); ++i) this->store().setFloat("float" + std::to_string(i), values[i]);
  this->store().setFloat("nan", Limits::quiet_NaN());
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string key = "float" + std::to_string(i);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key)), std::bit_cast<std::uint32_t>(values[i]))
          << key << " = " << values[i];
      ASSERT_NE(store.find(key), nullptr) << key;
      EXPECT_EQ(prefTypeOf(*store.find(key)), PrefType::Float) << key;
    }
    // The payload bits of a NaN are not kept, only that it is one.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
  });
}

TYPED_TEST(PreferenceStoreContract, StringsRoundTripVerbatim) {
  const std::string values[] = {
      "",
      "Player",
      "Ünïcødé 名前 🚗",
      "a'); DROP TABLE prefs;--",
      "quote ' double \" back ` percent %s %n",
      "nul\0inside"s,
      "line\nbreak\ttab",
      std::string(100000, 'x'),
  };
  for (std::size_t i = 0; i < std::size(values); ++i) this->store().setString("str" + std::to_string(i), values[i]);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string key = "str" + std::to_string(i);
      EXPECT_EQ(store.getString(key), values[i]) << key;
      // An empty string is a stored value, not a missing key.
      ASSERT_NE(store.find(key), nullptr) << key;
      EXPECT_EQ(prefTypeOf(*store.find(key)), PrefType::String) << key;
    }
  });
}

TYPED_TEST(PreferenceStoreContract, KeysAreStoredVerbatim) {
  const std::string keys[] = {
      "",
      "a'); DROP TABLE prefs;--",
      "x' OR '1'='1",
      "Purchasedcar1Color-740574275",
      "with spaces and \"quotes\"",
      "ключ🔑",
      "nul\0key"s,
      "?1",
      std::string(5000, 'k'),
  };
  for (std::size_t i = 0; i < std::size(keys); ++i) this->store().setInt(keys[i], static_cast<std::int32_t>(i) + 10);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    const auto entries = store.all();
    ASSERT_EQ(entries.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      EXPECT_EQ(store.getInt(keys[i]), static_cast<std::int32_t>(i) + 10) << keys[i];
    }
    // A key that differs only after the NUL is a different key.
    EXPECT_EQ(store.find("nul\0other"s), nullptr);
  });
}

TYPED_TEST(PreferenceStoreContract, ReadingWithAnotherTypeGivesMissingValueAndWarnsOncePerKey) {
  struct Case {
    PrefValue stored;
    PrefType asked;
  };
  const Case cases[] = {
      {PrefValue(std::int32_t{7}), PrefType::Float}, {PrefValue(std::int32_t{7}), PrefType::String},
      {PrefValue(2.5f), PrefType::Int},              {PrefValue(2.5f), PrefType::String},
      {PrefValue("Ace"s), PrefType::Int},            {PrefValue("Ace"s), PrefType::Float},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) this->store().write("key" + std::to_string(i), cases[i].stored);

  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      const std::string key = "key" + std::to_string(i);
      SCOPED_TRACE(key);
      this->log_.clear();
      // A second of frames reading the key: one warning, not sixty.
      for (int frame = 0; frame < 60; ++frame) switch (c.asked) {
          case PrefType::Int: EXPECT_EQ(store.getInt(key), 0); break;
          case PrefType::Float: EXPECT_EQ(store.getFloat(key), 0.0f); break;
          case PrefType::String: EXPECT_EQ(store.getString(key), ""); break;
        }
      const auto warnings = this->log_.messages(LogLevel::Warning);
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_TRUE(contains(warnings[0], "\"" + key + "\"")) << warnings[0];
      EXPECT_TRUE(contains(warnings[0], std::string(prefTypeName(prefTypeOf(c.stored))))) << warnings[0];
      EXPECT_TRUE(contains(warnings[0], std::string(prefTypeName(c.asked)))) << warnings[0];
      // The mismatched read leaves the stored value alone.
      ASSERT_NE(store.find(key), nullptr);
      EXPECT_EQ(*store.find(key), c.stored);
    }
  });
}

TYPED_TEST(PreferenceStoreContract, WritingReplacesValueAndType) {
  PreferenceStore& store = this->store();
  store.setInt("TotalCash", 100);
  store.setInt("TotalCash", 250);
  store.setInt("Name", 5);
  store.setString("Name", "Ace");
  store.setString("r1newcolor0", "red");
  store.setFloat("r1newcolor0", 0.5f);
  this->checkNowAndAfterReopen([&](PreferenceStore& s) {
    EXPECT_EQ(s.getInt("TotalCash"), 250);
    EXPECT_EQ(s.getString("Name"), "Ace");
    EXPECT_EQ(s.getInt("Name"), 0);
    EXPECT_EQ(s.getFloat("r1newcolor0"), 0.5f);
    EXPECT_EQ(s.getString("r1newcolor0"), "");
    EXPECT_EQ(s.all().size(), 3u);
  });
}

TYPED_TEST(PreferenceStoreContract, AllListsEveryKeySortedByKey) {
  PreferenceStore& store = this->store();
  store.setInt("b", 1);
  store.setString("PurchasedCar", "upper");
  store.setFloat("a", 0.25f);
  store.setInt("Purchasedcar", 2);
  store.setString("", "empty key");
  store.setInt("B", 3);
  store.setInt("aa", 4);
  const std::vector<std::pair<std::string, PrefValue>> expected = {
      {"", PrefValue("empty key"s)},      {"B", PrefValue(std::int32_t{3})},
      {"PurchasedCar", PrefValue("upper"s)}, {"Purchasedcar", PrefValue(std::int32_t{2})},
      {"a", PrefValue(0.25f)},            {"aa", PrefValue(std::int32_t{4})},
      {"b", PrefValue(std::int32_t{1})},
  };
  this->checkNowAndAfterReopen([&](PreferenceStore& s) { EXPECT_EQ(s.all(), expected); });
}

// A real store file with enough rows to span many pages, closed cleanly so
// everything is in the main file.
void writeRealDatabase(const fs::path& path) {
  SqlitePreferenceStore store(path);
  for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path prefsPath() const { return dir_.path() / "prefs.sqlite3"; }

  TempDir dir_;
  LogCapture log_;
};

TEST_F(SqlitePreferenceStoreTest, CreatesMissingDirectoriesAndKeepsValuesAcrossOpens) {
  const fs::path path = dir_.path() / "data" / "SkyStunt" / "prefs.sqlite3";
  {
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.isPersistent());
    store.setInt("TotalCash", 1200);
    store.setString("Name", "Ace");
  }
  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getInt("TotalCash"), 1200);
  EXPECT_EQ(reopened.getString("Name"), "Ace");
  EXPECT_FALSE(reopened.movedAsidePath().has_value());
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndReplacedByAFreshOne) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Damage damages[] = {
      {"random bytes with a stray WAL",
       [](const fs::path& path) {
         writeFile(path, randomBytes(8192, 1));
         writeFile(path.string() + "-wal", randomBytes(5000, 2));
       }},
      {"a few bytes of text", [](const fs::path& path) { writeFile(path, "not a database\n"); }},
      {"database cut in half",
       [](const fs::path& path) {
         writeRealDatabase(path);
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
      {"database with a page overwritten",
       [](const fs::path& path) {
         writeRealDatabase(path);
         std::string bytes = readFile(path);
         const std::string junk = randomBytes(4096, 3);
         bytes.replace(4096, junk.size(), junk);
         writeFile(path, bytes);
       }},
      {"database whose header names an unknown schema format",
       [](const fs::path& path) {
         // SQLite answers SQLITE_ERROR ("unsupported file format"), not
         // SQLITE_CORRUPT: the file is still the one at fault.
         writeRealDatabase(path);
         std::string bytes = readFile(path);
         bytes[47] = 35;  // the schema format number (bytes 44..47) is 1 to 4
         writeFile(path, bytes);
       }},
      {"database whose prefs table has one more required column",
       [](const fs::path& path) {
         // Reads fine, but every write of ours would fail its NOT NULL.
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value, extra NOT NULL);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"database with a table PREFS in other letters",
       [](const fs::path& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE PREFS (name TEXT);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"database whose prefs table has other columns",
       [](const fs::path& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('x', 'y');", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
  };

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each case starts from an empty directory.
    std::vector<fs::path> leftovers(fs::directory_iterator(dir_.path()), fs::directory_iterator());
    for (const fs::path& leftover : leftovers) fs::remove(leftover);
    damage.make(prefsPath());
    const std::string original = readFile(prefsPath());
    const std::string originalWal = readFile(prefsPath().string() + "-wal");
    log_.clear();

    {
      SqlitePreferenceStore store(prefsPath());
      ASSERT_TRUE(store.movedAsidePath().has_value());
      const std::string moved = *store.movedAsidePath();
      EXPECT_EQ(moved.rfind(prefsPath().string() + ".damaged-", 0), 0u) << moved;
      EXPECT_TRUE(readFile(moved) == original) << "moved file differs from the damaged one";
      if (!originalWal.empty()) {
        EXPECT_TRUE(readFile(moved + "-wal") == originalWal) << "moved WAL differs";
      }

      const auto errors = log_.messages(LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(contains(errors[0], prefsPath().string() + " ")) << errors[0];
      EXPECT_TRUE(contains(errors[0], moved)) << errors[0];

      EXPECT_TRUE(store.isPersistent());
      EXPECT_TRUE(store.all().empty());
      store.setInt("TotalCash", 77);
    }

    log_.clear();
    SqlitePreferenceStore reopened(prefsPath());
    EXPECT_FALSE(reopened.movedAsidePath().has_value());
    EXPECT_EQ(reopened.getInt("TotalCash"), 77);
    EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
  }
}

TEST_F(SqlitePreferenceStoreTest, EachDamagedFileGetsItsOwnName) {
  // Two in the same second must not overwrite each other.
  std::vector<std::string> moved;
  for (unsigned seed : {10u, 11u, 12u}) {
    writeFile(prefsPath(), randomBytes(3000, seed));
    SqlitePreferenceStore store(prefsPath());
    ASSERT_TRUE(store.movedAsidePath().has_value());
    moved.push_back(*store.movedAsidePath());
  }
  EXPECT_NE(moved[0], moved[1]);
  EXPECT_NE(moved[1], moved[2]);
  EXPECT_NE(moved[0], moved[2]);
  EXPECT_TRUE(readFile(moved[0]) == randomBytes(3000, 10u)) << moved[0];
  EXPECT_TRUE(readFile(moved[1]) == randomBytes(3000, 11u)) << moved[1];
  EXPECT_TRUE(readFile(moved[2]) == randomBytes(3000, 12u)) << moved[2];
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowsAreSkippedAndTheRestKept) {
  {
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 500);
  }
  sqlite3* db = nullptr;
  sqlite3_open(prefsPath().c_str(), &db);
  sqlite3_exec(db,
               "INSERT INTO prefs VALUES ('unknownType', 9, 1);"
               "INSERT INTO prefs VALUES ('tooBig', 0, 4294967296);"
               "INSERT INTO prefs VALUES ('textAsInt', 0, 'seven');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  SqlitePreferenceStore store(prefsPath());
  EXPECT_FALSE(store.movedAsidePath().has_value());
  EXPECT_EQ(store.getInt("TotalCash"), 500);
  EXPECT_EQ(store.all().size(), 1u);
  EXPECT_EQ(log_.messages(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
  // The game's own write of such a key replaces the row.
  store.setInt("tooBig", 3);
  EXPECT_EQ(store.getInt("tooBig"), 3);
}

TEST_F(SqlitePreferenceStoreTest, FileThatOnlyReadsByItsHeaderIsSavedAgainInAFreshOne) {
  {
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 500);
    store.setString("PlayerName", "Ace");
  }
  // A write version above 2 (header byte 18) makes SQLite open the file
  // read-only, though the file and its folder are writable.
  std::string bytes = readFile(prefsPath());
  bytes[18] = 9;
  writeFile(prefsPath(), bytes);
  const std::string original = bytes;
  {
    SqlitePreferenceStore store(prefsPath());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(store.movedAsidePath().has_value());  // nothing was lost
    EXPECT_EQ(store.getInt("TotalCash"), 500);
    EXPECT_EQ(store.getString("PlayerName"), "Ace");
    store.setInt("TotalCash", 700);
    EXPECT_EQ(log_.messages(LogLevel::Error).size(), 1u);
  }
  SqlitePreferenceStore reopened(prefsPath());
  EXPECT_EQ(reopened.getInt("TotalCash"), 700);
  EXPECT_EQ(reopened.getString("PlayerName"), "Ace");
  // The old file is kept beside it, as it was (with its companions).
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir_.path())) {
    const std::string name = e.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.find(".damaged-") != std::string::npos && !companion) aside.push_back(e.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readFile(aside[0]) == original);
}

TEST_F(SqlitePreferenceStoreTest, UnopenableLocationFallsBackToMemory) {
  // A regular file where the data directory should be: no file can be
  // created below it, whoever runs the test.
  const fs::path blocker = dir_.path() / "data";
  writeFile(blocker, "in the way");
  const fs::path path = blocker / "prefs.sqlite3";

  SqlitePreferenceStore store(path);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_FALSE(store.movedAsidePath().has_value());
  const auto errors = log_.messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(contains(errors[0], path.string())) << errors[0];

  store.setInt("TotalCash", 10);
  store.setString("Name", "Ace");
  EXPECT_EQ(store.getInt("TotalCash"), 10);
  EXPECT_EQ(store.getString("Name"), "Ace");
  EXPECT_EQ(log_.messages(LogLevel::Error).size(), 1u);
  EXPECT_EQ(readFile(blocker), "in the way");
}

TEST_F(SqlitePreferenceStoreTest, WriteSurvivesTheProcessBeingKilled) {
  const int status = runInChild([&] {
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 4242);
    store.setString("Name", "Ace");
    store.setFloat("r1newcolor0", 0.1f);
    raise(SIGKILL);
    return 1;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // Nothing ran at exit, so the writes are still only in the WAL.
  ASSERT_TRUE(fs::exists(prefsPath().string() + "-wal"));

  SqlitePreferenceStore store(prefsPath());
  EXPECT_EQ(store.getInt("TotalCash"), 4242);
  EXPECT_EQ(store.getString("Name"), "Ace");
  EXPECT_EQ(store.getFloat("r1newcolor0"), 0.1f);
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, FailedWriteIsLoggedAndThePlayGoesOn) {
  // The file size limit stands in for a full disk: past it, write(2) fails.
  // It is set in a child so nothing else in the test run is affected.
  const int status = runInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 1);
    // New commits are appended to the WAL, so capping files at its current
    // size makes the next write fail.
    const std::uintmax_t walSize = fs::file_size(prefsPath().string() + "-wal");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = walSize;
    setrlimit(RLIMIT_FSIZE, &limit);
    log_.clear();
    store.setInt("TotalCash", 2);
    const auto errors = log_.messages(LogLevel::Error);
    if (errors.size() != 1) return 10;
    if (!contains(errors[0], "\"TotalCash\"")) return 11;
    if (store.getInt("TotalCash") != 2) return 12;

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    store.setInt("SelectedCar", 4);
    if (log_.messages(LogLevel::Error).size() != 1) return 13;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "see the numbered checks in the child";

  // The failed write was kept for that session only; later writes were saved.
  SqlitePreferenceStore store(prefsPath());
  EXPECT_EQ(store.getInt("TotalCash"), 1);
  EXPECT_EQ(store.getInt("SelectedCar"), 4);
}

}  // namespace
}  // namespace sky
