/*
 * Grows one open chunk triangle by triangle in a single pass, so chunks adjoin without gaps and
 * forEachRange can merge neighbours by adding their counts.
 */
#include "app/render/BatchChunks.h"

#include <cassert>

namespace desktop {

void BatchChunks::build(const float* positions, std::size_t stride, const std::vector<std::uint32_t>& indices,
                        float extent) {
  chunks_.clear();
  assert(indices.size() % 3 == 0);
  Chunk open;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Aabb tri;
    for (std::size_t k = 0; k < 3; ++k) {
      const float* p = positions + static_cast<std::size_t>(indices[i + k]) * stride;
      tri.add(sky::Vec3(p[0], p[1], p[2]));
    }
    if (open.count > 0) {
      Aabb grown = open.bounds;
      grown.add(tri);
      const sky::Vec3 size = grown.max - grown.min;
      if (size.x <= extent && size.y <= extent && size.z <= extent) {
        open.bounds = grown;
        open.count += 3;
        continue;
      }
      chunks_.push_back(open);
    }
    // No size test here: an oversized triangle still opens a chunk, and the next cannot join it
    // because the grown box stays too large.
    open.bounds = tri;
    open.first = static_cast<std::uint32_t>(i);
    open.count = 3;
  }
  // The last chunk is still open when the loop ends; empty input leaves none.
  if (open.count > 0) chunks_.push_back(open);
}

}  // namespace desktop
