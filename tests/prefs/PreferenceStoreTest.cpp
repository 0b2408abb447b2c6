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

#include <algorithm>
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

// Puts preference stores through writes, reopenings, deliberate damage, full disks and killed
// writers, then compares the values, files and log messages left behind. The typed suite gets its
// stores through Kind::open and repeats its checks on a reopened file when the kind is persistent.
// The SQLite tests share one prefs path inside a temporary directory that is removed with the
// fixture, and prepare the file before opening a store on it. Whatever needs a process to die or a
// file size limit happens in a forked child that reports through its wait status. Log messages
// accumulate, so tests clear them before the part they count.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "skystunt-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, which is why it gets a writable string and
    // the path is read back from it afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code form does not report failures by throwing, which matters in a destructor: a
    // leftover directory must not end the test run.
    fs::remove_all(path_, ignored);
  }
  // A copy would delete the directory while the first object still uses it.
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
    // The callback holds this object's address, so the object must not be copied or moved while
    // installed; the deleted copy operations below see to that.
    previous_ = setLogSink([this](LogLevel level, std::string_view message) {
      entries_.emplace_back(level, std::string(message));
    });
  }
  ~LogCapture() { setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Returns the messages of exactly this level, in the order logged. Warnings do not include
  // errors, so tests ask for the two separately.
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

// A file that does not exist reads as an empty string. The damaged-file test depends on this to
// tell whether a case came with a WAL.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same seed gives the same bytes, so a test can generate the content again for comparison
// instead of keeping it.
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
    // Stays in place if the body throws, so a child that failed by exception exits with 100, apart
    // from the numbered checks that the bodies return.
    int code = 100;
    try {
      code = body();
    } catch (...) {
    }
    // Leaves without running destructors for the objects inherited from the parent. A normal exit
    // path through the test would destroy the child's copy of TempDir and delete the directory the
    // parent still needs.
    _exit(code);
  }
  int status = 0;
  // Blocks until the child has ended, so the parent does not open the store's file while the child
  // still has it open.
  waitpid(pid, &status, 0);
  return status;
}

// Has nothing to reopen, so the directory is ignored and kPersistent turns the second round of
// checks off.
struct MemoryStoreKind {
  static constexpr bool kPersistent = false;
  static std::unique_ptr<PreferenceStore> open(const fs::path&) { return std::make_unique<MemoryPreferenceStore>(); }
};

// Uses the same file name on each open, so a second store in the same directory reads what the
// first one left.
struct SqliteStoreKind {
  static constexpr bool kPersistent = true;
  static std::unique_ptr<PreferenceStore> open(const fs::path& dir) {
    return std::make_unique<SqlitePreferenceStore>(dir / "prefs.sqlite3");
  }
};

// Runs one set of tests over any Kind that offers kPersistent and a static open returning a
// PreferenceStore.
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
    // A reopened memory store would come back empty and fail the checks, so this part is compiled
    // for file-backed kinds alone.
    if constexpr (Kind::kPersistent) {
      // The old store must be closed first. Assigning directly would open the new one while the
      // old still held the file, and what is written on closing would not be covered.
      store_.reset();
      store_ = Kind::open(dir_.path());
      SCOPED_TRACE("after reopening");
      check(store());
    }
  }

  // The order of these members matters: the store is opened from dir_, and destruction runs
  // backwards, so the store closes while its log is still captured and before its directory is
  // removed.
  TempDir dir_;
  LogCapture log_;
  std::unique_ptr<PreferenceStore> store_ = Kind::open(dir_.path());
};

using StoreKinds = ::testing::Types<MemoryStoreKind, SqliteStoreKind>;
// Supplies the readable suffix that GoogleTest puts on the suite's name for each type.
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
      // find tells a missing key from a stored zero or empty string, which the typed getters below
      // cannot.
      EXPECT_EQ(store.find(key), nullptr);
      EXPECT_EQ(store.getInt(key), 0);
      // Compared as bits because -0.0 == 0.0 is true, and a missing float must be plain positive
      // zero.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key)), std::bit_cast<std::uint32_t>(0.0f));
      EXPECT_EQ(store.getString(key), "");
    }
    EXPECT_EQ(store.getInt("PurchasedCar3"), 1);
  });
  // A missing key is ordinary and stays quiet, unlike a key read with the wrong type, which warns.
  EXPECT_TRUE(this->log_.messages(LogLevel::Warning).empty());
  EXPECT_TRUE(this->log_.messages(LogLevel::Error).empty());
}

