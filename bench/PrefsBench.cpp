// The saved state's two costs the game feels: a read, which happens every
// frame for several keys, and a write, which must be on disk before it
// returns. Writes are measured against raw SQLite doing the same statement
// on the same table with the same pragmas, so the figure shows our overhead
// rather than the disk's speed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "SideBySide.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "skystunt-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  fs::path prefsPath() const { return path_ / "prefs.sqlite3"; }

 private:
  fs::path path_;
};

// Roughly the game's saved state after some play: every car's customization
// keys, so the cache and the b-tree are the size they are in the field.
void fillLikeTheGame(sky::PreferenceStore& store) {
  const char* tags[] = {"Spoiler", "Wheel", "Exhast", "Nplate", "Camo", "VenyleColorFul", "Shadow", "Window"};
  for (int car = 1; car <= 10; ++car) {
    for (const char* tag : tags) {
      for (int item = 0; item < 10; ++item) {
        store.setInt("Purchasedcar" + std::to_string(car) + tag + std::to_string(item), item % 2);
      }
      store.setInt(std::string("selected") + tag + "Car" + std::to_string(car), car);
    }
  }
  store.setInt("TotalCash", 0);
  store.setString("Name", "Player");
}

void BM_PrefCachedRead(benchmark::State& state) {
  BenchDir dir;
  sky::SqlitePreferenceStore store(dir.prefsPath());
  fillLikeTheGame(store);
  sky::PreferenceStore& prefs = store;  // as the game holds it
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs.getInt("selectedWheelCar7"));
  }
}
BENCHMARK(BM_PrefCachedRead);

void BM_PrefCommittedWrite(benchmark::State& state) {
  BenchDir dir;
  sky::SqlitePreferenceStore store(dir.prefsPath());
  fillLikeTheGame(store);
  sky::PreferenceStore& prefs = store;
  std::int32_t cash = 0;
  for (auto _ : state) {
    prefs.setInt("TotalCash", ++cash);
  }
}
BENCHMARK(BM_PrefCommittedWrite);

// The same file as the store's, made by the store so the table is the same,
// then written through a bare connection with the store's pragmas.
class RawWriter {
 public:
  explicit RawWriter(const fs::path& path) {
    {
      sky::SqlitePreferenceStore store(path);
      fillLikeTheGame(store);
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return;
    }
    sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                       SQLITE_PREPARE_PERSISTENT, &insert_, nullptr);
  }
  ~RawWriter() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  RawWriter(const RawWriter&) = delete;
  RawWriter& operator=(const RawWriter&) = delete;
  const std::string& error() const { return error_; }

  void write(std::int32_t cash) {
    sqlite3_bind_text(insert_, 1, kKey.data(), static_cast<int>(kKey.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert_, 2, 0);
    sqlite3_bind_int(insert_, 3, cash);
    if (sqlite3_step(insert_) != SQLITE_DONE && error_.empty()) error_ = sqlite3_errmsg(db_);
    sqlite3_reset(insert_);
  }

 private:
  static constexpr std::string_view kKey = "TotalCash";
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  std::string error_;
};

void BM_RawSqliteInsert(benchmark::State& state) {
  BenchDir dir;
  RawWriter raw(dir.prefsPath());
  std::int32_t cash = 0;
  for (auto _ : state) raw.write(++cash);
  if (!raw.error().empty()) state.SkipWithError(raw.error().c_str());
}
BENCHMARK(BM_RawSqliteInsert);

// The goal's ratio: store writes and raw writes in alternating blocks, each
// to its own file in its own folder.
const bench::Goal& kPrefWriteGoal = bench::declareGoal(
    {"committed preference write vs raw SQLite", "BM_PrefWriteSideBySide", 1.2, bench::Unit::Ratio, false});
void BM_PrefWriteSideBySide(benchmark::State& state) {
  BenchDir storeDir, rawDir;
  sky::SqlitePreferenceStore store(storeDir.prefsPath());
  fillLikeTheGame(store);
  sky::PreferenceStore& prefs = store;
  RawWriter raw(rawDir.prefsPath());
  std::int32_t cash = 0, rawCash = 0;
  bench::sideBySide(state, kPrefWriteGoal, 50, [&] { prefs.setInt("TotalCash", ++cash); },
                    [&] { raw.write(++rawCash); });
  if (!raw.error().empty()) state.SkipWithError(raw.error().c_str());
}
BENCHMARK(BM_PrefWriteSideBySide);

}  // namespace
