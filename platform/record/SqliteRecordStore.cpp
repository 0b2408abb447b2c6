/*
 * Keeps the records in memory and mirrors changes to a SQLite table. The constructor opens the
 * database and fills cache_ from it; from then on lookups are answered by cache_, while keep() and
 * dropGhost() change cache_ first and the file second. When the file cannot be used, db_ and
 * upsert_ are null and the cache carries on alone.
 */
#include "platform/record/SqliteRecordStore.h"

#include <sqlite3.h>

#include <string>

#include "platform/core/Log.h"

namespace sky {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS run_records (mode INTEGER NOT NULL, level INTEGER NOT NULL, ms INTEGER NOT NULL, "
    "respawns INTEGER NOT NULL, car INTEGER NOT NULL, medal INTEGER NOT NULL, ghost BLOB, "
    "PRIMARY KEY (mode, level)) WITHOUT ROWID";
// The primary key on (mode, level) makes this replace the whole row, so a null ghost also removes
// the earlier one.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO run_records (mode, level, ms, respawns, car, medal, ghost) VALUES (?1, ?2, ?3, ?4, ?5, "
    "?6, ?7)";
// readRows() relies on this column order: 0 to 5 are the integers, 6 is the ghost.
constexpr const char* kSelect = "SELECT mode, level, ms, respawns, car, medal, ghost FROM run_records";
constexpr const char* kDropGhost = "UPDATE run_records SET ghost = NULL WHERE mode = ?1 AND level = ?2";
constexpr int kBusyTimeoutMs = 500;

std::string sqliteError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

SqliteRecordStore::SqliteRecordStore(std::filesystem::path path) : path_(std::move(path)) {
  open();
  if (db_) load();
}

SqliteRecordStore::~SqliteRecordStore() { close(); }

// The statement goes first, because sqlite3_close() refuses to close a connection that still has
// one. Both calls accept null, so closing twice or after a failed open does no harm.
void SqliteRecordStore::close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

// Each failure ends in close(), so afterwards db_ and upsert_ are either both set or both null.
// SQLITE_OPEN_NOMUTEX leaves out the connection's own lock: only one thread may use it at a time.
void SqliteRecordStore::open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    logError("records: could not open " + path_.string() + " (" + sqliteError(db_) +
             "); best times last for this session only");
    close();
    return;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Under WAL, NORMAL does not sync at each commit: a killed process loses no committed best, but
  // a power cut may lose the latest ones.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreate}) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      logError("records: could not prepare " + path_.string() + " (" + sqliteError(db_) +
               "); best times last for this session only");
      close();
      return;
    }
  }
  if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
    logError("records: " + sqliteError(db_) + "; best times last for this session only");
    close();
  }
}

void SqliteRecordStore::load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, kSelect, -1, &select, nullptr) != SQLITE_OK) {
    logError("records: could not read the best times (" + sqliteError(db_) + ")");
    return;
  }
  int kept = 0;
  const int skipped = readRows(select, kept);
  if (skipped > 0)
    logError("records: " + std::to_string(skipped) + " damaged best time(s) in " + path_.string() +
             " were skipped; the others are kept");
  sqlite3_finalize(select);
}

