/*
 * Keeps SQLite's files in a directory backed by IndexedDB and copies them there after SQLite
 * changes them. Mounting attaches the directory, loads it and then starts the game, even when
 * loading failed. The sync layer is a default SQLite VFS whose opened files pass calls on to the
 * real ones; writes, truncations, syncs and deletions also request a copy. Requests meet in
 * Module.skyStorage, which runs one copy at a time. The layer must be registered before the
 * database opens, since a connection keeps the VFS it was opened with.
 */
#include "app/web/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstring>

// The ok flag falls at the first trouble that stops and is not raised again, so later requests do
// nothing. Five writes in one browser task set pending five times but start one timer, hence one
// copy.
EM_JS(void, sky_storage_mount, (const char* dir), {
  const path = UTF8ToString(dir);
  const s = Module.skyStorage = {ready : false, ok : true, pending : false, syncing : false, syncs : 0, error : "",
                                 told : false};
  // What went wrong is for the developer's console; the player reads one
  // sentence, once, whatever the trouble was.
  const trouble = (what, err, text, stops = true) => {
    if (stops) s.ok = false;
    s.error = String((err && (err.message || err.name || err.code)) || err || what);
    console.warn("storage: " + what + ": " + s.error);
    if (s.told) return;
    s.told = true;
    if (Module.skyNotice) Module.skyNotice(text);
  };
  const CANNOT_KEEP = "This browser does not let the game keep a save here, so your progress lasts until the page " +
                      "closes. Play goes on.";
  const CANNOT_STORE = "Your progress cannot be stored in this browser: its storage is full or blocked. Play goes " +
                       "on, but this session's progress may not be kept.";
  // A sync the browser neither completes nor fails (an IndexedDB
  // transaction aborted for want of space reports neither) counts as failed
  // after this long; a working one takes milliseconds.
  const SYNC_GIVE_UP_MS = 10000;
  // One sync at a time; a request during one runs another after it.
  s.request = () => {
    s.pending = true;
    if (s.syncing || s.timer) return;
    s.timer = setTimeout(s.flush, 0);
  };
  s.flush = () => {
    s.timer = 0;
    if (!s.pending || s.syncing || !s.ok) return;
    s.pending = false;
    s.syncing = true;
    let finished = false;
    const done = (err) => {
      if (finished) return;
      finished = true;
      clearTimeout(s.watch);
      s.syncing = false;
      s.syncs++;
      if (err) trouble("saving failed", err, CANNOT_STORE);
      if (s.pending && s.ok) s.flush();
    };
    s.watch = setTimeout(() => done(new Error("no answer from IndexedDB in " + SYNC_GIVE_UP_MS + " ms")),
                         SYNC_GIVE_UP_MS);
    try {
      // False copies memory to IndexedDB. A write arriving meanwhile only sets pending, and done
      // then starts another copy. Whichever comes first, this callback or the watch timer, settles
      // the sync; the finished flag makes the later one a no-op.
      FS.syncfs(false, done);
    } catch (e) {
      // A throw here means no callback may come, so done is called by hand to clear syncing and
      // the timer.
      done(e);
    }
  };
  const start = () => { s.ready = true; Module._sky_start(); };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    // The game still starts, on a directory held in memory only.
    trouble("mounting the save failed", e, CANNOT_KEEP);
    start();
    return;
  }
  const loaded = (err) => {
    if (err) trouble("loading the save failed", err, CANNOT_KEEP);
    start();
  };
  // IndexedDB that is blocked outright throws instead of calling back.
  try {
    // True copies from IndexedDB into memory. The game starts from the callback, so SQLite cannot
    // open the save before its files are there.
    FS.syncfs(true, loaded);
  } catch (e) {
    loaded(e);
  }
  // A storage quota with no room left (a private window's small one, say)
  // is told before the first save fails to sync.
  if (navigator.storage && navigator.storage.estimate) {
    // With a quota of 1,000,000 bytes and 950,000 used, 50,000 are left, under the 65,536 limit,
    // so the player is told. Passing false leaves ok set, and syncs are still tried.
    navigator.storage.estimate().then((q) => {
      if (q && typeof q.quota === "number" && q.quota - (q.usage || 0) < 64 * 1024)
        trouble("no room left", "quota " + q.quota + ", used " + q.usage, CANNOT_STORE, false);
    }).catch(() => {});
  }
});

