/*
 * Fills the SDK's start configuration from an app token and an environment. Only the constructor
 * with arguments fills `_config`, which is what tells a real configuration from a dummy.
 */
#include "app/attribution/ks_attribution_config.h"

#include <fmt/core.h>

namespace Kesto::Attribution {

void KsAttributionSecret::Describe(TypeBuilder<KsAttributionSecret>& type) {
  type.Field("secretId", &KsAttributionSecret::secretId)
      .Field("info1", &KsAttributionSecret::info1)
      .Field("info2", &KsAttributionSecret::info2)
      .Field("info3", &KsAttributionSecret::info3)
      .Field("info4", &KsAttributionSecret::info4);
}

KsAttributionConfig::KsAttributionConfig(std::string appToken, KsAttributionEnvironment environment,
                                         std::optional<bool> allowSuppressLogLevel) {
  const bool isSandbox = environment == KsAttributionEnvironment::Sandbox;
  // An enum can hold a number that it does not name: 2 throws here, before the cast below would
  // pass it on unchecked.
  if (!isSandbox && environment != KsAttributionEnvironment::Production) {
    throw ArgumentError(fmt::format("Unexpected Environment: {}", static_cast<int>(environment)));
  }
  _config = {.appToken = std::move(appToken),
             .environment = static_cast<Sdk::AttributionEnvironment>(environment),
             .allowSuppressLogLevel = allowSuppressLogLevel,
             .onLog = [](std::string_view) {},
             .onEventSuccess = OnEventSuccessEvent,
             .onEventFailure = OnEventFailureEvent};
  // Unset counts as true: a sandbox with no value or with true gets the verbose level, while a
  // sandbox with false, and production, keep the SDK's default.
  if (isSandbox && allowSuppressLogLevel.value_or(true)) _config->logLevel = Sdk::AttributionLogLevel::Verbose;
}

// Replaces the whole secret, and throws on a dummy, which has nothing to hold it.
void KsAttributionConfig::SetAppSecret(int64_t secretId, int64_t info1, int64_t info2, int64_t info3, int64_t info4) {
  Require(_config ? &*_config : nullptr).appSecret = {secretId, info1, info2, info3, info4};
}

void KsAttributionConfig::SetAppSecret(const KsAttributionSecret& secret) {
  SetAppSecret(secret.secretId, secret.info1, secret.info2, secret.info3, secret.info4);
}

}  // namespace Kesto::Attribution
