#pragma once
// The colour code: the number by which a paint colour is owned
// ("Purchasedcar" + n + "Color" + code). Each channel's 32-bit float bit
// pattern F(x), read as a signed int (+0.0 and -0.0 both 0, every NaN the
// pattern of +infinity), combined as
//   F(r) ^ (F(g) << 2) ^ (F(b) >> 2) ^ (F(a) >> 1)
// in signed 32-bit arithmetic: the left shift drops the bits that leave the
// word, the right shifts copy the sign bit. Saves on players' devices hold
// these codes, so the formula may never change.
#include <array>

#include "platform/core/Math.h"

namespace garageColor {

int colorCode(sky::Color c);

// The code of each car's factory paint (index = car number - 1): its key is
// written 1 at every garage start, so the factory colour counts as owned
// when the paint material carries exactly that colour.
inline constexpr std::array<int, 10> factoryColorCodes = {-740574275, -711403304, -360537436, -637188788,
                                                          -586199216, -324828259, -735952315, -755904041,
                                                          532676608,  -771316063};

}  // namespace garageColor
