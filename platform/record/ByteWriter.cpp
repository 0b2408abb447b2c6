/*
 * Computes the CRC-32 that seals a buffer, with one table lookup per byte.
 */
#include <array>

#include "platform/record/ByteWriter.h"

namespace sky {
namespace {

std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const auto table = makeCrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The checksum is computed before u32() appends it, so its four bytes, lowest first, are not part
// of what it covers.
void ByteWriter::seal() { u32(crc32(bytes_.data(), bytes_.size())); }

}  // namespace sky
