#pragma once
// The records of the player's runs: per mode and level the best time, the
// best medal earned and the ghost of the best run. A best is kept together
// with its ghost in one write, so neither is ever seen without the other.
// Two implementations: SqliteRecordStore (tables of their own in the save
// file) and MemoryRecordStore (tests).
#include <cstdint>
#include <optional>
#include <vector>

namespace sky {

struct BestTime {
  int mode = 0;
  int level = 0;
  int ms = 0;
  int respawns = 0;
  int car = 0;
  int medal = 0;  // the best medal earned on this level, a rank (0 none)
  bool operator==(const BestTime&) const = default;
};

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  virtual std::optional<BestTime> best(int mode, int level) = 0;
  // Every best, by mode then level.
  virtual std::vector<BestTime> bests() = 0;
  // The kept ghost's bytes; empty when there is none.
  virtual std::vector<std::uint8_t> ghost(int mode, int level) = 0;
  // Replaces the record of (mode, level): time, medal and ghost at once.
  // False when it could not be kept on disk (it is still kept in memory).
  virtual bool keep(const BestTime& best, const std::vector<std::uint8_t>& ghost) = 0;
  // Drops a ghost that does not read back; the time stays.
  virtual void dropGhost(int mode, int level) = 0;
};

}  // namespace sky
