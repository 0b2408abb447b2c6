// The saved-state loader over any file: the fuzzer's bytes are the prefs file
// found at start-up. Opening must never fail or crash (a damaged file is moved
// aside), and whatever the store then holds must survive a write and a
// reopen unchanged: a loader that accepts rows it cannot write back, or
// drops rows it wrote, loses the player's progress. The same values replayed
// into the in-memory store must list the same way.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <variant>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, sky::PrefValue>;

// NaN payloads are kept bit for bit by the store, so compare floats by bits.
bool same(const sky::PrefValue& a, const sky::PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    const float g = std::get<float>(b);
    return std::memcmp(f, &g, sizeof g) == 0;
  }
  return a == b;
}

bool same(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
    if (ia->first != ib->first || !same(ia->second, ib->second)) return false;
  return true;
}

Values valuesOf(sky::PreferenceStore& store) {
  Values v;
  for (auto& [key, value] : store.all()) v.emplace(key, value);
  return v;
}

// What the store logged for the current input, shown when it fails.
std::string logged;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%sprefs fuzzer: %s\n", logged.c_str(), what);
  std::abort();
}

const fs::path& workDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "skystunt-fuzz-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("cannot create a temporary directory");
    return fs::path(pattern);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every damaged input logs an error: kept, not printed, unless it fails.
  sky::setLogSink([](sky::LogLevel, std::string_view m) {
    logged += m;
    logged += '\n';
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = workDir();
  logged.clear();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  const fs::path file = dir / "prefs.sqlite3";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  Values before;
  {
    sky::SqlitePreferenceStore store(file);
    if (!store.isPersistent()) fail("a file in a writable directory did not open");
    before = valuesOf(store);
    for (const auto& [key, value] : before) {
      const sky::PrefValue* found = store.find(key);
      if (found == nullptr || !same(*found, value)) fail("find() disagrees with all()");
    }
    sky::MemoryPreferenceStore memory;
    for (const auto& [key, value] : before) memory.write(key, value);
    if (!same(valuesOf(memory), before)) fail("the memory store lists other values");

    store.setInt("fuzz.probe", 7);
    before["fuzz.probe"] = std::int32_t{7};
  }
  sky::SqlitePreferenceStore reopened(file);
  if (reopened.movedAsidePath()) fail("the store's own file was damaged on reopen");
  if (!same(valuesOf(reopened), before)) fail("values changed across a write and a reopen");
  return 0;
}
