#pragma once
// The records in the save file itself, in a table of their own beside the
// preferences ("run_records"), on a connection of their own. Like the
// preferences: WAL journal, one autocommit statement per write, committed
// before keep() returns, so a kill loses no confirmed best and never tears
// a best from its ghost. Read fully at open. A file that cannot be opened
// leaves the records in memory for the session (logged); a row that does
// not read back is skipped with a message and the rest still load.
#include <filesystem>

#include "platform/record/MemoryRecordStore.h"
#include "platform/record/RecordStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sky {

class SqliteRecordStore final : public RecordStore {
 public:
  explicit SqliteRecordStore(std::filesystem::path path);
  ~SqliteRecordStore() override;
  SqliteRecordStore(const SqliteRecordStore&) = delete;
  SqliteRecordStore& operator=(const SqliteRecordStore&) = delete;

  std::optional<BestTime> best(int mode, int level) override { return cache_.best(mode, level); }
  std::vector<BestTime> bests() override { return cache_.bests(); }
  std::vector<std::uint8_t> ghost(int mode, int level) override { return cache_.ghost(mode, level); }
  bool keep(const BestTime& best, const std::vector<std::uint8_t>& ghost) override;
  void dropGhost(int mode, int level) override;

  bool isPersistent() const { return db_ != nullptr; }
  // Takes in the records that can still be read from a damaged save file
  // the preferences moved aside (rows up to the first unreadable page);
  // how many came back.
  int salvageFrom(const std::filesystem::path& damagedFile);

 private:
  void open();
  void load();
  // Reads the rows of an open `select` into the cache; the count skipped.
  int readRows(sqlite3_stmt* select, int& kept);
  void close();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  MemoryRecordStore cache_;
};

}  // namespace sky
