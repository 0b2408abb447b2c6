#include "app/explore/WriteTap.h"

namespace explore {

void WriteTap::write(std::string_view key, sky::PrefValue value) {
  inner_.write(key, value);
  // What the store kept: a write it refused (a full disk) changes nothing.
  if (const sky::PrefValue* kept = inner_.find(key)) listener_(key, *kept);
}

}  // namespace explore
