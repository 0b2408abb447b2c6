#pragma once
// Standard base64 (RFC 4648, with padding), for binary data shipped inside
// source files (the author ghosts).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sky {

// Null for text that is not base64.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace sky
