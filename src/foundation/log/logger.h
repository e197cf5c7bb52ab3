#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/handle.h"

namespace Wexlor::Logging {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Where log channels write.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual bool LogEnabled() const = 0;
  virtual void SetLogEnabled(bool isEnabled) = 0;
  virtual bool ForceTraceEnabled() const = 0;

  /// `context` is the object that the entry is about, if any.
  virtual void Log(LogType logType, std::string_view prefix, std::string_view message, std::string_view filePath,
                   int lineNumber, std::string_view memberName, bool isOutputConsole,
                   const Engine::Handle<Engine::Object>& context = nullptr) = 0;
  virtual void LogException(const std::exception_ptr& exception) = 0;
};

}  // namespace Wexlor::Logging
