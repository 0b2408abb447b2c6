#pragma once
// The parts of one merged static batch that lie close together, so that a
// long merged mesh (a whole track's girders and trim, an island's terrain,
// the coins of a cell) is culled part by part: what lies behind the camera
// or outside the sun's shadow box is not sent to the GPU at all.
//
// A chunk is a run of consecutive triangles in the batch's index order (the
// order they were built in: along the track, row by row over the ground)
// whose common box stays within `extent` metres on every axis. Drawing the
// visible chunks in index order, adjacent ones as one range, gives the same
// pixels as drawing the whole batch: only triangles outside the view are
// left out, and the others keep their order.
//
// Tunables: the chunk extent in metres (SceneRenderer passes it).
#include <cstdint>
#include <vector>

#include "app/render/Frustum.h"

namespace desktop {

class BatchChunks {
 public:
  struct Chunk {
    Aabb bounds;
    std::uint32_t first = 0;  // offset into the index buffer, in indices
    std::uint32_t count = 0;  // indices (three a triangle)
  };

  // Splits the triangles of `indices` (into `positions`, xyz at `stride`
  // floats apart) into chunks. A triangle larger than `extent` gets a chunk
  // of its own.
  void build(const float* positions, std::size_t stride, const std::vector<std::uint32_t>& indices, float extent);
  void clear() { chunks_.clear(); }
  const std::vector<Chunk>& chunks() const { return chunks_; }

  // Calls draw(first, count) for the visible chunks in index order, as few
  // ranges as it can: a range ends before a chunk out of view, and before a
  // chunk that would take it past room() triangles (asked afresh for each
  // range; a range holds at least one chunk whatever room() says).
  // A template, not std::function: it runs for every static batch in every
  // pass of every frame, and the callers' lambdas capture enough to make a
  // std::function allocate.
  template <class Visible, class Room, class Draw>
  void forEachRange(Visible&& visible, Room&& room, Draw&& draw) const {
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

 private:
  std::vector<Chunk> chunks_;
};

}  // namespace desktop
