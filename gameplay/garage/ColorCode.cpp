#include "garage/ColorCode.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace garageColor {

namespace {

std::int32_t bitsOf(float x) {
  if (std::isnan(x)) x = std::numeric_limits<float>::infinity();
  if (x == 0) x = 0;  // -0.0 compares equal to 0 and becomes +0.0
  return std::bit_cast<std::int32_t>(x);
}

}  // namespace

int colorCode(sky::Color c) {
  // Shift left on the unsigned pattern: a signed left shift that moves bits
  // out of the word is what the code wants, and unsigned arithmetic says so.
  const auto g = static_cast<std::int32_t>(static_cast<std::uint32_t>(bitsOf(c.g)) << 2);
  // C++20 defines >> on negative values as arithmetic (sign-copying).
  return bitsOf(c.r) ^ g ^ (bitsOf(c.b) >> 2) ^ (bitsOf(c.a) >> 1);
}

}  // namespace garageColor
