#pragma once

#include <functional>

#include "foundation/preferences/preference_writer.h"

namespace Wexlor::UserPreferences {

/// Debug settings, in a file of their own. Answers come through a callback, before the call returns.
class DebugPrefsImpl final : public PreferenceWriter {
 public:
  template <class T>
  using Result = std::function<void(T)>;

  /// In the host's data folder.
  static std::filesystem::path FilePathToSave();

  /// Reads the file now, and throws if it does not parse.
  DebugPrefsImpl();

  void GetAllKeys(const Result<std::vector<std::string>>& result) const { result(Repository().GetAllKeys()); }
  void HasKey(std::string_view key, const Result<bool>& result) const { result(Repository().Contains(key)); }

  // These call back only when the key holds a value of their kind.

  void GetBool(std::string_view key, const Result<bool>& result) const { Get(key, result); }
  void GetInt(std::string_view key, const Result<int32_t>& result) const { Get(key, result); }
  void GetFloat(std::string_view key, const Result<float>& result) const { Get(key, result); }
  void GetString(std::string_view key, const Result<std::string>& result) const { Get(key, result); }
  void GetByteArray(std::string_view key, const Result<ByteArray>& result) const { Get(key, result); }

 private:
  template <class T>
  void Get(std::string_view key, const Result<T>& result) const {
    if (const T* value = Repository().TryGet<T>(key)) result(*value);
  }
};

}  // namespace Wexlor::UserPreferences
