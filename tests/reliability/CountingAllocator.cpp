/*
 * Replaces the program's global operator new and delete. The new operators go through allocate or
 * allocateAligned, which call note before they ask the C library for memory. note records
 * something only while a CountingScope on the same thread has pointed active at tally, so other
 * threads and code outside a scope pay one null check. The tally is read through the live scope
 * and is wiped when the next one begins.
 */
#include "reliability/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace reliability {
namespace {

thread_local AllocationCounts* active = nullptr;
thread_local AllocationCounts tally;

// SKY_ALLOC_TRAP=N stops at the Nth counted allocation, for a debugger's
// backtrace of where it came from.
long trapAt() {
  // The environment is read once per process; a variable that is unset or not a number gives 0,
  // which turns the trap off.
  static const long n = [] {
    const char* v = std::getenv("SKY_ALLOC_TRAP");
    return v ? std::atol(v) : 0L;
  }();
  return n;
}

void note(std::size_t size) {
  if (AllocationCounts* c = active) {
    // The count has not been raised yet, hence the + 1: N = 1 stops while allocations is still 0.
    if (trapAt() > 0 && static_cast<long>(c->allocations) + 1 == trapAt()) __builtin_trap();
    if (c->allocations < sizeof c->firstSizes / sizeof c->firstSizes[0]) c->firstSizes[c->allocations] = size;
    ++c->allocations;
    c->bytes += size;
  }
}

void* allocate(std::size_t size) {
  note(size);
  // malloc(0) may return null, which would be taken for exhausted memory, so zero bytes are asked
  // for as one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  note(size);
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

CountingScope::CountingScope() {
  tally = {};
  active = &tally;
}
CountingScope::~CountingScope() { active = nullptr; }
const AllocationCounts& CountingScope::counts() const { return tally; }

}  // namespace reliability

void* operator new(std::size_t size) { return reliability::allocate(size); }
void* operator new[](std::size_t size) { return reliability::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return reliability::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return reliability::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t a) { return reliability::allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return reliability::allocateAligned(size, a); }
// free accepts memory from both malloc and aligned_alloc, so the delete forms can all share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
