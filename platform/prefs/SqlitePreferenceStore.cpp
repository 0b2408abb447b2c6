#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include <unistd.h>

#include "platform/core/Log.h"

namespace sky {
namespace {

// WITHOUT ROWID keeps the rows in the primary-key b-tree itself, so a write
// touches one b-tree instead of a table and its key index.
//
// `value` has no declared type on purpose: with REAL affinity SQLite stores
// whole-number floats as integers, and -0.0f would come back as +0.0f.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Durability. Each write is its own autocommit transaction in WAL mode. By
// the time sqlite3_step returns, the commit frame has been handed to the
// kernel with write(2), so it sits in the page cache: a crash or kill of this
// process, SIGKILL included, cannot lose it, and the next open replays the
// WAL. synchronous=NORMAL only skips the fsync of each commit; what that gives
// up is the last few writes before a power cut or kernel crash, and the file
// stays consistent even then. FULL would fsync on every write, which costs
// milliseconds on phone flash while the garage writes dozens of keys in one
// frame.
constexpr const char* kPragmas[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};

// Another copy of the game holding the write lock should delay a write, not
// make it fail; half a second is as long as a frame hitch may last.
constexpr int kBusyTimeoutMs = 500;

// A prefs file is a few kilobytes; one up to this size that makes SQLite
// run out of memory while it is checked is taken to be damaged.
constexpr std::uintmax_t kSmallFileBytes = 16u << 20;

// WAL pages written between the store's own checkpoints (SQLite's own
// automatic checkpoint is off so that every WAL starts with the token commit).
constexpr int kCheckpointPages = 1000;

// ".damaged-" copies kept beside the save: the newest, each with its companions.
constexpr std::size_t kKeptDamagedCopies = 3;

// Where the token chain lives in the database header (both big-endian).
constexpr std::size_t kTokenOffset = 60;   // "user_version": this file's token
constexpr std::size_t kParentOffset = 68;  // "application id": the token it continued

bool g_fullDisk = false;

constexpr const char* kInMemoryNote = "keeping preferences in memory for this session; changes will not be saved";

bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string inQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

std::string localTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// "file:" URI of `path` with immutable=1; '%', '?' and '#' are escaped so
// no part of the path reads as a URI parameter.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// The current row of kSelectAll into `into`, when it holds a value this
// game writes; false (and the row's key) otherwise.
bool loadRow(sqlite3_stmt* select, MemoryPreferenceStore& into, std::string_view& key) {
  // Types first: reading a column may convert it, after which its type is
  // no longer reported.
  const bool keyIsText = sqlite3_column_type(select, 0) == SQLITE_TEXT;
  const bool typeIsInt = sqlite3_column_type(select, 1) == SQLITE_INTEGER;
  const int valueType = sqlite3_column_type(select, 2);
  const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select, 0));
  key = std::string_view(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
  const std::int64_t type = sqlite3_column_int64(select, 1);
  if (!keyIsText || !typeIsInt) return false;
  if (type == static_cast<int>(PrefType::Int) && valueType == SQLITE_INTEGER) {
    const std::int64_t v = sqlite3_column_int64(select, 2);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    into.write(key, PrefValue(static_cast<std::int32_t>(v)));
  } else if (type == static_cast<int>(PrefType::Float) && valueType == SQLITE_FLOAT) {
    into.write(key, PrefValue(static_cast<float>(sqlite3_column_double(select, 2))));
  } else if (type == static_cast<int>(PrefType::Float) && valueType == SQLITE_NULL) {
    // SQLite stores a bound NaN as NULL.
    into.write(key, PrefValue(std::numeric_limits<float>::quiet_NaN()));
  } else if (type == static_cast<int>(PrefType::String) && valueType == SQLITE_TEXT) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select, 2));
    into.write(key, PrefValue(std::string(text != nullptr ? text : "", size)));
  } else {
    return false;
  }
  return true;
}

// What can still be read from a damaged file: its rows in key order up to
// the first that cannot be read (a corrupt or missing page ends the scan).
// The file is opened immutable and read-only, so it stays as it was found.
std::vector<std::pair<std::string, PrefValue>> salvage(const std::string& path) {
  MemoryPreferenceStore found;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                      nullptr) == SQLITE_OK) {
    // A file shorter than its header says is refused outright unless the
    // schema is writable; on this read-only connection that only makes
    // SQLite read the pages that are there.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr) == SQLITE_OK) {
      std::string_view key;
      while (sqlite3_step(select) == SQLITE_ROW) loadRow(select, found, key);
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return found.all();
}

