#pragma once
// Where routine frames live: a coroutine's frame is allocated when the
// routine is called, and effects start routines in the middle of a run (a
// lens flare shrinking behind a pillar), so a frame handed back is kept for
// the next routine of a similar size instead of going back to the heap.
// Sizes are rounded up to kGrain bytes; frames above kLargest, or beyond
// kKeptPerSize kept ones of a size, use the heap as before. Per thread, as
// engines are.
#include <cstddef>

namespace sky {

class RoutineFrames {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kLargest = 2048;
  static constexpr std::size_t kKeptPerSize = 64;

  static void* take(std::size_t size);
  static void give(void* frame, std::size_t size) noexcept;
};

}  // namespace sky
