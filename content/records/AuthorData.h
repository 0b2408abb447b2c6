#pragma once
// The author times and ghosts as the content ships them, written by
// `scripts/level-matrix --author` (AuthorTimes.cpp, AuthorGhosts.cpp) and
// read into records::AuthorTable by registerAuthorRecords().
#include <string_view>

namespace content {

// The author table's text (see records::AuthorTable for its rows).
std::string_view authorTimesText();
// The base64 of the author's ghost of (mode, level row); empty for none.
std::string_view authorGhostBase64(int mode, int level);

void registerAuthorRecords();

}  // namespace content
