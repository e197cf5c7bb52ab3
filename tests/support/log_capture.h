#pragma once

#include <string>
#include <vector>

#include "engine/core/console.h"

namespace Testing {

/// Takes the console's entries while it lives. Without one, a logged error fails the test; with one, an error that is
/// never taken does.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  /// Errors and exceptions since the last call.
  std::vector<std::string> TakeErrors();
  const std::vector<std::string>& Warnings() const { return _warnings; }
  const std::vector<std::string>& Information() const { return _information; }

 private:
  Engine::Console::Sink _previous;
  std::vector<std::string> _errors;
  std::vector<std::string> _warnings;
  std::vector<std::string> _information;
};

}  // namespace Testing
