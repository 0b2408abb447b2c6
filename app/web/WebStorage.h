#pragma once
// The save in the browser: the data directory is Emscripten's IndexedDB
// file system (IDBFS), loaded once before the game starts. SQLite writes
// the save file there as on the desktop (same keys, same types); every
// write SQLite makes goes through a thin file-system layer that asks for a
// sync to IndexedDB at the end of the current browser task, so a committed
// write reaches persistent storage within that task plus one IndexedDB
// transaction (tens of milliseconds; the page's `skyStorage` object shows
// pending syncs). Storage that is blocked (private mode), full or failing
// gives the player one message, and play goes on with what was read.
#include <string>

namespace web {

class WebStorage {
 public:
  // Mounts `dir` and loads it from IndexedDB, then calls `ready` (by its
  // exported name) whether or not that worked.
  static void mount(const std::string& dir);
  // Routes SQLite's file writes through the sync request; before the save opens.
  static void installSyncLayer();
};

}  // namespace web