// The file and the folder it is in can both be written by this process.
bool writableInPlace(const std::filesystem::path& path) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  return ::access(path.c_str(), W_OK) == 0 && ::access(dir.c_str(), W_OK) == 0;
}

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}
std::uint32_t littleEndian32(const unsigned char* p) {
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
}

// SQLite's WAL checksum over `size` bytes (a multiple of 8), continuing s0, s1.
void walChecksum(bool bigEndian, const unsigned char* data, std::size_t size, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint32_t x0 = bigEndian ? bigEndian32(data + i) : littleEndian32(data + i);
    const std::uint32_t x1 = bigEndian ? bigEndian32(data + i + 4) : littleEndian32(data + i + 4);
    s0 += x0 + s1;
    s1 += x1 + s0;
  }
}

// The token in the header of the database file, or nullopt when the file has
// no database header to read (missing, short, not a database: those are for
// SQLite and the damage checks to judge).
std::optional<std::uint32_t> fileToken(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 100> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(header.data()), 16) != std::string_view("SQLite format 3\0", 16))
    return std::nullopt;
  return bigEndian32(header.data() + kTokenOffset);
}

// Whether SQLite would replay the WAL beside `path` although it is not the
// file's own. The WAL is read as SQLite reads it: a valid header, then frames
// of the same salts whose running checksum holds; only frames up to the last
// commit among those are replayed. A WAL with nothing to replay is harmless
// (SQLite ignores it). Own: the first frame is a first page continuing the
// file's token, or any replayed first page carries the file's token (the
// file was partly checkpointed from this WAL when the game stopped).
bool walIsForeign(const std::string& path) {
  std::ifstream wal(path + "-wal", std::ios::binary);
  std::array<unsigned char, 32> header{};
  if (!wal.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  const std::uint32_t magic = bigEndian32(header.data());
  if (magic != 0x377f0682u && magic != 0x377f0683u) return false;
  const bool bigEndian = (magic & 1u) != 0;
  const std::uint32_t pageSize = bigEndian32(header.data() + 8);
  if (bigEndian32(header.data() + 4) != 3007000u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)))
    return false;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  walChecksum(bigEndian, header.data(), 24, s0, s1);
  if (s0 != bigEndian32(header.data() + 24) || s1 != bigEndian32(header.data() + 28)) return false;

  const std::optional<std::uint32_t> token = fileToken(path);
  // A file from before tokens (0), or none to compare: SQLite's usual way.
  if (!token || *token == 0) return false;

  std::vector<unsigned char> frame(24 + pageSize);
  bool firstFrame = true;
  bool continues = false;     // the first frame continues the file's token
  bool carriesToken = false;  // up to the last frame read
  bool committed = false;     // a commit frame was read
  bool own = false;           // as of the last commit frame
  while (wal.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    if (bigEndian32(frame.data() + 8) != bigEndian32(header.data() + 16) ||
        bigEndian32(frame.data() + 12) != bigEndian32(header.data() + 20))
      break;
    walChecksum(bigEndian, frame.data(), 8, s0, s1);
    walChecksum(bigEndian, frame.data() + 24, pageSize, s0, s1);
    if (s0 != bigEndian32(frame.data() + 16) || s1 != bigEndian32(frame.data() + 20)) break;
    if (bigEndian32(frame.data()) == 1) {
      const unsigned char* page = frame.data() + 24;
      if (firstFrame && bigEndian32(page + kParentOffset) == *token) continues = true;
      if (bigEndian32(page + kTokenOffset) == *token) carriesToken = true;
    }
    firstFrame = false;
    if (bigEndian32(frame.data() + 4) != 0) {
      committed = true;
      own = continues || carriesToken;
    }
  }
  return committed && !own;
}

// A fresh token, never 0 (the files before tokens) nor `parent`.
std::uint32_t newToken(std::uint32_t parent) {
  static std::mt19937 rng{std::random_device{}()};
  std::uint32_t token = 0;
  while (token == 0 || token == parent) token = static_cast<std::uint32_t>(rng());
  return token;
}

