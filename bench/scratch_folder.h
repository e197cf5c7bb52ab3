/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of an
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/errors.h"

namespace Bench {

/// A new empty folder, removed with all its contents.
class ScratchFolder {
 public:
  ScratchFolder() {
    // Replaces the X's in place, so the path holds the real name from here on.
    if (!mkdtemp(_path.data())) throw Engine::IoError("cannot make a temporary folder");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "brackle-bench-XXXXXX";
};

}  // namespace Bench
