#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A new empty folder, removed with all its contents.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

  /// Makes the folders on the way, too.
  void Write(const std::filesystem::path& file, std::string_view contents) const;

 private:
  std::filesystem::path _path;
};

}  // namespace Testing