// SQLite's companion files, named after the database file. They move with
// it: a stale WAL left beside a fresh database would be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

struct SqlitePreferenceStore::OpenAttempt {
  bool ok = false;
  bool damaged = false;
  int code = 0;  // SQLite's result code of the failure
  std::string reason;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
  try {
    open();
  } catch (const std::exception& e) {
    close(false);
    logError("preferences: could not open prefs file " + path_.string() + " (" + e.what() + "); " + kInMemoryNote);
  } catch (...) {
    close(false);
    logError("preferences: could not open prefs file " + path_.string() + "; " + kInMemoryNote);
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // A last chance for values that failed to commit (the disk may have room now).
  if (db_ != nullptr && !unsaved_.empty() && saveUnsaved()) {
    logWarning("preferences: saving to " + path_.string() + " works again; the values changed while it failed are saved");
  }
  close(true);
}

const PrefValue* SqlitePreferenceStore::find(std::string_view key) { return cache_.find(key); }

void SqlitePreferenceStore::write(std::string_view key, PrefValue value) {
  try {
    if (db_ != nullptr) persist(key, value);
    cache_.write(key, std::move(value));
  } catch (const std::exception& e) {
    logError("preferences: could not keep key " + inQuotes(key) + " (" + e.what() + ")");
  }
}

std::vector<std::pair<std::string, PrefValue>> SqlitePreferenceStore::all() {
  try {
    return cache_.all();
  } catch (const std::exception& e) {
    logError(std::string("preferences: could not list the saved values (") + e.what() + ")");
    return {};
  }
}

void SqlitePreferenceStore::open() {
  const std::string path = path_.string();
  if (path_.has_parent_path()) {
    // Errors here show up, better worded, when SQLite tries the file.
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
  }

  // Before SQLite sees the file: opening it would replay the WAL.
  if (walIsForeign(path)) {
    setAsideForeignWal();
    return;
  }

  OpenAttempt first = tryOpen();
  if (first.ok) return;

  if (!first.damaged) {
    // Not the file's fault (no permission, no space, a directory in the
    // way): leave it where it is for the next launch to try again, but play
    // on with what it holds if it can at least be read.
    //
    // Except read-only although the file and its folder can be written: the
    // file's header says so (a write version from the future). It would stay
    // unsaved at every launch, so its values move into a fresh file; if it
    // cannot even be read, it is damaged.
    const OpenAttempt readOnly = tryOpen(true);
    const bool readOnlyByHeader = (first.code & 0xff) == SQLITE_READONLY && writableInPlace(path_);
    if (readOnly.ok && readOnlyByHeader && rewriteReadOnlyFile(first.reason)) return;
    if (readOnlyByHeader && !readOnly.ok) {
      first.damaged = true;
    } else if (readOnly.ok) {
      logError("preferences: cannot write prefs file " + path + " (" + first.reason +
               "); loaded the saved values, but changes will not be saved this session");
      return;
    } else if (readOnly.damaged) {
      // Damaged, and where it cannot be moved aside: it stays for the next
      // launch, and this session plays on with what can still be read.
      const std::string recovered = keepReadable(path);
      logError("preferences: your saved game " + path + " was damaged (" + readOnly.reason +
               ") and cannot be replaced here (" + first.reason + "); " + recovered + "; " + kInMemoryNote);
      return;
    } else {
      logError("preferences: cannot open prefs file " + path + " (" + first.reason + "); " + kInMemoryNote);
      return;
    }
  }

  std::string movedTo;
  std::string moveError;
  if (!moveAside(movedTo, moveError)) {
    // Left where it is for the next launch; this session plays on with what
    // can still be read from it.
    const std::string recovered = keepReadable(path);
    logError("preferences: your saved game " + path + " was damaged (" + first.reason +
             ") and could not be moved aside (" + moveError + "); " + recovered + "; " + kInMemoryNote);
    return;
  }
  movedAsidePath_ = movedTo;

  // The damaged file's readable values carry over into the fresh one (or
  // into memory when no fresh file opens): a bad page near the end must not
  // cost the player everything before it.
  OpenAttempt fresh = tryOpen();
  const std::string recovered = keepReadable(movedTo);
  if (fresh.ok) {
    logError("preferences: your saved game " + path + " was damaged (" + first.reason + "); it was kept as " +
             movedTo + " and a new one started; " + recovered);
  } else {
    logError("preferences: your saved game " + path + " was damaged (" + first.reason + "); it was kept as " +
             movedTo + " but a new one could not be started (" + fresh.reason + "); " + recovered + "; " +
             kInMemoryNote);
  }
}

bool SqlitePreferenceStore::setAsideForeignWal() {
  const std::string path = path_.string();
  const std::string why = "its WAL " + path + "-wal does not belong to it";
  std::string movedTo;
  std::string moveError;
  if (!moveAside(movedTo, moveError)) {
    const std::string recovered = keepReadable(path);
    logError("preferences: your saved game " + path + " could not be read safely (" + why +
             ") and could not be moved aside (" + moveError + "); " + recovered + "; " + kInMemoryNote);
    return false;
  }
  movedAsidePath_ = movedTo;
  // The file's own values are read without the WAL (salvage opens the file
  // immutable, which leaves the WAL unread).
  OpenAttempt fresh = tryOpen();
  const std::string recovered = keepReadable(movedTo);
  if (fresh.ok) {
    logError("preferences: your saved game " + path + " was set aside (" + why + "); the file and the WAL were kept as " +
             movedTo + " and a new save started; " + recovered);
  } else {
    logError("preferences: your saved game " + path + " was set aside (" + why + "); the file and the WAL were kept as " +
             movedTo + " but a new save could not be started (" + fresh.reason + "); " + recovered + "; " +
             kInMemoryNote);
  }
  return true;
}

void SqlitePreferenceStore::persistAll(const std::vector<std::pair<std::string, PrefValue>>& values) {
  // One transaction: hundreds of keys commit at once, not one by one.
  if (db_ != nullptr) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto& [key, value] : values) write(key, value);
  if (db_ != nullptr) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

std::string SqlitePreferenceStore::keepReadable(const std::string& damagedFile) {
  const std::vector<std::pair<std::string, PrefValue>> kept = salvage(damagedFile);
  persistAll(kept);
  return kept.empty() ? std::string("none of its values could be read")
                      : std::to_string(kept.size()) + " of its values could still be read";
}

bool SqlitePreferenceStore::rewriteReadOnlyFile(const std::string& why) {
  const std::string path = path_.string();
  const std::vector<std::pair<std::string, PrefValue>> kept = cache_.all();
  std::string movedTo;
  std::string moveError;
  if (!moveAside(movedTo, moveError)) return false;
  // On failure tryOpen leaves the cache as it was: the values play on in
  // memory.
  if (OpenAttempt fresh = tryOpen(); !fresh.ok) {
    logError("preferences: prefs file " + path + " could only be read (" + why + "); moved it aside to " + movedTo +
             " but could not start a fresh one (" + fresh.reason + "); " + kInMemoryNote);
    return true;
  }
  persistAll(kept);
  logError("preferences: prefs file " + path + " could only be read (" + why + "); moved it aside to " + movedTo +
           " and saved its " + std::to_string(kept.size()) + " value(s) in a fresh one");
  return true;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::tryOpen(bool readOnly) {
  OpenAttempt attempt;
  // Records why this attempt failed and whether the file is to blame, then
  // closes without checkpointing so a damaged file is left as it was found.
  auto fail = [&](int rc, bool damaged, std::string reason) {
    attempt.damaged = damaged || isDamageCode(rc);
    attempt.code = rc;
    attempt.reason = std::move(reason);
    close(false);
    return attempt;
  };
  // SQLite's message, plus what the OS said when a system call failed:
  // "unable to open database file" alone does not tell the player much.
  auto sqliteReason = [&](int rc) {
    std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (const int err = db_ != nullptr ? sqlite3_system_errno(db_) : 0; err != 0) {
      reason += ": " + std::system_category().message(err);
    }
    return reason;
  };

  const std::string path = path_.string();
  // Read-only, the file is opened as immutable: a WAL database in a
  // directory we cannot write could not create its shared-memory file and
  // would not open at all. Nothing else writes it while we read it once.
  const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string name = readOnly ? immutableUri(path) : path;
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc, false, sqliteReason(rc));
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Runs a statement of fixed text to completion; the first row, if any,
  // goes to `firstRow`. Keys and values never go through here.
  auto run = [&](const char* sql, std::string* firstRow) {
    sqlite3_stmt* stmt = nullptr;
    int result = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    bool gotRow = false;
    while (result == SQLITE_OK || result == SQLITE_ROW) {
      result = sqlite3_step(stmt);
      if (result == SQLITE_ROW && !gotRow && firstRow != nullptr) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *firstRow = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        gotRow = true;
      }
    }
    sqlite3_finalize(stmt);
    return result == SQLITE_DONE ? SQLITE_OK : result;
  };

