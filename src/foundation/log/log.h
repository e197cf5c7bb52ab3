#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/process_state.h"
#include "foundation/log/logger.h"

// The channels are switched off in this build: no operation of `Log` has any effect, whatever `LogConfig` holds. What
// must reach the console is written with `Engine::Console`.
namespace Wexlor {

/// Settings for every channel: the logger that they write to, and what is done with an exception.
struct LogConfig {
  using ExceptionAction = std::function<void(const std::exception_ptr&)>;

  static std::shared_ptr<Logging::ILogger>& Logger() { return Engine::ProcessState<LogConfig>()._logger; }
  static ExceptionAction& ExceptionHandler() { return Engine::ProcessState<LogConfig>()._exceptionHandler; }

  static constexpr bool Enabled() { return false; }
  static void SetEnabled(bool) {}

 private:
  std::shared_ptr<Logging::ILogger> _logger;
  ExceptionAction _exceptionHandler = [](const std::exception_ptr&) {};
};

/// The channel of one category; `Log<>` is the default one.
template <class TCategory = void>
class Log {
 public:
  using Context = Engine::Handle<Engine::Object>;
  using Place = std::source_location;

  static constexpr bool TraceEnabled() { return false; }
  static void SetTraceEnabled(bool) {}
  static constexpr std::optional<Engine::Color> Color() { return std::nullopt; }
  static void SetColor(Engine::Color) {}
  static void SetName(std::string_view) {}

  static void Information(const auto& /*message*/, const Context& = nullptr, Place = Place::current()) {}
  static void Trace(const auto& /*message*/, const Context& = nullptr, Place = Place::current()) {}
  static void Warning(const auto& /*message*/, const Context& = nullptr, Place = Place::current()) {}
  static void Error(const auto& /*message*/, const Context& = nullptr, Place = Place::current()) {}
  static void Fatal(const auto& /*message*/, const Context& = nullptr, Place = Place::current()) {}
};

/// The base of a whole package's category.
template <class TLog>
class PackageLog : public Log<TLog> {};

}  // namespace Wexlor
