#pragma once
// The author time of every level of every mode (the computer driver's
// fastest finish over the ten cars) and the author's ghost, as the content
// ships them. Race levels share the one race track and the park has one
// lap, so their rows are level 1 of their mode.
//
// The table's text: one row a line, "MODE LEVEL MS CAR" (mode classic,
// timer, race or park; level from 1; car from 1); '#' starts a comment.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace records {

struct AuthorEntry {
  int ms = 0;
  int car = 0;  // car index
};

class AuthorTable {
 public:
  static AuthorTable& instance();

  // Replaces the table by the rows of `text`; a bad row is skipped and
  // named in the returned message (empty when all rows read).
  std::string parse(std::string_view text);
  std::optional<AuthorEntry> find(int mode, int level) const;
  // Ghost bytes of the author's run (the content's, kept as it ships).
  void setGhost(int mode, int level, std::vector<std::uint8_t> bytes);
  const std::vector<std::uint8_t>* ghost(int mode, int level) const;
  // A supplier of a ghost's bytes on first use (the content decodes them
  // lazily); set by the content.
  using GhostSource = std::vector<std::uint8_t> (*)(int mode, int level);
  void setGhostSource(GhostSource source) { source_ = source; }

  std::size_t size() const { return rows_.size(); }
  // The row a mode's level reads: race and park levels read level 0.
  static std::pair<int, int> rowOf(int mode, int level);

 private:
  std::map<std::pair<int, int>, AuthorEntry> rows_;
  mutable std::map<std::pair<int, int>, std::vector<std::uint8_t>> ghosts_;
  GhostSource source_ = nullptr;
};

// The mode code of "classic", "timer", "race" or "park"; 0 for another word.
int modeCodeOf(std::string_view name);
// The word of a mode code, "" for none.
std::string modeWord(int mode);
// Levels of a mode's grid (100, 100, 10, 1).
int levelCountOf(int mode);

}  // namespace records