  // Nothing is written until the file has passed these checks, so a file
  // that fails them is moved aside exactly as it was found. The first
  // statement reads the header: a file that is not a database shows here.
  //
  // A plain SQLITE_ERROR here is the file's own fault too: a header SQLite
  // cannot use ("unsupported file format") or a schema it cannot parse. Such
  // a file opens no better next time, so it is moved aside like a corrupt
  // one; kept in place, it would leave every later session unsaved.
  //
  // SQLITE_NOMEM from the check of a small file is the file's fault as well:
  // checking a few hundred keys takes kilobytes, and a corrupt size field
  // asks for far more. Only for a large file could it be the device.
  auto fileFault = [](int code) { return (code & 0xff) == SQLITE_ERROR; };
  const auto smallFile = [&] {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path_, sizeError);
    return !sizeError && size <= kSmallFileBytes;
  };
  std::string check;
  rc = run("PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return fail(rc, fileFault(rc) || ((rc & 0xff) == SQLITE_NOMEM && smallFile()), sqliteReason(rc));
  if (check != "ok") return fail(SQLITE_CORRUPT, true, "integrity check failed: " + check);

  // A prefs table left by something else cannot be trusted with our writes:
  // other columns or constraints, a trigger or index on it, a view of that
  // name (in any letter case: SQLite's names are case-blind). Only the table
  // exactly as this store creates it is used; SQLite keeps its statement
  // without the "IF NOT EXISTS".
  std::string stored = kCreateTable;
  stored.erase(stored.find("IF NOT EXISTS "), std::string_view("IF NOT EXISTS ").size());
  const std::string foreignSql =
      "SELECT count(*) FROM sqlite_schema WHERE (name = 'prefs' COLLATE NOCASE OR tbl_name = 'prefs' COLLATE NOCASE)"
      " AND NOT (type = 'table' AND sql = '" + stored + "')";
  std::string foreign;
  rc = run(foreignSql.c_str(), &foreign);
  if (rc != SQLITE_OK) return fail(rc, fileFault(rc), sqliteReason(rc));
  if (foreign != "0") return fail(SQLITE_ERROR, true, "unusable prefs table: not the one this game writes");
  std::string tables;
  rc = run("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", &tables);
  if (rc != SQLITE_OK) return fail(rc, fileFault(rc), sqliteReason(rc));
  if (tables != "0") {
    for (const char* sql : {kSelectAll, kUpsert}) {
      sqlite3_stmt* probe = nullptr;
      rc = sqlite3_prepare_v2(db_, sql, -1, &probe, nullptr);
      sqlite3_finalize(probe);
      if (rc != SQLITE_OK) return fail(rc, (rc & 0xff) == SQLITE_ERROR, "unusable prefs table: " + sqliteReason(rc));
    }
  }

  if (readOnly && tables == "0") return fail(SQLITE_CANTOPEN, false, "no saved values in the file");
  // Read-only by its header (a write version above 2), which a WAL file
  // only shows at its first write: better found here than at every write.
  if (!readOnly && sqlite3_db_readonly(db_, "main") == 1)
    return fail(SQLITE_READONLY, false, "the file can only be read");
  for (const char* pragma : kPragmas) {
    if (readOnly) break;
    rc = run(pragma, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false, sqliteReason(rc));
  }
  if (!readOnly) {
    rc = run(kCreateTable, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false, sqliteReason(rc));
    rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false, sqliteReason(rc));
    // In place of SQLite's automatic checkpoint (see startWalGeneration).
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
          static_cast<SqlitePreferenceStore*>(self)->walPages_ = pages;
          return SQLITE_OK;
        },
        this);
  }

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) return fail(rc, false, sqliteReason(rc));

  MemoryPreferenceStore loaded;
  std::size_t skipped = 0;
  std::string firstSkipped;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string_view key;
    if (!loadRow(select, loaded, key) && skipped++ == 0) firstSkipped = key;
  }
  if (rc != SQLITE_DONE) {
    std::string reason = sqliteReason(rc);
    sqlite3_finalize(select);
    return fail(rc, false, std::move(reason));
  }
  sqlite3_finalize(select);

  if (skipped > 0) {
    // Rows this game never writes: ignore them and keep the rest. A later
    // write of the same key replaces the row.
    logWarning("preferences: ignored " + std::to_string(skipped) + " unreadable saved value(s) in " + path +
               " (first key " + inQuotes(firstSkipped) + ")");
  }
  cache_ = std::move(loaded);
  attempt.ok = true;
  // Nothing can be written through a read-only connection: the store keeps
  // its values in memory from here, as when no file opens at all.
  if (readOnly) close(false);
  else startWalGeneration();
  return attempt;
}