EM_JS(void, sky_storage_request_sync, (), {
  if (Module.skyStorage && Module.skyStorage.ok) Module.skyStorage.request();
});

namespace web {

void WebStorage::mount(const std::string& dir) { sky_storage_mount(dir.c_str()); }

namespace {

// A file of the wrapped file system, followed in memory by the real one.
struct SyncFile {
  // Must stay the first member: SQLite sees only a sqlite3_file pointer, which is cast back to
  // SyncFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<SyncFile*>(f)->real; }

int xClose(sqlite3_file* f) {
  const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
  return rc;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
// The request only sets a timer, so SQLite gets the real file's result at once, before the data
// has reached IndexedDB.
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  const int rc = real(f)->pMethods->xWrite(real(f), b, n, o);
  sky_storage_request_sync();
  return rc;
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  const int rc = real(f)->pMethods->xTruncate(real(f), size);
  sky_storage_request_sync();
  return rc;
}
int xSync(sqlite3_file* f, int flags) {
  const int rc = real(f)->pMethods->xSync(real(f), flags);
  sky_storage_request_sync();
  return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p) {
  return real(f)->pMethods->xShmMap(real(f), i, sz, e, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* sf = reinterpret_cast<SyncFile*>(f);
  // The real file lives in the same block, right behind the wrapper; installSyncLayer enlarges
  // szOsFile to make room for it.
  sf->real = reinterpret_cast<sqlite3_file*>(sf + 1);
  // SQLite calls xClose after a failed open only if pMethods is set. The wrapper therefore sets it
  // exactly when the real file did, so the real file gets its close too.
  sf->base.pMethods = nullptr;
  const int rc = g_real->xOpen(g_real, name, sf->real, flags, outFlags);
  if (sf->real->pMethods) {
    // The wrapper offers what the real file offers, version for version.
    g_methods.iVersion = sf->real->pMethods->iVersion;
    sf->base.pMethods = &g_methods;
  }
  return rc;
}
// In SQLite's default journal mode, deleting the journal commits the transaction. If IndexedDB
// kept the old journal, the next load could roll the commit back.
int xDelete(sqlite3_vfs*, const char* name, int dirSync) {
  const int rc = g_real->xDelete(g_real, name, dirSync);
  sky_storage_request_sync();
  return rc;
}

}  // namespace

void WebStorage::installSyncLayer() {
  // A second call would find this layer as the default VFS and make it forward to itself without
  // end.
  if (g_real) return;
  g_real = sqlite3_vfs_find(nullptr);
  if (!g_real) return;
  // Entries not replaced below keep the real VFS's functions, which find their data through the
  // copied pAppData.
  g_vfs = *g_real;
  g_vfs.zName = "sky-sync";
  // SQLite allocates this many bytes per open file. With 4-byte pointers the wrapper takes 8, so
  // the real file starts at byte 8.
  g_vfs.szOsFile = static_cast<int>(sizeof(SyncFile)) + g_real->szOsFile;
  g_vfs.xOpen = xOpen;
  g_vfs.xDelete = xDelete;
  g_methods = sqlite3_io_methods{3,       xClose,         xRead,         xWrite,    xTruncate,
                                 xSync,   xFileSize,      xLock,         xUnlock,   xCheckReservedLock,
                                 xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                 xShmBarrier, xShmUnmap,  xFetch,        xUnfetch};
  sqlite3_vfs_register(&g_vfs, 1);
}

}  // namespace web
