#pragma once
// Counts heap allocations made through operator new on this thread while a
// CountingScope is alive. The replacement operators (CountingAllocator.cpp)
// forward to malloc and free, so every other test runs as before.
#include <cstddef>

namespace reliability {

struct AllocationCounts {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
  std::size_t firstSizes[8] = {};  // sizes of the first few, for the message
};

class CountingScope {
 public:
  CountingScope();
  ~CountingScope();
  CountingScope(const CountingScope&) = delete;
  CountingScope& operator=(const CountingScope&) = delete;
  const AllocationCounts& counts() const;
};

}  // namespace reliability
