#pragma once

#include <optional>

#include "sdk/cloud_service.h"
#include "sdk/local/event_log.h"

namespace Sdk {

/// Analytics that go to analytics.jsonl and remote config that comes from remote_config.json, both in the data folder.
class LocalCloud : public CloudService {
 public:
  Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
  Engine::Task<std::string> GetInstallationToken(bool forceRefresh) override;

  void SetAnalyticsCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
  Engine::Task<std::string> GetAnalyticsInstanceId() override;
  void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;

  Engine::Task<> SetDefaults(ConfigValues defaults) override;
  /// Always reads the file anew. Without one it fetches nothing, successfully.
  Engine::Task<> Fetch(std::chrono::seconds maxCacheAge) override;
  FetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
  Engine::Task<bool> Activate() override;
  ConfigValues AllValues() const override;

 private:
  EventLog _log{"analytics.jsonl"};
  bool _isCollecting = false;
  std::string _installationToken;
  FetchStatus _lastFetchStatus = FetchStatus::Pending;
  ConfigValues _defaults;
  std::optional<ConfigValues> _fetched;
  ConfigValues _active;
};

}  // namespace Sdk
