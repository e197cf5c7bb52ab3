/*
 * Offers typed reads of remote config by passing each one on to the config object of the cloud
 * service. No value is kept here: each read looks that object up again through one private
 * accessor, so the cloud service must have its config by the time of the read.
 */
#pragma once

#include "app/cloud/ks_cloud.h"

namespace Kesto::Core {

/// The application's reads of remote config. Values never change after start-up; see `KsCloudRemoteConfig`.
class KsRemoteConfigStorage {
 public:
  static void Describe(TypeBuilder<KsRemoteConfigStorage>& type);

  explicit KsRemoteConfigStorage(std::shared_ptr<Cloud::KsCloud> cloud) : _cloud(std::move(cloud)) {}

  int64_t GetLong(std::string_view key, int64_t defaultValue) const { return Values().GetLong(key, defaultValue); }
  std::string GetString(std::string_view key, std::string defaultValue) const {
    return Values().GetString(key, std::move(defaultValue));
  }
  double GetDouble(std::string_view key, double defaultValue) const { return Values().GetDouble(key, defaultValue); }
  bool GetBool(std::string_view key, bool defaultValue) const { return Values().GetBool(key, defaultValue); }

  template <class T>
  T GetJson(std::string_view key, T defaultValue) const {
    return Values().GetJson(key, std::move(defaultValue));
  }

  // Works on the caller's own object, which is passed on by reference and not copied here.
  template <class T>
  T& OverwriteJson(std::string_view key, T& destination) const {
    return Values().OverwriteJson(key, destination);
  }

 private:
  // Both links are checked on each read: the injected cloud service, then its config.
  const Cloud::KsCloudRemoteConfig& Values() const { return Require(Require(_cloud).RemoteConfig()); }

  std::shared_ptr<Cloud::KsCloud> _cloud;
};

}  // namespace Kesto::Core
