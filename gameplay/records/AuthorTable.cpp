/*
 * Turns the table's text into a map from mode and zero-based level to time and car, and keeps
 * ghost bytes in a second map under the same keys. Lookups and stores in both maps take their key
 * from rowOf(), so the sharing of race and park rows is decided in one place. parse() replaces the
 * rows but leaves the ghosts alone.
 */
#include "records/AuthorTable.h"

#include <sstream>

namespace records {

AuthorTable& AuthorTable::instance() {
  static AuthorTable t;
  return t;
}

int modeCodeOf(std::string_view name) {
  if (name == "park") return 1;
  if (name == "classic") return 2;
  if (name == "timer") return 3;
  if (name == "race") return 4;
  return 0;
}

std::string modeWord(int mode) {
  switch (mode) {
    case 1: return "park";
    case 2: return "classic";
    case 3: return "timer";
    case 4: return "race";
    default: return "";
  }
}

int levelCountOf(int mode) {
  switch (mode) {
    case 2:
    case 3: return 100;
    case 4: return 10;
    case 1: return 1;
    default: return 0;
  }
}

std::pair<int, int> AuthorTable::rowOf(int mode, int level) {
  // Race level index 7 becomes {4, 0}, the key that the text's race row for level 1 was stored
  // under.
  return {mode, mode == 1 || mode == 4 ? 0 : level};
}

std::string AuthorTable::parse(std::string_view text) {
  rows_.clear();
  std::string bad;
  std::istringstream in{std::string(text)};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream row(line);
    std::string mode;
    long long level = 0, ms = 0, car = 0;
    // A blank or comment-only line ends here and is not reported as bad.
    if (!(row >> mode)) continue;
    std::string extra;
    const int code = modeCodeOf(mode);
    // A fifth word spoils the row, and an unknown mode fails too. The numbers are read as long
    // long, so the range checks run before anything is narrowed to int.
    if (!(row >> level >> ms >> car) || (row >> extra) || code == 0 || level < 1 || level > levelCountOf(code) ||
        ms < 1 || ms > 3600000 || car < 1 || car > 10) {
      bad += (bad.empty() ? "" : ", ") + std::to_string(lineNo);
      continue;
    }
    // The text counts from 1 and the map from 0: "classic 5 61000 3" is stored as {2, 4} with
    // 61000 ms and car 2. A later row for the same key replaces the earlier one.
    rows_[rowOf(code, static_cast<int>(level - 1))] = {static_cast<int>(ms), static_cast<int>(car - 1)};
  }
  return bad.empty() ? std::string() : "author table: rows that do not read were skipped (lines " + bad + ")";
}

std::optional<AuthorEntry> AuthorTable::find(int mode, int level) const {
  auto it = rows_.find(rowOf(mode, level));
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

void AuthorTable::setGhost(int mode, int level, std::vector<std::uint8_t> bytes) {
  ghosts_[rowOf(mode, level)] = std::move(bytes);
}

const std::vector<std::uint8_t>* AuthorTable::ghost(int mode, int level) const {
  const auto key = rowOf(mode, level);
  auto it = ghosts_.find(key);
  // The source's answer is kept even when empty, so a key without a ghost is not asked for again.
  if (it == ghosts_.end() && source_) it = ghosts_.emplace(key, source_(key.first, key.second)).first;
  if (it == ghosts_.end() || it->second.empty()) return nullptr;
  return &it->second;
}

}  // namespace records