bool SqlitePreferenceStore::moveAside(std::string& movedTo, std::string& error) {
  const std::string path = path_.string();
  const std::string base = path + ".damaged-" + localTimestamp();

  auto taken = [](const std::string& candidate) {
    if (exists(candidate)) return true;
    for (const char* suffix : kCompanionSuffixes) {
      if (exists(candidate + suffix)) return true;
    }
    return false;
  };
  std::string target = base;
  for (int counter = 2; taken(target); ++counter) {
    if (counter > 1000) {
      error = "too many damaged files named " + base;
      return false;
    }
    target = base + "-" + std::to_string(counter);
  }

  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = path + suffix;
    if (!exists(companion)) continue;
    std::filesystem::rename(companion, target + suffix, ec);
    if (ec) {
      // It cannot stay beside the fresh file, whatever it holds.
      std::error_code removeError;
      std::filesystem::remove(companion, removeError);
      if (removeError) {
        error = "could not move or delete " + companion + ": " + ec.message();
        return false;
      }
    }
  }
  movedTo = target;
  pruneDamagedCopies();
  return true;
}

void SqlitePreferenceStore::pruneDamagedCopies() {
  const std::filesystem::path dir = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
  const std::string prefix = path_.filename().string() + ".damaged-";
  // A copy's name: prefix, YYYYmmdd-HHMMSS, and "-N" from the second copy of
  // the same second on. Ordered by time, then N (none is the first).
  struct Copy {
    std::string stamp;
    int counter;
    std::string name;
  };
  auto parse = [&](const std::string& name) -> std::optional<Copy> {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string rest = name.substr(prefix.size());
    const auto digits = [](std::string_view t) {
      return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (rest.size() < 15 || !digits(std::string_view(rest).substr(0, 8)) || rest[8] != '-' ||
        !digits(std::string_view(rest).substr(9, 6)))
      return std::nullopt;
    if (rest.size() == 15) return Copy{rest, 1, name};
    if (rest[15] != '-' || !digits(std::string_view(rest).substr(16)) || rest.size() > 16 + 6) return std::nullopt;
    return Copy{rest.substr(0, 15), std::stoi(rest.substr(16)), name};
  };
  std::vector<Copy> copies;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (auto copy = parse(entry.path().filename().string())) copies.push_back(std::move(*copy));
  }
  if (copies.size() <= kKeptDamagedCopies) return;
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    return a.stamp != b.stamp ? a.stamp > b.stamp : a.counter > b.counter;
  });
  for (std::size_t i = kKeptDamagedCopies; i < copies.size(); ++i) {
    const std::filesystem::path old = dir / copies[i].name;
    std::filesystem::remove(old, ec);
    for (const char* suffix : kCompanionSuffixes) std::filesystem::remove(old.string() + suffix, ec);
  }
}

