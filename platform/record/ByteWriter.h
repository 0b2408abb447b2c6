#pragma once
// Appends the record formats' primitives to a byte buffer: unsigned and
// zigzag varints (LEB128, small numbers in one byte), raw bytes and
// length-prefixed strings, and a CRC-32 seal over everything written.
#include <cstdint>
#include <string_view>
#include <vector>

namespace sky {

class ByteWriter {
 public:
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
  }
  void zigzag(std::int64_t v) {
    varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void raw(const std::vector<std::uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void raw(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  void blob(const std::vector<std::uint8_t>& b) {
    varint(b.size());
    raw(b);
  }
  void text(std::string_view s) {
    varint(s.size());
    raw(s);
  }
  // Appends the CRC-32 of everything so far; the reader checks it first.
  void seal();

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// CRC-32 (IEEE, as zlib computes it).
std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

}  // namespace sky
