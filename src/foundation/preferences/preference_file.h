#pragma once

#include <filesystem>

#include "foundation/preferences/preference_data.h"

namespace Wexlor::UserPreferences {

/// Where a repository's bytes are kept.
class IPreferenceFile {
 public:
  virtual ~IPreferenceFile() = default;

  /// Empty when there is no file.
  virtual ByteArray Read() = 0;
  virtual void Write(const ByteArray& bytes) = 0;
  virtual void Delete() = 0;
};

/// A file on disk. Every failure is an `IoError`.
class LocalPreferenceFile final : public IPreferenceFile {
 public:
  explicit LocalPreferenceFile(std::filesystem::path filePathToSave) : _filePathToSave(std::move(filePathToSave)) {}

  const std::filesystem::path& FilePathToSave() const { return _filePathToSave; }

  ByteArray Read() override;
  /// Makes the folder if it is missing. Even if this is interrupted, the file is wholly old or wholly new.
  void Write(const ByteArray& bytes) override;
  void Delete() override;

 private:
  std::filesystem::path _filePathToSave;
};

}  // namespace Wexlor::UserPreferences