void SqlitePreferenceStore::close(bool checkpoint) {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_ == nullptr) return;
  if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePreferenceStore::simulateFullDisk(bool on) { g_fullDisk = on; }

void SqlitePreferenceStore::startWalGeneration() {
  if (db_ == nullptr || g_fullDisk || sqlite3_get_autocommit(db_) == 0) return;
  // RESTART folds the whole WAL into the file and makes the next commit (the
  // token commit below) start the WAL over from its first frame, reusing the
  // file rather than truncating and growing it again. If it cannot (another
  // copy of the game is reading), the WAL goes on and keeps its first commit.
  // A kill between the two leaves a WAL the file has wholly taken in: its
  // first page carries the file's token, so it still reads as the file's own.
  sqlite3_exec(db_, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr);
  walPages_ = 0;
  writeToken();
}

int SqlitePreferenceStore::writeToken() {
  if (g_fullDisk) return SQLITE_FULL;
  std::uint32_t parent = 0;
  sqlite3_stmt* read = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &read, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(read)) == SQLITE_ROW) {
    parent = static_cast<std::uint32_t>(sqlite3_column_int64(read, 0));
    rc = SQLITE_OK;
  }
  sqlite3_finalize(read);
  if (rc == SQLITE_OK) {
    // Both header fields are written in one commit, whose only page is the
    // first: SQLite writes a commit's pages in page order.
    const std::string set = "PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(parent)) +
                            "; PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(newToken(parent)));
    const bool own = sqlite3_get_autocommit(db_) != 0;
    rc = sqlite3_exec(db_, (own ? "BEGIN; " + set + "; COMMIT" : set).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && own && sqlite3_get_autocommit(db_) == 0)
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Until it is written, no other commit may start a WAL without it.
  tokenPending_ = rc != SQLITE_OK;
  return rc;
}

