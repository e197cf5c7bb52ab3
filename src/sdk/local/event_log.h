#pragma once

#include <filesystem>

#include "engine/core/json.h"

namespace Sdk {

/// A file in the data folder with a JSON object on each line. A line is written whole or not at all, and one left
/// unfinished in the file stays on a line of its own. When the file is full it becomes "<name>.1", in place of
/// the one before. While the file cannot be written, or is full and cannot become "<name>.1", events are dropped, and
/// that costs one warning.
class EventLog {
 public:
  static constexpr uintmax_t MaxBytes = 1 << 20;

  explicit EventLog(std::string_view fileName);

  /// Adds the member "time", and writes the line at once. False if that failed.
  bool Append(Engine::Json::Members members);
  void Erase() const;
  /// Empty if there is none.
  std::string FirstLine() const;

 private:
  /// Warns of `problem` if nothing was warned of yet, and returns false.
  bool Drop(std::string_view problem);

  std::filesystem::path _file;
  std::filesystem::path _olderFile;
  bool _hasWarned = false;
};

}  // namespace Sdk
