/*
 * Moves one cursor forward over bytes it does not own, checking the length of a blob or string
 * against what is left before copying; unseal() works apart from the cursor, on a whole buffer.
 */
#include <algorithm>

#include "platform/record/ByteReader.h"
#include "platform/record/ByteWriter.h"

namespace sky {

std::uint64_t ByteReader::varint() {
  std::uint64_t v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (p_ == end_) {
      failed_ = true;
      return 0;
    }
    const std::uint8_t b = *p_++;
    // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
  failed_ = true;
  return 0;
}

std::uint8_t ByteReader::u8() {
  if (p_ == end_) {
    failed_ = true;
    return 0;
  }
  return *p_++;
}

std::uint32_t ByteReader::u32() {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
  return v;
}

std::vector<std::uint8_t> ByteReader::blob() {
  // count() gives 0 for a length past the end or once the reader has failed, so nothing is copied
  // and the cursor stays just after the length.
  const std::uint64_t n = count(left());
  std::vector<std::uint8_t> out(p_, p_ + n);
  p_ += n;
  return out;
}

std::string ByteReader::text() {
  const std::uint64_t n = count(left());
  std::string out(reinterpret_cast<const char*>(p_), n);
  p_ += n;
  return out;
}

bool ByteReader::expect(const char* literal, std::size_t size) {
  if (left() < size || !std::equal(literal, literal + size, reinterpret_cast<const char*>(p_))) {
    failed_ = true;
    return false;
  }
  p_ += size;
  return true;
}

bool ByteReader::unseal(std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 4) return false;
  const std::size_t n = bytes.size() - 4;
  std::uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored |= static_cast<std::uint32_t>(bytes[n + i]) << (8 * i);
  if (stored != crc32(bytes.data(), n)) return false;
  bytes.resize(n);
  return true;
}

}  // namespace sky
