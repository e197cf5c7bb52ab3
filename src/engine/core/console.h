#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class Severity { Information, Warning, Error, Exception };

/// The log console. Entries go to the standard error stream unless a sink takes them.
namespace Console {

using Sink = std::function<void(Severity, std::string_view message)>;

/// Returns the sink that was in place. An empty sink stands for the standard error stream.
Sink SetSink(Sink sink);

void Write(Severity severity, std::string_view message);
inline void Information(std::string_view message) { Write(Severity::Information, message); }
inline void Warning(std::string_view message) { Write(Severity::Warning, message); }
inline void Error(std::string_view message) { Write(Severity::Error, message); }

/// Reports an error that nobody is left to catch. A cancellation is not reported.
void Exception(const std::exception_ptr& error, std::string_view origin = {});

}  // namespace Console

/// Runs `work`, and logs what it throws instead of passing it on.
template <class Work>
void RunLogged(std::string_view origin, Work&& work) {
  try {
    work();
  } catch (...) {
    Console::Exception(std::current_exception(), origin);
  }
}

}  // namespace Engine
