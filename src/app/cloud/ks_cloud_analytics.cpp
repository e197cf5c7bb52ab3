/*
 * Starts analytics, switches collection on and off, and forwards events. Initialize turns
 * collection off before its first wait, so a caller has to use Activate afterwards.
 */
#include "app/cloud/ks_cloud_analytics.h"

#include "sdk/services.h"

namespace Kesto::Cloud {

Task<> KsCloudAnalytics::Initialize() {
  Deactivate();
  _analyticsInstanceId = co_await Sdk::Cloud().GetAnalyticsInstanceId();
  // Set last, so events are dropped until the id is there, and still are if getting it throws.
  _isInitialized = true;
}

void KsCloudAnalytics::Activate() { Sdk::Cloud().SetAnalyticsCollectionEnabled(true); }
void KsCloudAnalytics::Deactivate() { Sdk::Cloud().SetAnalyticsCollectionEnabled(false); }

void KsCloudAnalytics::Log(std::string_view eventName, std::span<const Sdk::EventParameter> parameters) const {
  if (_isInitialized) Sdk::Cloud().LogEvent(eventName, parameters);
}

void KsCloudAnalytics::Log(std::string_view eventName, std::string parameterName,
                           decltype(Sdk::EventParameter::value) value) const {
  const Sdk::EventParameter parameter{std::move(parameterName), std::move(value)};
  Log(eventName, {&parameter, 1});
}

}  // namespace Kesto::Cloud
