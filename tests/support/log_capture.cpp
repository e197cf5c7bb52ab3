/*
 * Routes console messages into three lists by severity while the capture lives, then restores the
 * previous sink and turns errors nobody took into test failures.
 */
#include "support/log_capture.h"

#include <utility>

#include <gtest/gtest.h>

namespace Testing {

using Engine::Severity;

LogCapture::LogCapture()
    : _previous(Engine::Console::SetSink([this](Severity severity, std::string_view message) {
        auto& entries = severity == Severity::Information ? _information
                        : severity == Severity::Warning   ? _warnings
                                                          : _errors;
        entries.emplace_back(message);
      })) {}

LogCapture::~LogCapture() {
  // The sink captures `this`, so it must go before the lists are destroyed.
  Engine::Console::SetSink(std::move(_previous));
  for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() { return std::exchange(_errors, {}); }

}  // namespace Testing
