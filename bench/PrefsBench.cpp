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
#include <system_error>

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

// The same file as above, made by the store so the table is the same, then
// written through a bare connection with the store's pragmas.
void BM_RawSqliteInsert(benchmark::State& state) {
  BenchDir dir;
  {
    sky::SqlitePreferenceStore store(dir.prefsPath());
    fillLikeTheGame(store);
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dir.prefsPath().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
          SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                     SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
  const std::string key = "TotalCash";
  std::int32_t cash = 0;
  for (auto _ : state) {
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert, 2, 0);
    sqlite3_bind_int(insert, 3, ++cash);
    if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteInsert);

}  // namespace
