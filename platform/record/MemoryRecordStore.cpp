/*
 * Holds one entry per (mode, level) pair in an ordered map, so bests() lists by mode, then level.
 */
#include "platform/record/MemoryRecordStore.h"

namespace sky {

std::optional<BestTime> MemoryRecordStore::best(int mode, int level) {
  auto it = entries_.find({mode, level});
  if (it == entries_.end()) return std::nullopt;
  return it->second.best;
}

std::vector<BestTime> MemoryRecordStore::bests() {
  std::vector<BestTime> out;
  for (const auto& [key, e] : entries_) out.push_back(e.best);
  return out;
}

std::vector<std::uint8_t> MemoryRecordStore::ghost(int mode, int level) {
  auto it = entries_.find({mode, level});
  return it == entries_.end() ? std::vector<std::uint8_t>{} : it->second.ghost;
}

bool MemoryRecordStore::keep(const BestTime& best, const std::vector<std::uint8_t>& ghost) {
  // Replaces time and ghost together without comparing, so a slower time also overwrites.
  entries_[{best.mode, best.level}] = Entry{best, ghost};
  return true;
}

void MemoryRecordStore::dropGhost(int mode, int level) {
  auto it = entries_.find({mode, level});
  // The best time stays; ghost() then returns empty, as for a pair never kept.
  if (it != entries_.end()) it->second.ghost.clear();
}

}  // namespace sky
