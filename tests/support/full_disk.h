#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Testing {

/// While it lives, no file of this process grows past `bytes`, as if the disk were full there: a write that would take
/// a file further stops short or fails, and the process is not stopped for it.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : _ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{bytes, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _ignoredSignal);
  }

 private:
  void (*_ignoredSignal)(int);
  rlimit _limit{};
};

}  // namespace Testing
