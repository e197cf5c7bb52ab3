#pragma once

#include "foundation/preferences/preference_writer.h"

namespace Wexlor {

/// The user's preferences. A getter gives its default unless the key holds a value of that very kind.
class UserPrefs final : public UserPreferences::PreferenceWriter {
 public:
  using ByteArray = UserPreferences::ByteArray;

  /// In the host's data folder.
  static std::filesystem::path DefaultFilePathToSave();

  /// Reads the default file now, and throws if it does not parse.
  UserPrefs();
  explicit UserPrefs(std::shared_ptr<UserPreferences::IPreferenceRepository> repository)
      : PreferenceWriter(std::move(repository)) {}

  std::vector<std::string> GetAllKeys() const { return Repository().GetAllKeys(); }
  bool HasKey(std::string_view key) const { return Repository().Contains(key); }

  bool GetBool(std::string_view key, bool defaultValue) const { return Get(key, defaultValue); }
  int32_t GetInt(std::string_view key, int32_t defaultValue) const { return Get(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
  std::string GetString(std::string_view key, const std::string& defaultValue) const { return Get(key, defaultValue); }
  ByteArray GetByteArray(std::string_view key, const ByteArray& defaultValue) const { return Get(key, defaultValue); }

 private:
  template <class T>
  T Get(std::string_view key, const T& defaultValue) const {
    const T* value = Repository().TryGet<T>(key);
    return value ? *value : defaultValue;
  }
};

}  // namespace Wexlor