TYPED_TEST(PreferenceStoreContract, IntsRoundTrip) {
  // Includes both ends of the 32-bit range, where a narrowing or sign error on the way to disk and
  // back would show.
  const std::int32_t values[] = {0, 1, -1, 9, -740574275, 2147483646, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
  for (std::size_t i = 0; i < std::size(values); ++i) this->store().setInt("int" + std::to_string(i), values[i]);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string key = "int" + std::to_string(i);
      EXPECT_EQ(store.getInt(key), values[i]) << key;
      ASSERT_NE(store.find(key), nullptr) << key;
      // The type has to survive too: a stored 0 must come back as an Int and not as some other
      // kind of zero.
      EXPECT_EQ(prefTypeOf(*store.find(key)), PrefType::Int) << key;
    }
  });
}

TYPED_TEST(PreferenceStoreContract, FloatsRoundTripBitExact) {
  using Limits = std::numeric_limits<float>;
  // Covers the ends of the range, the smallest subnormal, both zeros and both infinities, besides
  // fractions that have no exact binary form.
  const float values[] = {
      0.1f,          0.7f,          1e-7f,          1.0f / 3.0f,          -2.5f,              16777216.0f, 0.0f, -0.0f,
      Limits::min(), Limits::max(), -Limits::max(), Limits::denorm_min(), Limits::infinity(), -Limits::infinity(),
  };
  for (std::size_t i = 0; i < std::size(values); ++i) this->store().setFloat("float" + std::to_string(i), values[i]);
  // Kept out of the table because a NaN equals nothing, itself included, and has no single bit
  // pattern to compare with.
  this->store().setFloat("nan", Limits::quiet_NaN());
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string key = "float" + std::to_string(i);
      // Compares bits, so -0.0 coming back as 0.0 counts as a failure, as does a last digit lost
      // through a text form.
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
  // The s suffix on the entry with a NUL matters: as a plain literal it would end at the NUL, and
  // the bytes behind it would go untested. The long string is far larger than a database page.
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
  // Quotes and SQL fragments must end up as key text, and the empty key counts as a key like the
  // others.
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
  // Values start at 10, so a lost key, which reads as 0, cannot pass for a stored one.
  for (std::size_t i = 0; i < std::size(keys); ++i) this->store().setInt(keys[i], static_cast<std::int32_t>(i) + 10);
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    const auto entries = store.all();
    // Equal counts show that no two keys were merged and nothing extra was stored.
    ASSERT_EQ(entries.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      EXPECT_EQ(store.getInt(keys[i]), static_cast<std::int32_t>(i) + 10) << keys[i];
    }
    // A key that differs only after the NUL is a different key.
    EXPECT_EQ(store.find("nul\0other"s), nullptr);
  });
}

TYPED_TEST(PreferenceStoreContract, ReadingWithAnotherTypeGivesMissingValueAndWarnsOncePerKey) {
  // Together the cases pair each stored type with the two other types it can be asked for.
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

  // Warnings are remembered per store object, so the reopened store is expected to warn once more
  // for the same key.
  this->checkNowAndAfterReopen([&](PreferenceStore& store) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      const std::string key = "key" + std::to_string(i);
      SCOPED_TRACE(key);
      // Cleared for each key, so the count below belongs to this key's sixty reads alone.
      this->log_.clear();
      // A second of frames reading the key: one warning, not sixty.
      for (int frame = 0; frame < 60; ++frame) switch (c.asked) {
          case PrefType::Int: EXPECT_EQ(store.getInt(key), 0); break;
          case PrefType::Float: EXPECT_EQ(store.getFloat(key), 0.0f); break;
          case PrefType::String: EXPECT_EQ(store.getString(key), ""); break;
        }
      const auto warnings = this->log_.messages(LogLevel::Warning);
      ASSERT_EQ(warnings.size(), 1u);
      // The warning has to name the key in quotes, and the stored and asked types, so that a
      // reader can find the mistaken call.
      EXPECT_TRUE(contains(warnings[0], "\"" + key + "\"")) << warnings[0];
      EXPECT_TRUE(contains(warnings[0], std::string(prefTypeName(prefTypeOf(c.stored))))) << warnings[0];
      EXPECT_TRUE(contains(warnings[0], std::string(prefTypeName(c.asked)))) << warnings[0];
      // The mismatched read leaves the stored value alone.
      ASSERT_NE(store.find(key), nullptr);
      // Compares the whole value, so a read that converted the entry or replaced it with a default
      // would show here.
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
    // A 0 here means the earlier 5 is gone: the string replaced it instead of being stored beside
    // it under another type.
    EXPECT_EQ(s.getInt("Name"), 0);
    EXPECT_EQ(s.getFloat("r1newcolor0"), 0.5f);
    EXPECT_EQ(s.getString("r1newcolor0"), "");
    // Six writes went to three keys, so a larger count would mean that replacing a value had added
    // a row.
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
  // The order is by bytes: the empty key first, then capitals before small letters. "PurchasedCar"
  // precedes "Purchasedcar" because C sorts before c, and "a" precedes "aa" as its prefix.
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
  // 400 values of 200 bytes make about 80,000 bytes, some twenty pages of 4096, so cutting the
  // file in half or overwriting its second page hits real content.
  for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
}

// Provides the path without opening a store, because these tests first prepare, damage or replace
// the file that the store will find.
class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path prefsPath() const { return dir_.path() / "prefs.sqlite3"; }

  TempDir dir_;
  LogCapture log_;
};

