#include "platform/prefs/MemoryPreferenceStore.h"

#include <algorithm>

namespace sky {

const PrefValue* MemoryPreferenceStore::find(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::write(std::string_view key, PrefValue value) {
  // Overwriting in place keeps the common case (a key the game writes again
  // and again) free of allocation for ints and floats.
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

std::vector<std::pair<std::string, PrefValue>> MemoryPreferenceStore::all() {
  std::vector<std::pair<std::string, PrefValue>> entries(values_.begin(), values_.end());
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

}  // namespace sky
