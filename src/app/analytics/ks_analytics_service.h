#pragma once

#include <memory>
#include <span>

#include "app/analytics/ks_analytics_key.h"
#include "app/analytics/ks_analytics_param.h"
#include "app/attribution/ks_attribution.h"
#include "app/cloud/ks_cloud_analytics.h"

namespace Kesto::Core {

/// Where all analytics go: each event to the analytics service and, if its key has a token, without its parameters to
/// the attribution service. Once disposed it does nothing.
class KsAnalyticsService final : public IDisposable {
 public:
  static void Describe(TypeBuilder<KsAnalyticsService>& type);

  void SetCloudService(std::shared_ptr<Cloud::KsCloudAnalytics> analytics);
  void SetAttributionService(std::shared_ptr<Attribution::KsAttribution> attribution);

  void Log(const KsAnalyticsKey& key, std::span<const KsAnalyticsParam> parameters = {}) const;
  void Dispose() override;

 private:
  void LogCloud(const KsAnalyticsKey& key, std::span<const KsAnalyticsParam> parameters) const;
  void LogAttribution(const KsAnalyticsKey& key) const;

  bool mIsDisposed = false;
  std::shared_ptr<Cloud::KsCloudAnalytics> mAnalytics;
  std::shared_ptr<Attribution::KsAttribution> mAttribution;
};

}  // namespace Kesto::Core
