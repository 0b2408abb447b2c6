#pragma once
// How the stand-ins call the game back: an exception from a handler is
// logged with what was being called and goes no further, so one faulty
// handler never stops the replies, actions or notifications after it.
// Also the lookup of the console names of the stand-ins' settings.
#include <cstddef>
#include <functional>
#include <string_view>

namespace sky {

void runSdkCallback(const char* what, const std::function<void()>& call);

// Finds `text` among `names` (indexed by the enum's values).
template <class Enum, std::size_t N>
bool parseSdkName(const char* const (&names)[N], std::string_view text, Enum& out) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) {
      out = static_cast<Enum>(i);
      return true;
    }
  return false;
}

}  // namespace sky
