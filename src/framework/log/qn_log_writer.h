/*
 * Defines the receiving end of the log and an implementation that prints to the engine's console.
 * An ordinary entry is one call, with the message and the place it was logged from. An error
 * arrives as three calls instead, first the exception itself and then two texts. Dispose is called
 * when QnLog removes all its writers.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/console.h"
#include "engine/core/disposable.h"

namespace Quarn::Core {

/// Somewhere that `QnLog` sends its entries.
class IQnLogWriter : public Engine::IDisposable {
 public:
  virtual void Info(std::string_view message, std::string_view filePath, int lineNumber,
                    std::string_view memberName) = 0;
  virtual void Debug(std::string_view message, std::string_view filePath, int lineNumber,
                     std::string_view memberName) = 0;
  virtual void Warn(std::string_view message, std::string_view filePath, int lineNumber,
                    std::string_view memberName) = 0;
  virtual void Error(std::string_view message, std::string_view filePath, int lineNumber,
                     std::string_view memberName) = 0;
  // QnLog calls this only for an assertion that failed.
  virtual void Assert(std::string_view message) = 0;
  // Comes before the texts of the same error, which QnLog throws again after the writers have had
  // it.
  virtual void Exception(const std::exception_ptr& exception) = 0;
  virtual void Exception(std::string_view message) = 0;
};

/// Writes to the engine's console, without the caller's place. It leaves out failed assertions.
class QnEngineLogWriter final : public IQnLogWriter {
 public:
  void Info(std::string_view message, std::string_view, int, std::string_view) override {
    Engine::Console::Information(message);
  }
  // Uses the same console call as Info, so the two look alike there.
  void Debug(std::string_view message, std::string_view, int, std::string_view) override {
    Engine::Console::Information(message);
  }
  void Warn(std::string_view message, std::string_view, int, std::string_view) override {
    Engine::Console::Warning(message);
  }
  void Error(std::string_view message, std::string_view, int, std::string_view) override {
    Engine::Console::Error(message);
  }
  void Assert(std::string_view) override {}
  void Exception(const std::exception_ptr& exception) override { Engine::Console::Exception(exception); }
  // The console has already been given the exception by the other overload, and these texts would
  // report it again.
  void Exception(std::string_view) override {}
  void Dispose() override {}
};

}  // namespace Quarn::Core
