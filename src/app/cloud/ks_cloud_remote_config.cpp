/*
 * Copies the remote values into a local map and answers the typed reads from that map alone. The
 * map is replaced only after a successful fetch, so until then a read gives its caller's default.
 */
#include "app/cloud/ks_cloud_remote_config.h"

#include <fmt/core.h>

#include "sdk/services.h"

namespace Kesto::Cloud {

Task<> KsCloudRemoteConfig::Initialize(Sdk::ConfigValues defaultValues) {
  co_await Sdk::Cloud().SetDefaults(std::move(defaultValues));
  co_await Fetch();
}

Task<> KsCloudRemoteConfig::Fetch() {
  try {
    co_await Sdk::Cloud().Fetch(std::chrono::seconds(0));
  } catch (const std::exception&) {
    co_return;
  }
  // The fetch can also return without success, so its status is checked before the map is touched.
  if (Sdk::Cloud().LastFetchStatus() != Sdk::FetchStatus::Success) co_return;
  co_await Sdk::Cloud().Activate();
  _values = Sdk::Cloud().AllValues();
  // The new values may be malformed in their own way, so each key may warn again.
  _ignoredKeys.clear();
}

// The pointer leads into the map, so it must not be kept across a fetch or Dispose.
const Sdk::ConfigValue* KsCloudRemoteConfig::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

// Converts the value with the given member function. If the remote text is "abc", GetLong with a
// default of 5 warns and returns 5.
template <class T>
T KsCloudRemoteConfig::Get(std::string_view key, T defaultValue, T (Sdk::ConfigValue::*read)() const) const {
  try {
    const Sdk::ConfigValue* value = Find(key);
    return value ? (value->*read)() : defaultValue;
  } catch (const FormatError& error) {
    // The insertion succeeds only for a key not yet in the set, which limits the warning to one
    // per key.
    if (_ignoredKeys.emplace(key).second) {
      Console::Warning(fmt::format("The remote value \"{}\" is ignored: {}", key, error.what()));
    }
    return defaultValue;
  }
}

int64_t KsCloudRemoteConfig::GetLong(std::string_view key, int64_t defaultValue) const {
  return Get(key, defaultValue, &Sdk::ConfigValue::LongValue);
}

std::string KsCloudRemoteConfig::GetString(std::string_view key, std::string defaultValue) const {
  if (const Sdk::ConfigValue* value = Find(key)) return value->StringValue();
  return defaultValue;
}

double KsCloudRemoteConfig::GetDouble(std::string_view key, double defaultValue) const {
  return Get(key, defaultValue, &Sdk::ConfigValue::DoubleValue);
}

bool KsCloudRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  return Get(key, defaultValue, &Sdk::ConfigValue::BooleanValue);
}

}  // namespace Kesto::Cloud
