#pragma once
// Reads what ByteWriter wrote. Every read past the end or of a malformed
// varint sets a failed flag and returns 0 / empty; callers read a whole
// record and check ok() once, so a damaged file cannot crash a decoder.
#include <cstdint>
#include <string>
#include <vector>

namespace sky {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
  explicit ByteReader(const std::vector<std::uint8_t>& b) : ByteReader(b.data(), b.size()) {}

  std::uint64_t varint();
  std::int64_t zigzag() {
    const std::uint64_t v = varint();
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  // A varint that must fit `limit`; larger marks the reader failed.
  std::uint64_t count(std::uint64_t limit) {
    const std::uint64_t v = varint();
    if (v > limit) failed_ = true;
    return failed_ ? 0 : v;
  }
  std::uint8_t u8();
  std::uint32_t u32();
  std::vector<std::uint8_t> blob();
  std::string text();
  bool expect(const char* literal, std::size_t size);

  bool ok() const { return !failed_; }
  bool atEnd() const { return p_ == end_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
  void fail() { failed_ = true; }

  // The bytes without their trailing CRC when it matches; false (and the
  // buffer untouched) for a buffer shorter than 4 bytes or a wrong CRC.
  static bool unseal(std::vector<std::uint8_t>& bytes);

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  bool failed_ = false;
};

}  // namespace sky
