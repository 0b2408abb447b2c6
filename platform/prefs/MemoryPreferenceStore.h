#pragma once
// Preferences kept in memory only: the store for unit tests, and the read
// cache (and the fallback when no file can be opened) of the SQLite store.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace sky {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;

  const PrefValue* find(std::string_view key) override;
  void write(std::string_view key, PrefValue value) override;
  std::vector<std::pair<std::string, PrefValue>> all() override;

  std::size_t size() const { return values_.size(); }

 private:
  // Hashes std::string and std::string_view alike so a lookup by string_view
  // does not build a temporary std::string: reads happen every frame.
  //
  // Deliberately not noexcept: libstdc++ then keeps each node's hash, so a
  // lookup skips key compares on hash mismatch and never rehashes a stored
  // key while walking a bucket. That halves the cost of reading a key that
  // was never written, which the garage does for every item not yet bought.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  // Node-based on purpose: pointers handed out by find() survive inserts of
  // other keys.
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
};

}  // namespace sky
