/*
 * Owns the analytics and remote-config halves and records how far the service's start has come.
 * Both halves exist from construction, so they can be reached before Initialize has run, and
 * Dispose lets go of them.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/cloud/ks_cloud_analytics.h"
#include "app/cloud/ks_cloud_remote_config.h"

namespace Kesto::Cloud {

/// Starts the analytics and remote-config service. If that is unavailable, both halves stay inert.
class KsCloud final : public IDisposable, public std::enable_shared_from_this<KsCloud> {
 public:
  static void Describe(TypeBuilder<KsCloud>& type);

  Sdk::DependencyStatus DependencyStatus() const { return _dependencyStatus; }
  // Turns true as soon as the dependency check passes, which is before remote config and analytics
  // have finished starting.
  bool IsInitialized() const { return _dependencyStatus == Sdk::DependencyStatus::Available; }
  // Empty until a fetch has succeeded, so it may still be empty after Initialize.
  const std::optional<std::string>& InstallationsToken() const { return _installationsToken; }

  /// Both are null after `Dispose`.
  const std::shared_ptr<KsCloudAnalytics>& Analytics() const { return _analytics; }
  const std::shared_ptr<KsCloudRemoteConfig>& RemoteConfig() const { return _remoteConfig; }

  Task<> Initialize(Sdk::ConfigValues remoteConfigDefaults = {});
  void Dispose() override;

 private:
  Task<Sdk::DependencyStatus> CheckAndFixDependency();
  Task<> FetchInstallationsToken();

  // Starts as unavailable so that IsInitialized is false until the check has run.
  Sdk::DependencyStatus _dependencyStatus = Sdk::DependencyStatus::UnavailableDisabled;
  std::optional<std::string> _installationsToken;
  std::shared_ptr<KsCloudAnalytics> _analytics = std::make_shared<KsCloudAnalytics>();
  std::shared_ptr<KsCloudRemoteConfig> _remoteConfig = std::make_shared<KsCloudRemoteConfig>();
};

}  // namespace Kesto::Cloud
