/*
 * Passes each logged event to a cloud and an attribution service, either of which may be unset.
 * Log tries the cloud first, then attribution, which gets just the token and no parameters.
 * Dispose ends this for good: it releases both services, and later setters change nothing.
 */
#include "app/analytics/ks_analytics_service.h"

#include "foundation/di/injection.h"

namespace Kesto::Core {

void KsAnalyticsService::Describe(TypeBuilder<KsAnalyticsService>& type) {
  type.Implements<IDisposable>().Annotate(Wexlor::InjectAttribute::For<KsAnalyticsService>());
}

void KsAnalyticsService::SetCloudService(std::shared_ptr<Cloud::KsCloudAnalytics> analytics) {
  // After Dispose the argument is dropped, so a service that arrives late is not kept alive here.
  if (!mIsDisposed) mAnalytics = std::move(analytics);
}

void KsAnalyticsService::SetAttributionService(std::shared_ptr<Attribution::KsAttribution> attribution) {
  if (!mIsDisposed) mAttribution = std::move(attribution);
}

void KsAnalyticsService::Log(const KsAnalyticsKey& key, std::span<const KsAnalyticsParam> parameters) const {
  LogCloud(key, parameters);
  LogAttribution(key);
}

void KsAnalyticsService::Dispose() {
  mAnalytics.reset();
  mAttribution.reset();
  mIsDisposed = true;
}

void KsAnalyticsService::LogCloud(const KsAnalyticsKey& key, std::span<const KsAnalyticsParam> parameters) const {
  if (!mAnalytics) return;
  std::vector<Sdk::EventParameter> converted;
  for (const KsAnalyticsParam& parameter : parameters) {
    // A parameter of no type converts to nothing and is left out; the others keep their order.
    if (auto cloudParameter = parameter.ToCloudParam()) converted.push_back(std::move(*cloudParameter));
  }
  mAnalytics->Log(key.CloudEventName(), converted);
}

void KsAnalyticsService::LogAttribution(const KsAnalyticsKey& key) const {
  if (mAttribution && !key.AttributionEventToken().empty()) mAttribution->TrackAppEvent(key.AttributionEventToken());
}

}  // namespace Kesto::Core
