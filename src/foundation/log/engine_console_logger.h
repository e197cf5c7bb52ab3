#pragma once

#include <optional>
#include <string>

#include "engine/core/console.h"
#include "foundation/log/log.h"

namespace Wexlor::Logging {

/// Formats entries, and hands them to the engine's console or to another sink. Neither takes a context.
class EngineConsoleLogger final : public ILogger {
 public:
  static bool IsError(LogType logType);
  /// The text, in the colour unless it is an error, and on a line of its own the place that it came from.
  static std::string FormatMessage(std::string_view message, std::string_view prefix, std::string_view filePath,
                                   int lineNumber, std::string_view memberName, bool isError,
                                   std::optional<Engine::Color> color = Wexlor::Log<>::Color());

  explicit EngineConsoleLogger(Engine::Console::Sink engineLogger = Engine::Console::Write)
      : _engineLogger(std::move(engineLogger)) {}

  bool LogEnabled() const override { return _isEnabled; }
  void SetLogEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
  bool ForceTraceEnabled() const override { return false; }

  void Log(LogType logType, std::string_view prefix, std::string_view message, std::string_view filePath,
           int lineNumber, std::string_view memberName, bool isOutputConsole,
           const Engine::Handle<Engine::Object>& context = nullptr) override;
  void LogException(const std::exception_ptr& exception) override;

 private:
  Engine::Console::Sink _engineLogger;
  bool _isEnabled = true;
};

}  // namespace Wexlor::Logging
