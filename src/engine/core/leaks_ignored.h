#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAKS_ARE_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAKS_ARE_CHECKED 1
#endif
#endif

#ifdef ENGINE_LEAKS_ARE_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

/// While it lives, what this thread allocates is not reported as leaked by the leak checker of a sanitized build: for a
/// library that keeps what it allocated when it fails, where the failure ends the program. What the call returns is not
/// checked either.
class LeaksIgnored {
 public:
#ifdef ENGINE_LEAKS_ARE_CHECKED
  LeaksIgnored() { __lsan_disable(); }
  ~LeaksIgnored() { __lsan_enable(); }
#else
  // Not trivial, so that a guard that is never used after it is made is not taken for an unused variable.
  LeaksIgnored() {}  // NOLINT(modernize-use-equals-default)
#endif
  LeaksIgnored(const LeaksIgnored&) = delete;
  LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

}  // namespace Engine
