/*
 * Hands out a line's points in world space, either copied as they stand or each passed through the
 * object's transform.
 */
#include "platform/render/LineRenderer.h"

namespace sky {

std::vector<Vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(transform().transformPoint(p));
  return out;
}

SKY_BIND(LineRenderer) {
  b.field("positions", &LineRenderer::positions);
  b.field("width", &LineRenderer::width);
  b.field("color", &LineRenderer::color);
}

}  // namespace sky