int SqliteRecordStore::readRows(sqlite3_stmt* select, int& kept) {
  int skipped = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    bool ok = true;
    // SQLite does not enforce the declared column types, so the stored type is checked before a
    // value is used.
    for (int c = 0; c < 6; ++c) ok = ok && sqlite3_column_type(select, c) == SQLITE_INTEGER;
    const int ghostType = sqlite3_column_type(select, 6);
    ok = ok && (ghostType == SQLITE_BLOB || ghostType == SQLITE_NULL);
    BestTime b;
    if (ok) {
      // The range is checked on the 64-bit value, before the cast: a level of 4294967301 would
      // otherwise wrap to 5 and look valid.
      auto col = [&](int c, long long lo, long long hi) {
        const long long v = sqlite3_column_int64(select, c);
        if (v < lo || v > hi) ok = false;
        return static_cast<int>(v);
      };
      b.mode = col(0, 0, 100);
      b.level = col(1, 0, 1000);
      b.ms = col(2, 1, 1 << 30);
      b.respawns = col(3, 0, 1 << 20);
      b.car = col(4, 0, 100);
      b.medal = col(5, 0, 100);
    }
    if (!ok) {
      ++skipped;
      continue;
    }
    std::vector<std::uint8_t> ghost;
    // For a blob of length zero SQLite gives a null pointer and 0 bytes, which leaves the ghost
    // empty, as for NULL.
    if (ghostType == SQLITE_BLOB) {
      const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 6));
      ghost.assign(p, p + sqlite3_column_bytes(select, 6));
    }
    cache_.keep(b, ghost);
    ++kept;
  }
  // The text comes from rc and not from db_, since select may belong to the connection
  // salvageFrom() opened.
  if (rc != SQLITE_DONE)
    logError(std::string("records: reading the best times stopped early (") + sqlite3_errstr(rc) + "); kept what was read");
  return skipped;
}

int SqliteRecordStore::salvageFrom(const std::filesystem::path& damagedFile) {
  sqlite3* old = nullptr;
  int kept = 0;
  // Read-only and immutable: the damaged file stays as it was found.
  const std::string uri = "file:" + damagedFile.string() + "?immutable=1";
  // The characters ?, # and % have a meaning of their own in a URI, so a path containing one is
  // not opened and the result is 0.
  if (damagedFile.string().find_first_of("?#%") == std::string::npos &&
      sqlite3_open_v2(uri.c_str(), &old, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
          SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(old, kSelect, -1, &select, nullptr) == SQLITE_OK) {
      // readRows() fills only the cache. Comparing with this copy finds the bests it added or
      // changed, and just those are written to the file: a level that held 30000 ms and now holds
      // 28000 is written, an equal one is not.
      MemoryRecordStore before = cache_;
      readRows(select, kept);
      // Into the fresh file too.
      for (const BestTime& b : cache_.bests())
        if (before.best(b.mode, b.level) != b) keep(b, cache_.ghost(b.mode, b.level));
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(old);
  if (kept > 0) logError("records: " + std::to_string(kept) + " best time(s) read back from the damaged save");
  return kept;
}

// The cache is updated before the file is tried, so the best counts for this session even when the
// result is false.
bool SqliteRecordStore::keep(const BestTime& b, const std::vector<std::uint8_t>& ghost) {
  cache_.keep(b, ghost);
  if (!upsert_) return false;
  sqlite3_reset(upsert_);
  const int values[] = {b.mode, b.level, b.ms, b.respawns, b.car, b.medal};
  for (int i = 0; i < 6; ++i) sqlite3_bind_int(upsert_, i + 1, values[i]);
  // An empty ghost is stored as NULL, which readRows() turns back into an empty vector.
  // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
  if (ghost.empty()) sqlite3_bind_null(upsert_, 7);
  else sqlite3_bind_blob(upsert_, 7, ghost.data(), static_cast<int>(ghost.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(upsert_);
  // Resetting at once ends the statement, so it holds no lock between writes; clearing the
  // bindings frees the copied ghost.
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    // Levels count from 0, so level 0 is logged as level 1.
    logError("records: could not keep the best time of mode " + std::to_string(b.mode) + " level " +
             std::to_string(b.level + 1) + " (" + sqliteError(db_) + "); kept for this session");
    return false;
  }
  return true;
}

// When no row matches, the update changes nothing and still ends in SQLITE_DONE, so nothing is
// logged.
void SqliteRecordStore::dropGhost(int mode, int level) {
  cache_.dropGhost(mode, level);
  if (!db_) return;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, kDropGhost, -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(st, 1, mode);
    sqlite3_bind_int(st, 2, level);
    if (sqlite3_step(st) != SQLITE_DONE) logError("records: could not drop a ghost (" + sqliteError(db_) + ")");
  }
  sqlite3_finalize(st);
}

}  // namespace sky
