#include "platform/core/RoutineFrames.h"

#include <new>

namespace sky {

namespace {

constexpr std::size_t kSizes = RoutineFrames::kLargest / RoutineFrames::kGrain;

// A kept frame holds the link to the next one of its size.
struct Kept {
  Kept* next;
};

struct Shelves {
  Kept* top[kSizes] = {};
  std::size_t count[kSizes] = {};
  ~Shelves() {
    // A routine freed after this (a static engine's) goes to the heap.
    for (std::size_t i = 0; i < kSizes; ++i) {
      while (Kept* k = top[i]) {
        top[i] = k->next;
        ::operator delete(k);
      }
      count[i] = RoutineFrames::kKeptPerSize;
    }
  }
};

thread_local Shelves shelves;

// The shelf of a size, or kSizes when frames of that size are not kept.
std::size_t shelfOf(std::size_t size) {
  if (size == 0 || size > RoutineFrames::kLargest) return kSizes;
  return (size - 1) / RoutineFrames::kGrain;
}

}  // namespace

void* RoutineFrames::take(std::size_t size) {
  const std::size_t s = shelfOf(size);
  if (s == kSizes) return ::operator new(size);
  if (Kept* k = shelves.top[s]) {
    shelves.top[s] = k->next;
    --shelves.count[s];
    return k;
  }
  return ::operator new((s + 1) * kGrain);
}

void RoutineFrames::give(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  const std::size_t s = shelfOf(size);
  if (s == kSizes || shelves.count[s] >= kKeptPerSize) {
    ::operator delete(frame);
    return;
  }
  Kept* k = static_cast<Kept*>(frame);
  k->next = shelves.top[s];
  shelves.top[s] = k;
  ++shelves.count[s];
}

}  // namespace sky
