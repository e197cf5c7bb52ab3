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
    // Saved before it is used, so that it never changes once something has been logged with it.
    preferences.Flush();
    preferences.WaitForFlush();
  }
  return preferences.GetString(key);
}

}  // namespace Sdk
