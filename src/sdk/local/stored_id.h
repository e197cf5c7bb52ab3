#pragma once

#include <string>

#include "engine/core/guid.h"
#include "engine/platform/preference_store.h"

namespace Sdk {

/// The random id that the preferences keep under a key, drawn and saved the first time it is asked for.
inline std::string StoredId(const std::string& key) {
  Engine::PreferenceStore& preferences = Engine::PreferenceStore::Current();
  if (preferences.GetString(key).empty()) {
    preferences.SetString(key, Engine::Guid::New().ToString());
    preferences.Flush();
  }
  return preferences.GetString(key);
}

}  // namespace Sdk
