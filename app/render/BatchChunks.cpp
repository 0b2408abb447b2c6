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
    open.bounds = tri;
    open.first = static_cast<std::uint32_t>(i);
    open.count = 3;
  }
  if (open.count > 0) chunks_.push_back(open);
}

void BatchChunks::forEachRange(const std::function<bool(const Aabb&)>& visible, const std::function<long long()>& room,
                               const std::function<void(std::uint32_t, std::uint32_t)>& draw) const {
  std::uint32_t first = 0, count = 0;
  long long left = 0;
  auto flush = [&] {
    if (count > 0) draw(first, count);
    count = 0;
  };
  for (const Chunk& c : chunks_) {
    if (!visible(c.bounds)) {
      flush();
      continue;
    }
    if (count > 0 && c.count / 3 > left) flush();
    if (count == 0) {
      first = c.first;
      left = room();
    }
    count += c.count;
    left -= c.count / 3;
  }
  flush();
}

}  // namespace desktop
