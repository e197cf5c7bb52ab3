/*
 * Brings the cloud service up in order: the dependency check, then remote config, then the
 * installation token and analytics together. If the check gives anything but Available, Initialize
 * returns early and starts neither half.
 */
#include "app/cloud/ks_cloud.h"

#include "engine/tasks/when.h"
#include "foundation/di/injection.h"
#include "sdk/services.h"

namespace Kesto::Cloud {

void KsCloud::Describe(TypeBuilder<KsCloud>& type) {
  type.Implements<IDisposable>().Annotate(Wexlor::InjectAttribute::For<KsCloud>());
}

Task<> KsCloud::Initialize(Sdk::ConfigValues remoteConfigDefaults) {
  _dependencyStatus = co_await CheckAndFixDependency();
  if (!IsInitialized()) co_return;
  co_await Require(_remoteConfig).Initialize(std::move(remoteConfigDefaults));
  const Task<> token = FetchInstallationsToken();
  co_await WhenAll(token, Require(_analytics).Initialize());
}

Task<Sdk::DependencyStatus> KsCloud::CheckAndFixDependency() { return Sdk::Cloud().CheckAndFixDependencies(); }

// A failure is caught here and leaves the stored token as it was, so it cannot fail the WhenAll in
// Initialize.
Task<> KsCloud::FetchInstallationsToken() {
  try {
    _installationsToken = co_await Sdk::Cloud().GetInstallationToken(true);
  } catch (const std::exception&) {
    // Nothing needs the token.
    co_return;
  }
}

void KsCloud::Dispose() {
  if (_analytics) std::exchange(_analytics, nullptr)->Dispose();
  if (_remoteConfig) std::exchange(_remoteConfig, nullptr)->Dispose();
}

}  // namespace Kesto::Cloud
