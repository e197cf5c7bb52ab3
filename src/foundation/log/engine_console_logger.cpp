#include "foundation/log/engine_console_logger.h"

#include <fmt/core.h>

#include "foundation/scene/color_extensions.h"

namespace Wexlor::Logging {
namespace {

Engine::Severity SeverityOf(LogType logType) {
  if (logType == LogType::Exception) return Engine::Severity::Exception;
  if (EngineConsoleLogger::IsError(logType)) return Engine::Severity::Error;
  return logType == LogType::Warning ? Engine::Severity::Warning : Engine::Severity::Information;
}

}  // namespace

bool EngineConsoleLogger::IsError(LogType logType) {
  return logType == LogType::Error || logType == LogType::Assert || logType == LogType::Exception;
}

std::string EngineConsoleLogger::FormatMessage(std::string_view message, std::string_view prefix,
                                               std::string_view filePath, int lineNumber, std::string_view memberName,
                                               bool isError, std::optional<Engine::Color> color) {
  std::string text = fmt::format("{0}{1}", prefix, message);
  if (color && !isError) text = ColorExtensions::ColorTagged(text, *color);
  const std::string_view fileName = filePath.substr(filePath.rfind('/') + 1);
  return fmt::format("{}\n<size=10><i>{}() at {}:{} </i></size>\n", text, memberName, fileName, lineNumber);
}

void EngineConsoleLogger::Log(LogType logType, std::string_view prefix, std::string_view message,
                              std::string_view filePath, int lineNumber, std::string_view memberName, bool,
                              const Engine::Handle<Engine::Object>&) {
  if (!_isEnabled) return;
  _engineLogger(SeverityOf(logType),
                FormatMessage(message, prefix, filePath, lineNumber, memberName, IsError(logType)));
}

void EngineConsoleLogger::LogException(const std::exception_ptr& exception) {
  if (_isEnabled) _engineLogger(Engine::Severity::Exception, Engine::MessageOf(exception));
}

}  // namespace Wexlor::Logging
