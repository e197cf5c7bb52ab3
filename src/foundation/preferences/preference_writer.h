#pragma once

#include "engine/core/errors.h"
#include "foundation/preferences/preference_repository.h"

namespace Wexlor::UserPreferences {

/// What `UserPrefs` and `DebugPrefsImpl` have in common: they differ only in how they are read.
class PreferenceWriter {
 public:
  /// Changes are lost unless they are saved.
  void Save() { Repository().Save(); }
  /// Deletes the file too, at once.
  void DeleteAll() { Repository().DeleteAll(); }
  void DeleteKey(std::string_view key) { Repository().Remove(key); }

  // Each replaces what the key held, of whatever kind.

  void SetBool(std::string key, bool value) { Repository().Set(std::move(key), value); }
  void SetInt(std::string key, int32_t value) { Repository().Set(std::move(key), value); }
  void SetFloat(std::string key, float value) { Repository().Set(std::move(key), value); }
  void SetString(std::string key, std::string value) { Repository().Set(std::move(key), std::move(value)); }
  void SetByteArray(std::string key, ByteArray value) { Repository().Set(std::move(key), std::move(value)); }

 protected:
  explicit PreferenceWriter(std::shared_ptr<IPreferenceRepository> repository) : _repository(std::move(repository)) {}
  ~PreferenceWriter() = default;

  IPreferenceRepository& Repository() const { return Engine::Require(_repository); }

 private:
  std::shared_ptr<IPreferenceRepository> _repository;
};

}  // namespace Wexlor::UserPreferences
