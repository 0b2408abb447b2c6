#pragma once
// The saved state on disk: one SQLite file in the user's data directory,
// read fully into memory at open so a read is a hash lookup, and written
// through on every write. Opening never fails: a damaged file is moved aside
// and replaced by a fresh one holding what could still be read from it, and if no file can be opened at all the store
// keeps its values in memory for the session. Used from the game thread only.
//
// A WAL beside the file is replayed only when it is the file's own. Each WAL
// this store starts opens with a commit of the file's first page that names
// the file's token (header field "user_version") as its parent ("application
// id") and sets a new token; a WAL whose first commit does not continue the
// file's token (another database's, another save's, or a later session's
// beside a restored backup) is kept aside with the file, as for a damaged
// one. The store checkpoints the WAL itself (every kCheckpointPages pages) so
// that every WAL it writes starts that way. A file written before tokens
// (token 0) keeps its WAL as before.
//
// Tunables (in the source): kCheckpointPages 1000 pages of WAL between
// checkpoints; kKeptDamagedCopies 3 ".damaged-" copies kept beside the file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sky {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the file (and its parent directories). Errors are
  // logged, never thrown.
  explicit SqlitePreferenceStore(std::filesystem::path path);
  ~SqlitePreferenceStore() override;

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const PrefValue* find(std::string_view key) override;
  // Committed to the file before it returns. If the file cannot take it
  // (disk full, say) the error is logged and the value is still kept for
  // the rest of the session.
  void write(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> all() override;

  const std::filesystem::path& path() const { return path_; }
  // Where the file found at open went when it was damaged (the store has
  // already said so in the log). Empty when nothing moved.
  const std::optional<std::string>& movedAsidePath() const { return movedAsidePath_; }
  // False when no file could be opened: values then last only until exit.
  bool isPersistent() const { return db_ != nullptr; }

  // For QA (the console's `pref diskfull`): while on, every commit of every
  // store fails as it does on a full disk, without touching the file.
  static void simulateFullDisk(bool on);

 private:
  struct OpenAttempt;

  void open();
  // The WAL beside the file would be replayed into it but is not its own:
  // both move aside and the file's own values carry over. False when they
  // could not be moved (the message is logged, values play on in memory).
  bool setAsideForeignWal();
  // Folds the WAL into the file and starts the next one with the token commit.
  void startWalGeneration();
  // Writes the values that failed earlier, in one transaction.
  bool saveUnsaved();
  // The token commit (see the top); SQLite's result code.
  int writeToken();
  int stepUpsert(std::string_view key, const PrefValue& value);
  // Read-only: loads the values and closes again, for a file that can be
  // read but not written (a read-only data directory).
  OpenAttempt tryOpen(bool readOnly = false);
  // For a file that opens only read-only by its own header: moves it aside
  // and writes its values (already loaded) into a fresh file. False when it
  // could not be moved, and nothing changed.
  bool rewriteReadOnlyFile(const std::string& why);
  bool moveAside(std::string& movedTo, std::string& error);
  // Removes the oldest ".damaged-" copies (and their companions) beyond the newest few.
  void pruneDamagedCopies();
  // Writes every value into memory and, in one transaction, the open file
  // if there is one.
  void persistAll(const std::vector<std::pair<std::string, PrefValue>>& values);
  // Keeps what can still be read from a damaged file (see persistAll) and
  // says how much that was, for the message.
  std::string keepReadable(const std::string& damagedFile);
  void close(bool checkpoint);
  void persist(std::string_view key, const PrefValue& value);

  std::filesystem::path path_;
  std::optional<std::string> movedAsidePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  // A failing disk fails every write: the first failure is reported, the
  // rest are counted until a write succeeds again. What failed is kept here
  // (the latest value per key) and written at the first commit that works.
  bool writeFailing_ = false;
  std::size_t failedWrites_ = 0;
  std::map<std::string, PrefValue, std::less<>> unsaved_;
  // WAL pages after the last commit (SQLite's WAL hook), for the checkpoint.
  int walPages_ = 0;
  bool tokenPending_ = false;
  MemoryPreferenceStore cache_;
};

}  // namespace sky
