#pragma once

#include <cstddef>

namespace Testing {

/// Counts this thread's calls of `operator new` since it was made.
class AllocationCounter {
 public:
  AllocationCounter();
  size_t Count() const;

 private:
  size_t _start;
};

}  // namespace Testing
