// A merged batch split into chunks for culling: every triangle lands in
// exactly one chunk, in the order it was built, inside its chunk's box and
// within the extent; drawing the visible chunks gives contiguous ranges in
// index order that end at a culled chunk and where the room runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/render/BatchChunks.h"

using desktop::Aabb;
using desktop::BatchChunks;

namespace {

// A strip of `n` quads one metre wide along +x, `step` metres apart, then
// one triangle larger than any chunk.
struct Strip {
  std::vector<float> xyz;
  std::vector<std::uint32_t> indices;
  Strip(int n, float step) {
    for (int i = 0; i < n; ++i) {
      const float x = static_cast<float>(i) * step;
      const auto base = static_cast<std::uint32_t>(xyz.size() / 3);
      for (float p : {x, 0.f, 0.f, x + 1, 0.f, 0.f, x + 1, 0.f, 1.f, x, 0.f, 1.f}) xyz.push_back(p);
      for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
    }
    const auto base = static_cast<std::uint32_t>(xyz.size() / 3);
    for (float p : {0.f, 5.f, 0.f, 900.f, 5.f, 0.f, 0.f, 5.f, 900.f}) xyz.push_back(p);
    for (std::uint32_t k : {0u, 1u, 2u}) indices.push_back(base + k);
  }
};

TEST(BatchChunks, CoverEveryTriangleOnceInOrderWithinTheExtent) {
  const Strip s(40, 3);
  BatchChunks chunks;
  chunks.build(s.xyz.data(), 3, s.indices, 20);
  std::uint32_t next = 0;
  for (const BatchChunks::Chunk& c : chunks.chunks()) {
    EXPECT_EQ(c.first, next);
    ASSERT_GT(c.count, 0u);
    EXPECT_EQ(c.count % 3, 0u);
    next += c.count;
    const sky::Vec3 size = c.bounds.max - c.bounds.min;
    if (c.count > 3) {
      EXPECT_LE(std::max({size.x, size.y, size.z}), 20.0f);
    }
    for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
      const float* p = &s.xyz[s.indices[i] * 3];
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(p[k], c.bounds.min[k]);
        EXPECT_LE(p[k], c.bounds.max[k]);
      }
    }
  }
  EXPECT_EQ(next, s.indices.size());
  // 120 m of strip in chunks of at most 20 m, and the big triangle alone.
  EXPECT_GE(chunks.chunks().size(), 7u);
  EXPECT_EQ(chunks.chunks().back().count, 3u);
}

TEST(BatchChunks, RangesSkipCulledChunksAndEndWhereTheRoomRunsOut) {
  const Strip s(40, 3);
  BatchChunks chunks;
  chunks.build(s.xyz.data(), 3, s.indices, 20);
  const auto& all = chunks.chunks();
  ASSERT_GE(all.size(), 5u);
  struct Case {
    const char* what;
    float cullFrom, cullTo;  // chunks whose box starts in [from, to) on x are out of view
    long long room;
  };
  const Case cases[] = {
      {"all visible, unpaced", 1e9f, 1e9f, 1LL << 40},
      {"a gap in the middle", 30, 60, 1LL << 40},
      {"paced by a few triangles", 1e9f, 1e9f, 10},
      {"paced below one chunk", 1e9f, 1e9f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto visible = [&](const Aabb& b) { return !(b.min.x >= c.cullFrom && b.min.x < c.cullTo); };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    chunks.forEachRange(visible, [&] { return c.room; }, [&](std::uint32_t f, std::uint32_t n) { ranges.emplace_back(f, n); });
    // The ranges are exactly the visible chunks' indices, in order.
    std::vector<std::uint32_t> drawn, expected;
    for (const auto& [f, n] : ranges)
      for (std::uint32_t i = f; i < f + n; ++i) drawn.push_back(i);
    for (const auto& ch : all)
      if (visible(ch.bounds))
        for (std::uint32_t i = ch.first; i < ch.first + ch.count; ++i) expected.push_back(i);
    EXPECT_EQ(drawn, expected);
    for (std::size_t i = 1; i < ranges.size(); ++i) EXPECT_GT(ranges[i].first, ranges[i - 1].first);
    // A range holds at least one whole chunk, and more only within its room.
    for (const auto& [f, n] : ranges) {
      std::uint32_t chunksIn = 0;
      for (const auto& ch : all) chunksIn += ch.first >= f && ch.first < f + n;
      EXPECT_GE(chunksIn, 1u);
      if (chunksIn > 1) {
        EXPECT_LE(static_cast<long long>(n / 3), c.room);
      }
    }
    if (c.room > 1000 && c.cullFrom > 1e8f) {
      EXPECT_EQ(ranges.size(), 1u);
    }
    if (c.cullFrom < 1e8f) {
      EXPECT_EQ(ranges.size(), 2u);
    }
  }
}

}  // namespace
