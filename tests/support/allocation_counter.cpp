/*
 * Replaces the program's global new and delete so that tests can count allocations; the forms
 * defined here lead to one function that counts and calls malloc.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Kept per thread, so work on other threads does not disturb a count. A counter must therefore be
// read on the thread that made it.
thread_local size_t allocations = 0;

}  // namespace

// The sanitizers still see every block, through malloc and free.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc may return null for size 0, which the throwing form would take for lack of memory.
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }

namespace Testing {

AllocationCounter::AllocationCounter() : _start(allocations) {}

// The running total is not reset, so counters may be nested.
size_t AllocationCounter::Count() const { return allocations - _start; }

}  // namespace Testing
