#pragma once
// Records kept in memory only: tests, and the fallback of the SQLite store
// when the save file cannot be opened.
#include <map>
#include <utility>

#include "platform/record/RecordStore.h"

namespace sky {

class MemoryRecordStore final : public RecordStore {
 public:
  std::optional<BestTime> best(int mode, int level) override;
  std::vector<BestTime> bests() override;
  std::vector<std::uint8_t> ghost(int mode, int level) override;
  bool keep(const BestTime& best, const std::vector<std::uint8_t>& ghost) override;
  void dropGhost(int mode, int level) override;

 private:
  struct Entry {
    BestTime best;
    std::vector<std::uint8_t> ghost;
  };
  std::map<std::pair<int, int>, Entry> entries_;
};

}  // namespace sky
