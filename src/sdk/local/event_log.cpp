/*
 * Appends JSON objects to a file, one a line, each stamped with the time in UTC. Before a write, a
 * full file is moved aside, so at most two files exist. File trouble comes back to the caller as
 * false.
 */
#include "sdk/local/event_log.h"

#include <fstream>

#include <fmt/chrono.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Sdk {

namespace fs = std::filesystem;

// The host must be set before a log is made. `_olderFile` is built from `_file`, which is declared
// first for that reason.
EventLog::EventLog(std::string_view fileName)
    : _file(Engine::Application::GetHost().DataFolder() / fileName), _olderFile(_file.string() + ".1") {}

bool EventLog::Append(Engine::Json::Members members) {
  const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Application::GetHost().WallClock());
  // Added last, so the caller's members still begin the line; `LocalAttribution` recognises its
  // request by that beginning.
  members.emplace_back("time", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now)));

  std::error_code error;
  // A failure here is not looked at, as it shows when the line is written.
  fs::create_directories(_file.parent_path(), error);
  // A file that does not exist yet sets `error` and skips the move. The size is tested before the
  // write, so a file of 1048575 bytes still takes one more line and may end up larger than
  // `MaxBytes`.
  if (const uintmax_t size = fs::file_size(_file, error); !error && size >= MaxBytes) {
    fs::rename(_file, _olderFile, error);
    if (error) {
      return Drop(fmt::format("{} is full and cannot become {} ({})", _file.string(), _olderFile.filename().string(),
                              error.message()));
    }
  }
  try {
    Engine::Files::AppendLine(_file, Engine::Json(std::move(members)).ToString());
    return true;
  } catch (const Engine::IoError&) {
    return Drop(fmt::format("{} cannot be written", _file.string()));
  }
}

bool EventLog::Drop(std::string_view problem) {
  // The flag is never cleared, so a later failure stays silent even if writing worked in between.
  if (!std::exchange(_hasWarned, true))
    Engine::Console::Warning(fmt::format("{}, so its events are dropped.", problem));
  return false;
}

void EventLog::Erase() const {
  std::error_code ignored;
  fs::remove(_file, ignored);
  fs::remove(_olderFile, ignored);
}

std::string EventLog::FirstLine() const {
  std::string line;
  std::getline(std::ifstream(_file), line);
  return line;
}

}  // namespace Sdk
