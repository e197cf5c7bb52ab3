#pragma once

#include <set>

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "engine/core/json_records.h"
#include "sdk/cloud_service.h"

namespace Kesto::Cloud {

/// A local copy of the remote values, filled by one fetch. A key that is absent gives the caller's default, and so,
/// with a warning the first time, does a value that is not the number or flag it is read as.
class KsCloudRemoteConfig final : public IDisposable, public std::enable_shared_from_this<KsCloudRemoteConfig> {
 public:
  /// A fetch that fails is not an error, and leaves the copy as it was.
  Task<> Initialize(Sdk::ConfigValues defaultValues = {});

  int64_t GetLong(std::string_view key, int64_t defaultValue) const;
  std::string GetString(std::string_view key, std::string defaultValue) const;
  double GetDouble(std::string_view key, double defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;

  template <class T>
  T GetJson(std::string_view key, T defaultValue) const {
    const Sdk::ConfigValue* value = Find(key);
    return value ? FromJson<T>(value->StringValue()) : defaultValue;
  }

  /// A document that does not fit is a `JsonError`, and changes nothing.
  template <class T>
  T& OverwriteJson(std::string_view key, T& destination) const {
    if (const Sdk::ConfigValue* value = Find(key)) OverwriteFromJson(value->StringValue(), destination);
    return destination;
  }

  void Dispose() override {
    _values.clear();
    _ignoredKeys.clear();
  }

 private:
  Task<> Fetch();
  const Sdk::ConfigValue* Find(std::string_view key) const;

  template <class T>
  T Get(std::string_view key, T defaultValue, T (Sdk::ConfigValue::*read)() const) const;

  Sdk::ConfigValues _values;
  mutable std::set<std::string, std::less<>> _ignoredKeys;
};

}  // namespace Kesto::Cloud
