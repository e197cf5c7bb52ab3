#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ENGINE_LEAKS_ARE_CHECKED 1
#endif
#endif

namespace Engine {

/// While it lives, what this thread allocates is not reported as leaked by the leak checker of a sanitized build: for a
/// library that keeps what it allocated on a way that ends the program.
class LeaksIgnored {
 public:
#ifdef ENGINE_LEAKS_ARE_CHECKED
  LeaksIgnored() { __lsan_disable(); }
  ~LeaksIgnored() { __lsan_enable(); }
#else
  // Not trivial, so that a guard that is never named is not taken for an unused variable.
  LeaksIgnored() {}  // NOLINT(modernize-use-equals-default)
#endif
  LeaksIgnored(const LeaksIgnored&) = delete;
  LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

}  // namespace Engine
