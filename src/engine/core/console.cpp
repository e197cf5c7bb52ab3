/*
 * Sends each log entry to the one current sink, or to standard error while that is empty.
 */
#include "engine/core/console.h"

#include <array>
#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Engine::Console {
namespace {

Sink& CurrentSink() {
  // Built on first use, so logging works even during static initialisation.
  static Sink sink;
  return sink;
}

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Severity severity, std::string_view message) {
  if (CurrentSink()) return CurrentSink()(severity, message);
  // Indexed by Severity, so the order must match the enum.
  constexpr std::array Labels{"info", "warning", "error", "error"};
  std::fputs(fmt::format("{}: {}\n", Labels[static_cast<size_t>(severity)], message).c_str(), stderr);
}

void Exception(const std::exception_ptr& error, std::string_view origin) {
  if (IsCancellation(error)) return;
  const std::string message = MessageOf(error);
  // Gives, for example, "disk full (in Dispose)".
  Write(Severity::Exception, origin.empty() ? message : fmt::format("{} (in {})", message, origin));
}

}  // namespace Engine::Console
