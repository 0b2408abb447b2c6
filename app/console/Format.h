#pragma once
// Number formatting shared by the console's read commands: fixed decimals
// (with no "-0"), vectors as blank-separated numbers, Euler angles folded
// into -180..180 so that an object that is level reads 0 rather than 359.9.
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "platform/core/Math.h"

namespace console {

inline std::string fixedText(float v, int decimals) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(decimals) << (std::abs(v) < 0.5f * std::pow(10.0f, -decimals) ? 0.0f : v);
  return s.str();
}

inline std::string vecText(sky::Vec3 v, int decimals) {
  return fixedText(v.x, decimals) + " " + fixedText(v.y, decimals) + " " + fixedText(v.z, decimals);
}

inline std::string vecText(sky::Vec2 v, int decimals) { return fixedText(v.x, decimals) + " " + fixedText(v.y, decimals); }

inline sky::Vec3 signedAngles(sky::Vec3 a) {
  for (int i = 0; i < 3; ++i) a[i] = a[i] > 180 ? a[i] - 360 : a[i];
  return a;
}

}  // namespace console
