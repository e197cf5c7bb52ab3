#include "foundation/preferences/preference_file.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/platform/files.h"

namespace Wexlor::UserPreferences {

ByteArray LocalPreferenceFile::Read() {
  // A file that cannot be examined is not a missing one: taken for empty, it would be overwritten by the next save.
  std::error_code error;
  if (!std::filesystem::exists(_filePathToSave, error) && !error) return {};
  const std::string contents = Engine::Files::Read(_filePathToSave);
  return {contents.begin(), contents.end()};
}

void LocalPreferenceFile::Write(const ByteArray& bytes) {
  Engine::Files::ReplaceAtomically(_filePathToSave, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void LocalPreferenceFile::Delete() {
  std::error_code error;
  std::filesystem::remove(_filePathToSave, error);
  if (error) throw Engine::IoError(fmt::format("cannot delete {}: {}", _filePathToSave.string(), error.message()));
}

}  // namespace Wexlor::UserPreferences