TEST_F(SqlitePreferenceStoreTest, CreatesMissingDirectoriesAndKeepsValuesAcrossOpens) {
  // Two directory levels are missing here, so the store must create the whole chain and not just
  // the last one.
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
  // An ordinary second open must not be taken for a damaged file.
  EXPECT_FALSE(reopened.movedAsidePath().has_value());
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndReplacedByAFreshOne) {
  // Each case creates a broken file at the given path, and the loop below expects the same outcome
  // for all of them.
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Damage damages[] = {
      {"random bytes with a stray WAL",
       [](const fs::path& path) {
         writeFile(path, randomBytes(8192, 1));
         // A WAL beside the file counts as part of the damage and must be moved along with it,
         // which the comparison of the two contents checks.
         writeFile(path.string() + "-wal", randomBytes(5000, 2));
       }},
      {"a few bytes of text", [](const fs::path& path) { writeFile(path, "not a database\n"); }},
      {"database cut in half",
       [](const fs::path& path) {
         writeRealDatabase(path);
         // The header at the start stays intact, so the damage shows from the missing pages and
         // not from the first bytes.
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
      {"database with a page overwritten",
       [](const fs::path& path) {
         writeRealDatabase(path);
         std::string bytes = readFile(path);
         const std::string junk = randomBytes(4096, 3);
         // Replaces bytes 4096 to 8191, the second page at SQLite's default page size, and leaves
         // the header valid.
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
         // SQLite compares table names without regard to case, so this table already occupies the
         // name prefs, yet it lacks the columns the store works with.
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
    // The entries were collected beforehand because deleting files while walking a directory
    // leaves it unspecified what the iterator still visits.
    for (const fs::path& leftover : leftovers) fs::remove(leftover);
    damage.make(prefsPath());
    // Read before a store opens the file, since the copy set aside must match these exact bytes.
    const std::string original = readFile(prefsPath());
    const std::string originalWal = readFile(prefsPath().string() + "-wal");
    // Some cases open a store or a database to build their file, so messages from that stage are
    // dropped.
    log_.clear();

    {
      SqlitePreferenceStore store(prefsPath());
      ASSERT_TRUE(store.movedAsidePath().has_value());
      const std::string moved = *store.movedAsidePath();
      // Searching backwards from position 0 can only match at the start, so this checks the prefix
      // of the new name.
      EXPECT_EQ(moved.rfind(prefsPath().string() + ".damaged-", 0), 0u) << moved;
      // Written as a boolean so that a failure does not print kilobytes of binary data.
      EXPECT_TRUE(readFile(moved) == original) << "moved file differs from the damaged one";
      if (!originalWal.empty()) {
        EXPECT_TRUE(readFile(moved + "-wal") == originalWal) << "moved WAL differs";
      }

      const auto errors = log_.messages(LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u);
      // The space after the path makes sure the original file is named: the new name begins with
      // the same text but goes on with ".damaged-".
      EXPECT_TRUE(contains(errors[0], prefsPath().string() + " ")) << errors[0];
      EXPECT_TRUE(contains(errors[0], moved)) << errors[0];

      EXPECT_TRUE(store.isPersistent());
      EXPECT_TRUE(store.all().empty());
      // Written to the fresh file and read back by the second store below, which proves that the
      // replacement is usable and lasting.
      store.setInt("TotalCash", 77);
    }

    log_.clear();
    SqlitePreferenceStore reopened(prefsPath());
    // The second launch must find a sound file. Otherwise the save would be set aside again on
    // every start.
    EXPECT_FALSE(reopened.movedAsidePath().has_value());
    EXPECT_EQ(reopened.getInt("TotalCash"), 77);
    EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
  }
}

TEST_F(SqlitePreferenceStoreTest, EachDamagedFileGetsItsOwnName) {
  // Two in the same second must not overwrite each other.
  std::vector<std::string> moved;
  // Each pass overwrites the fresh file that the previous store left behind, so the store meets
  // damage three times in quick succession.
  for (unsigned seed : {10u, 11u, 12u}) {
    writeFile(prefsPath(), randomBytes(3000, seed));
    SqlitePreferenceStore store(prefsPath());
    ASSERT_TRUE(store.movedAsidePath().has_value());
    moved.push_back(*store.movedAsidePath());
  }
  EXPECT_NE(moved[0], moved[1]);
  EXPECT_NE(moved[1], moved[2]);
  EXPECT_NE(moved[0], moved[2]);
  // Regenerated from the seed, which shows that each name still holds its own file and was not
  // replaced by a later one.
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
  // Three rows that parse as SQL but not as preferences: an unknown type number, 4294967296 (2 to
  // the power 32, too big for a 32-bit int), and text stored under the int type.
  sqlite3_exec(db,
               "INSERT INTO prefs VALUES ('unknownType', 9, 1);"
               "INSERT INTO prefs VALUES ('tooBig', 0, 4294967296);"
               "INSERT INTO prefs VALUES ('textAsInt', 0, 'seven');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  SqlitePreferenceStore store(prefsPath());
  EXPECT_FALSE(store.movedAsidePath().has_value());
  EXPECT_EQ(store.getInt("TotalCash"), 500);
  // Skipped rows do not appear in the listing either, so TotalCash is the one entry left.
  EXPECT_EQ(store.all().size(), 1u);
  // Three bad rows give one warning between them, and no error, since the file as a whole is
  // usable.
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
  // Done after the first store has closed, so the values are in the main file whose header is
  // changed here.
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
    // The switch to a fresh file is reported once, and the write just before adds no error of its
    // own.
    EXPECT_EQ(log_.messages(LogLevel::Error).size(), 1u);
  }
  SqlitePreferenceStore reopened(prefsPath());
  EXPECT_EQ(reopened.getInt("TotalCash"), 700);
  EXPECT_EQ(reopened.getString("PlayerName"), "Ace");
  // The old file is kept beside it, as it was (with its companions).
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir_.path())) {
    const std::string name = e.path().filename().string();
    // The companions carry the same ".damaged-" name with a suffix, so they are filtered out to
    // count the main files alone.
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
  // This path leads through a regular file, so creating the directory fails as well as opening the
  // database.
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
  // The same single error as before: once the store works from memory, later writes must not
  // complain again.
  EXPECT_EQ(log_.messages(LogLevel::Error).size(), 1u);
  // The obstacle belongs to someone else, so it must be neither moved aside nor overwritten.
  EXPECT_EQ(readFile(blocker), "in the way");
}

TEST_F(SqlitePreferenceStoreTest, WriteSurvivesTheProcessBeingKilled) {
  const int status = runInChild([&] {
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 4242);
    store.setString("Name", "Ace");
    store.setFloat("r1newcolor0", 0.1f);
    // SIGKILL cannot be caught, so the store's destructor does not run and nothing gets folded
    // into the main file. The return below only gives the lambda its int result.
    raise(SIGKILL);
    return 1;
  });
  // Makes sure the child died by the intended signal; an earlier failure would leave the file in a
  // state this test does not describe.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // Nothing ran at exit, so the writes are still only in the WAL.
  ASSERT_TRUE(fs::exists(prefsPath().string() + "-wal"));

  SqlitePreferenceStore store(prefsPath());
  // These values can only have come from the WAL, which opening the store has to replay.
  EXPECT_EQ(store.getInt("TotalCash"), 4242);
  EXPECT_EQ(store.getString("Name"), "Ace");
  EXPECT_EQ(store.getFloat("r1newcolor0"), 0.1f);
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, FailedWriteIsLoggedAndThePlayGoesOn) {
  // The file size limit stands in for a full disk: past it, write(2) fails.
  // It is set in a child so nothing else in the test run is affected.
  const int status = runInChild([&] {
    // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignoring it
    // makes the write return an error, as a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    SqlitePreferenceStore store(prefsPath());
    // This first write succeeds and creates the WAL whose size is measured next.
    store.setInt("TotalCash", 1);
    // New commits are appended to the WAL, so capping files at its current
    // size makes the next write fail.
    const std::uintmax_t walSize = fs::file_size(prefsPath().string() + "-wal");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // Only the soft limit is lowered. The hard limit stays as it was, which is what allows the
    // process to raise the soft one again later.
    limit.rlim_cur = walSize;
    setrlimit(RLIMIT_FSIZE, &limit);
    log_.clear();
    store.setInt("TotalCash", 2);
    const auto errors = log_.messages(LogLevel::Error);
    // Assertions in a child would not reach the parent's result, so each failed check returns its
    // own number, which becomes the exit code.
    if (errors.size() != 1) return 10;
    if (!contains(errors[0], "\"TotalCash\"")) return 11;
    // The game must go on seeing the new value although the disk still holds the old one.
    if (store.getInt("TotalCash") != 2) return 12;

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    // With room again, writing a different key must carry the failed TotalCash along; the parent
    // checks both after the child has closed its store.
    store.setInt("SelectedCar", 4);
    if (log_.messages(LogLevel::Error).size() != 1) return 13;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "see the numbered checks in the child";

  // The value that failed went in with the first write that worked again.
  SqlitePreferenceStore store(prefsPath());
  EXPECT_EQ(store.getInt("TotalCash"), 2);
  EXPECT_EQ(store.getInt("SelectedCar"), 4);
}

// What the player does once the disk has room again, and what must then be
// on disk at the next launch. The disk is full in the child (a file size cap
// at the WAL's size) for the writes of `whileFull`, then frees up.
TEST_F(SqlitePreferenceStoreTest, ValuesThatFailedWhileTheDiskWasFullAreSavedOnceItHasRoom) {
  struct Case {
    const char* name;
    // Runs while files are capped, so its writes stay in memory and have to be remembered as
    // unsaved.
    std::function<void(SqlitePreferenceStore&)> whileFull;
    std::function<void(SqlitePreferenceStore&)> afterwards;  // disk free again
    std::vector<std::pair<std::string, PrefValue>> expected;
  };
  const Case cases[] = {
      {"another key written",
       [](SqlitePreferenceStore& s) {
         s.setInt("TotalCash", 500);
         s.setString("Name", "Ace");
         s.setFloat("r1newcolor0", 0.25f);
       },
       [](SqlitePreferenceStore& s) { s.setInt("SelectedCar", 3); },
       {{"TotalCash", PrefValue(500)}, {"Name", PrefValue("Ace"s)}, {"r1newcolor0", PrefValue(0.25f)},
        {"SelectedCar", PrefValue(3)}}},
      {"nothing more written before the game closes",
       [](SqlitePreferenceStore& s) { s.setInt("TotalCash", 500); }, [](SqlitePreferenceStore&) {},
       {{"TotalCash", PrefValue(500)}}},
      {"the same key written again, twice while full",
       [](SqlitePreferenceStore& s) {
         s.setInt("TotalCash", 500);
         // Of two values that failed for one key, neither may reappear after the later successful
         // write of 700.
         s.setInt("TotalCash", 600);
       },
       [](SqlitePreferenceStore& s) { s.setInt("TotalCash", 700); }, {{"TotalCash", PrefValue(700)}}},
      {"two keys failed, one of them written again once there is room",
       [](SqlitePreferenceStore& s) {
         s.setInt("TotalCash", 500);
         s.setInt("Avatar", 1);
       },
       [](SqlitePreferenceStore& s) {
         // This newer value must win over the failed 1, while TotalCash, not written again, still
         // has to be saved from memory.
         s.setInt("Avatar", 2);
         s.setInt("Flag", 5);
       },
       {{"TotalCash", PrefValue(500)}, {"Avatar", PrefValue(2)}, {"Flag", PrefValue(5)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the previous case's save; the directory itself is recreated because
    // removing its contents this way removes it too.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    const int status = runInChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      SqlitePreferenceStore store(prefsPath());
      store.setInt("TotalCash", 1);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      const rlim_t unlimited = limit.rlim_cur;
      limit.rlim_cur = fs::file_size(prefsPath().string() + "-wal");
      setrlimit(RLIMIT_FSIZE, &limit);
      c.whileFull(store);
      // One error covers the whole period: the first case has three failing writes and still must
      // log once.
      if (log_.messages(LogLevel::Error).size() != 1) return 10;
      limit.rlim_cur = unlimited;
      setrlimit(RLIMIT_FSIZE, &limit);
      // The store closes when the lambda returns, after the cap is lifted. In the case with
      // nothing more written, that closing is the last chance to save the value.
      c.afterwards(store);
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see the numbered checks in the child";
    SqlitePreferenceStore reopened(prefsPath());
    for (const auto& [key, value] : c.expected) {
      const PrefValue* found = reopened.find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, value) << key;
    }
  }
}

// The in-process switch the console's `pref diskfull` uses: writes fail as
// on a full disk, and what failed is saved once the switch is off again.
TEST_F(SqlitePreferenceStoreTest, SimulatedFullDiskFailsWritesLikeARealOne) {
  {
    SqlitePreferenceStore store(prefsPath());
    store.setInt("TotalCash", 1);
    // The switch is static and not tied to one store, so it has to be turned off again before
    // anything else relies on writing.
    SqlitePreferenceStore::simulateFullDisk(true);
    store.setInt("TotalCash", 500);
    SqlitePreferenceStore::simulateFullDisk(false);
    const auto errors = log_.messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The error has to say that the disk is full and not merely that a write failed.
    EXPECT_TRUE(contains(errors[0], "full")) << errors[0];
    EXPECT_EQ(store.getInt("TotalCash"), 500);
    // Meanwhile on disk: the old value, as after a crash at this moment.
    sqlite3* db = nullptr;
    // A second, read-only connection sees what is committed on disk, independent of the values the
    // store holds in memory.
    sqlite3_open_v2(prefsPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'TotalCash'", -1, &select, nullptr);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 1);
    sqlite3_finalize(select);
    // The extra connection is closed before the next write, so that it cannot get in the way of
    // the store.
    sqlite3_close(db);
    store.setInt("SelectedCar", 2);
    // The recovery is announced as a warning, so the log shows that the earlier error no longer
    // stands.
    ASSERT_EQ(log_.messages(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(contains(log_.messages(LogLevel::Warning)[0], "saved")) << log_.messages(LogLevel::Warning)[0];
  }
  SqlitePreferenceStore reopened(prefsPath());
  EXPECT_EQ(reopened.getInt("TotalCash"), 500);
  EXPECT_EQ(reopened.getInt("SelectedCar"), 2);
}

// A WAL left by a killed game with these values still to be checkpointed
// (the kill leaves them only in the WAL).
void leaveWalOfKilledGame(const fs::path& path, const std::vector<std::pair<std::string, PrefValue>>& values) {
  const int status = runInChild([&] {
    SqlitePreferenceStore store(path);
    for (const auto& [key, value] : values) store.write(key, value);
    raise(SIGKILL);
    return 1;
  });
  // Thrown because an ASSERT would merely leave this helper and let the calling test go on with a
  // WAL that may be incomplete.
  if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) throw std::runtime_error("the writer was not killed");
}

TEST_F(SqlitePreferenceStoreTest, WalThatIsNotTheSavesOwnIsKeptAsideAndTheSaveItselfRead) {
  struct Foreign {
    const char* name;
    // Leaves a WAL at `wal` that does not belong to the save at `save`.
    std::function<void(const fs::path& save, const fs::path& other, const fs::path& wal)> make;
    bool valuesOfTheWalWouldShow;  // what replaying it would have done
  };
  const auto copyWal = [](const fs::path& from, const fs::path& to) {
    fs::copy_file(from.string() + "-wal", to, fs::copy_options::overwrite_existing);
  };
  const Foreign foreigns[] = {
      {"a WAL of another prefs file",
       [&](const fs::path&, const fs::path& other, const fs::path& wal) {
         // Both keys exist in the real save with other values, so replaying this WAL would visibly
         // overwrite them.
         leaveWalOfKilledGame(other, {{"TotalCash", PrefValue(987654)}, {"Name", PrefValue("Hacked"s)}});
         copyWal(other, wal);
       },
       true},
      {"a WAL of a database that is no save",
       [&](const fs::path&, const fs::path& other, const fs::path& wal) {
         sqlite3* db = nullptr;
         sqlite3_open(other.c_str(), &db);
         // Automatic checkpoints are turned off so that the pages stay in the WAL and there is
         // something to copy.
         sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes (t TEXT);"
                      "INSERT INTO notes VALUES ('hello');",
                      nullptr, nullptr, nullptr);
         // Copied while the connection is open, because closing the last connection folds the WAL
         // into the database and deletes it.
         copyWal(other, wal);
         sqlite3_close(db);
       },
       false},
      {"a later session's WAL beside a restored backup of the save",
       [&](const fs::path& save, const fs::path& other, const fs::path& wal) {
         // The backup, a session played to its end, then one killed. (A WAL
         // of the session right after the backup continues it exactly and
         // is rightly replayed.)
         fs::copy_file(save, other);
         // The temporary store is destroyed at the end of this statement, which makes it a
         // complete session that ends in a clean close.
         SqlitePreferenceStore(save).setInt("TotalCash", 3);
         leaveWalOfKilledGame(save, {{"TotalCash", PrefValue(5)}, {"Flag", PrefValue(9)}});
         // Puts the older save back under the WAL of the killed session, so the two files are two
         // sessions apart.
         fs::copy_file(other, save, fs::copy_options::overwrite_existing);
         // The -shm file is an index of the WAL shared between connections; SQLite builds it again
         // from the WAL when it is missing.
         fs::remove(save.string() + "-shm");
         (void)wal;
       },
       true},
  };

  for (const Foreign& foreign : foreigns) {
    SCOPED_TRACE(foreign.name);
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    const fs::path other = dir_.path() / "other" / "prefs.sqlite3";
    // The other database gets its own subdirectory, so its files do not mix with those of the save
    // under test.
    fs::create_directories(other.parent_path());
    {
      SqlitePreferenceStore store(prefsPath());
      store.setInt("TotalCash", 1200);
      store.setString("Name", "Ace");
      store.setInt("LevelComplete", 7);
    }
    const fs::path wal = prefsPath().string() + "-wal";
    foreign.make(prefsPath(), other, wal);
    // A WAL begins with a 32-byte header, so a larger file holds at least some page content that
    // could be replayed.
    ASSERT_GT(fs::file_size(wal), 32u);
    const std::string original = readFile(prefsPath());
    const std::string originalWal = readFile(wal);
    if (foreign.valuesOfTheWalWouldShow) {
      // The fault this guards against: SQLite itself replays such a WAL.
      const fs::path probe = dir_.path() / "probe.sqlite3";
      fs::copy_file(prefsPath(), probe);
      fs::copy_file(wal, probe.string() + "-wal");
      sqlite3* db = nullptr;
      sqlite3_open(probe.c_str(), &db);
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'TotalCash'", -1, &select, nullptr);
      ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
      // Anything but 1200 proves that plain SQLite takes the foreign values, so the checks below
      // cannot pass merely because the WAL was harmless.
      EXPECT_NE(sqlite3_column_int(select, 0), 1200);
      sqlite3_finalize(select);
      sqlite3_close(db);
      // The probe is removed so that it does not stay in the directory. SQLite may have deleted
      // the companions already, and removing a missing file is no error.
      fs::remove(probe);
      fs::remove(probe.string() + "-wal");
      fs::remove(probe.string() + "-shm");
    }
    log_.clear();
    {
      SqlitePreferenceStore store(prefsPath());
      EXPECT_TRUE(store.isPersistent());
      EXPECT_EQ(store.getInt("TotalCash"), 1200);
      EXPECT_EQ(store.getString("Name"), "Ace");
      EXPECT_EQ(store.getInt("LevelComplete"), 7);
      // Flag exists only in the third case's WAL, so a 0 here shows that nothing from it got in.
      EXPECT_EQ(store.getInt("Flag"), 0);
      ASSERT_TRUE(store.movedAsidePath().has_value());
      const std::string moved = *store.movedAsidePath();
      EXPECT_TRUE(readFile(moved) == original) << "the save was not kept as it was";
      EXPECT_TRUE(readFile(moved + "-wal") == originalWal) << "the WAL was not kept as it was";
      const auto errors = log_.messages(LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(contains(errors[0], "does not belong")) << errors[0];
      EXPECT_TRUE(contains(errors[0], moved)) << errors[0];
      // The save holds TotalCash, Name and LevelComplete. The WALs of prefs files here carry two
      // values, so the 3 refers to the save.
      EXPECT_TRUE(contains(errors[0], "3 of its values")) << errors[0];
      // Written after the rescue and read by the next store, which must also accept the new file
      // and its WAL as belonging together.
      store.setInt("Avatar", 4);
    }
    log_.clear();
    SqlitePreferenceStore reopened(prefsPath());
    EXPECT_FALSE(reopened.movedAsidePath().has_value());
    EXPECT_EQ(reopened.getInt("TotalCash"), 1200);
    EXPECT_EQ(reopened.getInt("Avatar"), 4);
    EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
  }
}

TEST_F(SqlitePreferenceStoreTest, TheSavesOwnWalIsReplayedAcrossKillsAndLongSessions) {
  // Kill after kill, each session longer than the one before, one past the
  // point where the WAL is folded into the file during play.
  int expected = 0;
  // SQLite's default is to checkpoint once the WAL passes 1000 pages, and 3000 separate writes go
  // beyond that.
  for (const int writes : {1, 10, 3000}) {
    SCOPED_TRACE(writes);
    std::vector<std::pair<std::string, PrefValue>> values;
    // Values keep rising across sessions while the keys repeat every 50. After the first session's
    // 1, the second writes 2 to 11, ending with key9 = 11.
    for (int i = 0; i < writes; ++i) values.emplace_back("key" + std::to_string(i % 50), PrefValue(expected + i + 1));
    leaveWalOfKilledGame(prefsPath(), values);
    expected += writes;
    log_.clear();
    SqlitePreferenceStore store(prefsPath());
    EXPECT_FALSE(store.movedAsidePath().has_value());
    EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
    // The last write of a session holds the running total, under key (writes - 1) % 50. An older
    // value there would mean that the end of the WAL was lost.
    EXPECT_EQ(store.getInt("key" + std::to_string((writes - 1) % 50)), expected);
  }
}

// Sessions that write without pause (several checkpoints each), killed at
// random moments, checkpoints included: every value the writer had seen
// committed is there at the next open, and the save is never taken for one
// with a foreign WAL.
TEST_F(SqlitePreferenceStoreTest, KillsAtAnyMomentOfLongSessionsLoseNothingConfirmed) {
  std::mt19937 rng(25);
  std::int32_t confirmedSoFar = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    // The child reports committed values through this pipe, whose contents stay readable after the
    // child has been killed.
    ASSERT_EQ(pipe(fds), 0);
    // Forked directly and not through runInChild, which would wait for the child to end by itself
    // while this writer has to be stopped from outside.
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      SqlitePreferenceStore store(prefsPath());
      // Continues from the stored counter, so values keep rising from round to round and an older
      // one is recognisable by its size.
      for (std::int32_t next = store.getInt("counter") + 1;; ++next) {
        store.setInt("counter", next);
        // Written after the counter and before the confirmation, so a confirmed number stands for
        // two committed writes.
        store.setInt("key" + std::to_string(next % 40), next);
        // Confirmed: the value is committed.
        if (write(fds[1], &next, sizeof next) != static_cast<ssize_t>(sizeof next)) _exit(3);
      }
    }
    // The parent must close its own writing end. Otherwise the read loop would wait forever
    // instead of seeing the end of the data.
    close(fds[1]);
    // Between 2 and 60 ms, so kills land at different points: sometimes before the first
    // confirmation, sometimes deep into a session. The seed fixes the delays, not what the child
    // has reached by then.
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(2000, 60000)(rng)));
    ::kill(pid, SIGKILL);
    // Starts from the last known number, because a writer killed early may have confirmed nothing
    // in this round.
    std::int32_t confirmed = confirmedSoFar;
    // Reads to the end of the pipe. The values rise, so the last one is the newest that the child
    // confirmed.
    for (std::int32_t v = 0; read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v);) confirmed = v;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

    log_.clear();
    SqlitePreferenceStore store(prefsPath());
    EXPECT_FALSE(store.movedAsidePath().has_value());
    EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
    // At least, not exactly: the writer may have been killed after a commit but before it could
    // report it.
    EXPECT_GE(store.getInt("counter"), confirmed);
    EXPECT_GE(store.getInt("key" + std::to_string(confirmed % 40)), confirmed);
    confirmedSoFar = confirmed;
  }
  // Guards the test itself: with few writes in all, no checkpoint would have been interrupted and
  // the rounds above would prove little.
  EXPECT_GT(confirmedSoFar, 2000) << "the sessions were too short to reach a checkpoint";
}

TEST_F(SqlitePreferenceStoreTest, SaveOfAnEarlierVersionKeepsItsCrashWal) {
  // A save written before saves were tied to their WAL, left by a crash:
  // its WAL cannot be told from a foreign one, and is replayed as it always was.
  sqlite3* db = nullptr;
  sqlite3_open(prefsPath().c_str(), &db);
  // The truncating checkpoint puts 10 into the main file, and with automatic checkpoints off the
  // later 20 stays in the WAL. The two values tell whether the WAL was used.
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
               "INSERT INTO prefs VALUES ('TotalCash', 0, 10); PRAGMA wal_checkpoint(TRUNCATE);"
               "INSERT OR REPLACE INTO prefs VALUES ('TotalCash', 0, 20);",
               nullptr, nullptr, nullptr);
  const fs::path crashed = dir_.path() / "crashed";
  fs::create_directories(crashed);
  // Both files are copied while the connection is open, which is how a crash would leave them;
  // closing first would fold the WAL into the file.
  fs::copy_file(prefsPath(), crashed / "prefs.sqlite3");
  fs::copy_file(prefsPath().string() + "-wal", crashed / "prefs.sqlite3-wal");
  sqlite3_close(db);
  SqlitePreferenceStore store(crashed / "prefs.sqlite3");
  EXPECT_FALSE(store.movedAsidePath().has_value());
  // A 10 here would mean that the WAL had been dropped and the player's last session lost.
  EXPECT_EQ(store.getInt("TotalCash"), 20);
  EXPECT_TRUE(log_.messages(LogLevel::Error).empty());
}

TEST_F(SqlitePreferenceStoreTest, OnlyTheNewestDamagedCopiesAreKept) {
  const std::string base = prefsPath().string() + ".damaged-";
  // Copies from earlier launches, oldest first, some with their companions;
  // a name that only looks alike, and another game file, stay whatever happens.
  const std::vector<std::string> earlier = {"20240101-000000", "20240101-000000-2", "20240101-000000-10",
                                            "20250601-120000"};
  for (const std::string& stamp : earlier) {
    writeFile(base + stamp, "old " + stamp);
    writeFile(base + stamp + "-wal", "wal " + stamp);
  }
  // Shares the prefix but has no time stamp, so the clean-up must not take it for one of its
  // copies.
  writeFile(base + "notes.txt", "mine");
  writeFile(dir_.path() / "analytics.jsonl", "{}\n");
  // Damages the current save, so that opening it adds a new copy and makes the older ones due for
  // removal.
  writeFile(prefsPath(), randomBytes(3000, 5));
  SqlitePreferenceStore store(prefsPath());
  ASSERT_TRUE(store.movedAsidePath().has_value());

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  const std::string file = prefsPath().filename().string();
  const std::string moved = fs::path(*store.movedAsidePath()).filename().string();
  // Three copies remain: the one just made and the two newest earlier ones, with their WALs. The
  // plain 20240101-000000 copy and its -2 are gone together with theirs.
  std::vector<std::string> expected = {"analytics.jsonl", file, file + ".damaged-20240101-000000-10",
                                       file + ".damaged-20240101-000000-10-wal", file + ".damaged-20250601-120000",
                                       file + ".damaged-20250601-120000-wal", file + ".damaged-notes.txt", moved};
  // The store is still open, so the live file may have companions of its own. They are expected
  // only if present.
  for (const char* companion : {"-wal", "-shm"}) {
    if (fs::exists(prefsPath().string() + companion)) expected.push_back(file + companion);
  }
  // Directory order is unspecified and the moved file's name depends on the time, so both lists
  // are sorted before they are compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace sky
