// The paint colour code over any four floats (every bit pattern: NaNs,
// infinities, subnormals, both zeros). Besides running clean under the
// sanitizers, the code must not tell apart what the game treats as one
// colour: -0.0 and +0.0, and any NaN and +infinity.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "garage/ColorCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 * sizeof(float)) return -1;
  float ch[4];
  std::memcpy(ch, data, sizeof ch);
  const sky::Color c{ch[0], ch[1], ch[2], ch[3]};
  const int code = garageColor::colorCode(c);
  for (int i = 0; i < 4; ++i) {
    float same[4] = {ch[0], ch[1], ch[2], ch[3]};
    if (std::isnan(ch[i])) same[i] = std::numeric_limits<float>::infinity();
    else if (ch[i] == 0) same[i] = std::signbit(ch[i]) ? 0.0f : -0.0f;
    else continue;
    if (garageColor::colorCode(sky::Color{same[0], same[1], same[2], same[3]}) != code) std::abort();
  }
  return 0;
}
