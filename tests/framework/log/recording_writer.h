/*
 * Provides a log writer that records its calls as text, so that tests can compare them. The number
 * is a template argument because the log keeps one writer per class. Several writers may share one
 * list, which then shows the order across them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "framework/log/qn_log_writer.h"

namespace Quarn::Core {

/// Notes what it is given, after its number. Each number is a class of its own.
template <int Number>
class RecordingWriter final : public IQnLogWriter {
 public:
  // Keeps a reference, so the list must outlive the writer.
  explicit RecordingWriter(std::vector<std::string>& entries) : _entries(entries) {}

  // Set by Info only.
  std::string lastPlace;
  // Does nothing by default, because calling an empty std::function would throw.
  std::function<void()> onWarn = [] {};

  void Info(std::string_view message, std::string_view file, int line, std::string_view member) override {
    lastPlace = fmt::format("{}:{} {}", file, line, member);
    Note("info", message);
  }
  void Debug(std::string_view message, std::string_view, int, std::string_view) override { Note("debug", message); }
  void Warn(std::string_view message, std::string_view, int, std::string_view) override {
    // Runs before the note, so whatever the hook causes is listed ahead of the warning.
    onWarn();
    Note("warn", message);
  }
  void Error(std::string_view message, std::string_view, int, std::string_view) override { Note("error", message); }
  void Assert(std::string_view message) override { Note("assert", message); }
  void Exception(const std::exception_ptr& exception) override { Note("thrown", Engine::MessageOf(exception)); }
  void Exception(std::string_view message) override { Note("text", message); }
  void Dispose() override { Note("dispose", ""); }

 private:
  void Note(std::string_view kind, std::string_view message) {
    _entries.push_back(fmt::format("{} {}:{}", Number, kind, message));
  }

  std::vector<std::string>& _entries;
};

}  // namespace Quarn::Core
