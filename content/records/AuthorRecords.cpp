/*
 * Fills the shared author table from the built-in text and gives it a callback that decodes a
 * ghost on demand.
 */
#include "content/records/AuthorData.h"
#include "platform/core/Log.h"
#include "platform/record/Base64.h"
#include "records/AuthorTable.h"

namespace content {

void registerAuthorRecords() {
  auto& table = records::AuthorTable::instance();
  // A table that already has rows is left as it is, so a repeated call parses nothing.
  if (table.size() > 0) return;
  if (const std::string problem = table.parse(authorTimesText()); !problem.empty()) sky::logError(problem);
  // Decoded on first use: a level run needs one ghost, not all 202.
  table.setGhostSource([](int mode, int level) {
    // Here level is a zero-based row; the log adds one, so row 0 reads as level 1.
    auto bytes = sky::decodeBase64(authorGhostBase64(mode, level));
    if (!bytes) sky::logError("author ghost of mode " + std::to_string(mode) + " level " + std::to_string(level + 1) +
                              " does not read; it is not shown");
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
  });
}

}  // namespace content
