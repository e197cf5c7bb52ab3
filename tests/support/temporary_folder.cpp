/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/errors.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brackle-test-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw Engine::IoError("cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps filesystem errors from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view contents) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << contents;
}

}  // namespace Testing
