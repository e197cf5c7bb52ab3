/*
 * Takes the application service from registration to shutdown. Registration puts the boot
 * configuration and context first, then the framework's singletons, then the subclass's additions;
 * configuration resolves the services into members, and the start runs their initialisation in two
 * waves. The running instance is a process-wide pointer, set by the constructor and cleared by
 * disposal or destruction. Configuration must precede the start and the consent actions, which
 * work through members that are null until then.
 */
#include "app/service/ks_app_service.h"

#include <algorithm>
#include <ranges>

#include "app/boot/ks_boot.h"
#include "app/service/ks_app_callbacks.h"
#include "app/storage/ks_common_player_storage.h"
#include "app/util/ks_vibrator.h"
#include "engine/core/pooled_list.h"
#include "engine/platform/application.h"
#include "engine/tasks/when.h"
#include "foundation/application/bootstrap.h"
#include "foundation/di/service_locator.h"

namespace Kesto::Core {
namespace {

using Kesto::Attribution::KsAttribution;
using Kesto::Cloud::KsCloud;

struct RunningService {
  KsAppService* instance = nullptr;
};

KsAppService*& Running() { return ProcessState<RunningService>().instance; }

// The hook is taken by value, so it lives in the coroutine's frame until the await is over. An
// empty hook completes at once.
Task<> RunIgnoringFailure(AsyncWork hook) {
  try {
    if (hook) co_await hook();
  } catch (const std::exception&) {
    // The player's choice has been saved, and stands whatever the hook makes of it.
    co_return;
  }
}

}  // namespace

void KsAppService::Describe(TypeBuilder<KsAppService>& type) { type.Base<ApplicationServiceBase>(); }

KsAppService* KsAppService::Instance() { return Running(); }

KsAppService::KsAppService() : _quitting(Application::Quitting().Subscribe(Wexlor::Application::Bootstrap::Shutdown)) {
  // A later instance takes this place over. The comparisons in the destructor and in Dispose keep
  // an older one from clearing the newer one's entry.
  Running() = this;
}

KsAppService::~KsAppService() {
  if (Running() == this) Running() = nullptr;
}

int KsAppService::PrivacyPolicyVersion() const {
  return static_cast<int>(Require(_remoteConfigStorage).GetLong("privacy_policy_version", DefaultPrivacyPolicyVersion));
}

void KsAppService::ConfigureServices(IServiceCollection& services) {
  ConfigureBootServices(services);
  services.AddSingleton<UI::KsUISystem>();
  services.AddSingleton<KsAnalyticsService>();
  services.AddSingleton<KsCloud>();
  services.AddSingleton<KsAttribution>();
  services.AddSingleton<KsRemoteConfigStorage>();
  ConfigureCustomServices(services);
}

void KsAppService::ConfigureBootServices(IServiceCollection& services) {
  _bootConfig = KsBoot::Config();
  // The subclass edits the configuration before the default is considered, so a UI config that it
  // adds is kept and the default only fills a gap.
  OnConfigureBootServices(*_bootConfig);
  if (!_bootConfig->Has<UI::KsUIConfig>()) _bootConfig->Add(std::make_shared<UI::KsUIConfig>());
  services.AddSingleton<KsBootConfig>(_bootConfig);
  _bootConfig->ConfigureServices(services);
  // A context that KsBoot already holds is shared; a new one is made only when there is none.
  _bootContext = KsBoot::Context() ? KsBoot::Context() : std::make_shared<KsBootContext>();
  services.AddSingleton<IKsBootContext>(_bootContext);
}

Task<> KsAppService::ConfigureAsync(std::shared_ptr<IServiceLocator> locator) {
  _locator = locator;
  _uiSystem = locator->GetService<UI::KsUISystem>();
  _analytics = locator->GetService<KsAnalyticsService>();
  _remoteConfigStorage = locator->GetService<KsRemoteConfigStorage>();
  _attribution = locator->GetService<KsAttribution>();
  Require(_analytics).SetAttributionService(_attribution);
  _cloud = locator->GetService<KsCloud>();
  // The cloud's analytics object is only handed over here. It is activated during the start, once
  // the cloud has been initialised.
  _analytics->SetCloudService(Require(_cloud).Analytics());
  co_await ConfigureCustomAsync(locator);
}

Task<> KsAppService::StartAsync() {
  // Added before the tasks are created, so that it is disposed after whatever they add.
  AddDisposable(KsVibrator::GetOrCreateInstance());
  // The second wave's tasks are not even created until the first wave has ended, so they can build
  // on its results. The calls are virtual through the member pointers, so a subclass's overrides
  // take part.
  for (const auto createTasks : {&KsAppService::CreateInitializeTasks, &KsAppService::CreateAfterInitializeTasks}) {
    PooledList<Task<>> tasks;
    (this->*createTasks)(tasks);
    co_await WhenAllEnded(tasks);
  }
}

void KsAppService::CreateInitializeTasks(std::vector<Task<>>& tasks) {
  tasks.push_back(Require(_uiSystem).Initialize());
  tasks.push_back(InitializeAttributionAsync());
  tasks.push_back(InitializeCloudAsync());
}

Task<> KsAppService::InitializeAttributionAsync() {
  co_await Require(_attribution).Initialize();
  _attribution->SetEnabled(true);
}

Task<> KsAppService::InitializeCloudAsync() {
  co_await Require(_cloud).Initialize();
  Require(_cloud->Analytics()).Activate();
}

void KsAppService::Terminate() {
  ApplicationServiceBase::Terminate();
  // The member is emptied first, so a disposable that adds or removes others while being disposed
  // cannot disturb the loop. Added as A, B, C, they are disposed as C, B, A.
  const auto subscriptions = std::exchange(_subscriptions, {});
  for (const DisposablePtr& disposable : std::views::reverse(subscriptions)) {
    if (disposable) disposable->Dispose();
  }
}

void KsAppService::Dispose() {
  if (Running() == this) Running() = nullptr;
  _locator.reset();
}

bool KsAppService::RemoveDisposable(const DisposablePtr& disposable) {
  const auto found = std::ranges::find(_subscriptions, disposable);
  if (found == _subscriptions.end()) return false;
  // Only the first match goes: an object that was added twice stays registered once.
  _subscriptions.erase(found);
  return true;
}

std::shared_ptr<KsAppService::IServiceLocator> KsAppService::CreateServiceLocator(
    const Wexlor::DependencyInjection::ServiceCollection& services) const {
  return Wexlor::DependencyInjection::BuildServiceLocator(services, _locator);
}

Task<> KsAppService::ConsentPolicy() {
  KsCommonPlayerStorage::SetPrivacyPolicyVersion(Require(Instance()).PrivacyPolicyVersion());
  // Saving comes before the event and the hook, so the accepted version is stored even if one of
  // them fails.
  KsCommonPlayerStorage::Save();
  Require(_analytics).Log(KsAnalyticsCommonEvent::OptIn);
  co_await RunIgnoringFailure(KsAppCallbacks::Current().OnConsentPolicy);
}

Task<> KsAppService::OptOut() {
  // The request to forget the device is made before attribution is switched off, and the flag is
  // saved before the hook runs, so a failing hook leaves the opt-out in force.
  Require(_attribution).ForgetMeForGdpr();
  _attribution->SetEnabled(false);
  KsCommonPlayerStorage::SetOptOut(true);
  KsCommonPlayerStorage::Save();
  co_await RunIgnoringFailure(KsAppCallbacks::Current().OnOptOut);
}

}  // namespace Kesto::Core