int SqlitePreferenceStore::stepUpsert(std::string_view key, const PrefValue& value) {
  // SQLITE_STATIC: the key and value outlive the step, and the statement is
  // reset before this returns, so SQLite need not copy them.
  const auto bindText = [this](int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return SQLITE_TOOBIG;
    return sqlite3_bind_text(upsert_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  };
  int rc = bindText(1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(prefTypeOf(value)));
  if (rc == SQLITE_OK) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      rc = sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      // float -> double -> float is exact, so REAL round-trips every float.
      rc = sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      rc = bindText(3, std::get<std::string>(value));
    }
  }
  if (rc == SQLITE_OK && g_fullDisk) rc = SQLITE_FULL;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(upsert_);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  // Every write binds all three parameters again, so a reset is all the
  // statement needs to be reused.
  sqlite3_reset(upsert_);
  return rc;
}

bool SqlitePreferenceStore::saveUnsaved() {
  // Inside persistAll's transaction the values wait for a later write.
  if (unsaved_.empty()) return true;
  if (sqlite3_get_autocommit(db_) == 0 || sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = true;
  for (const auto& [key, value] : unsaved_) {
    if (stepUpsert(key, value) != SQLITE_OK) {
      ok = false;
      break;
    }
  }
  if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (ok) unsaved_.clear();
  return ok;
}

void SqlitePreferenceStore::persist(std::string_view key, const PrefValue& value) {
  int rc = tokenPending_ ? writeToken() : SQLITE_OK;
  if (rc == SQLITE_OK) rc = stepUpsert(key, value);
  if (rc != SQLITE_OK) {
    ++failedWrites_;
    unsaved_.insert_or_assign(std::string(key), value);
    if (!writeFailing_) {
      // The connection's message says more ("database or disk is full")
      // than the bare code does, when the step set it.
      const char* detail = g_fullDisk || sqlite3_errcode(db_) == SQLITE_OK ? sqlite3_errstr(rc) : sqlite3_errmsg(db_);
      logError("preferences: could not save key " + inQuotes(key) + " to " + path_.string() + " (" + detail +
               "); new values are kept for this session and saved as soon as saving works again");
      writeFailing_ = true;
    }
    return;
  }
  if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  if (writeFailing_) {
    const std::size_t kept = unsaved_.size();
    if (!saveUnsaved()) return;
    logWarning("preferences: saving to " + path_.string() + " works again after " + std::to_string(failedWrites_) +
               " failed write(s); the " + std::to_string(kept) + " other value(s) changed meanwhile are saved now");
    writeFailing_ = false;
    failedWrites_ = 0;
  }
  if (walPages_ >= kCheckpointPages) startWalGeneration();
}

}  // namespace sky
