#pragma once

#include <memory>
#include <vector>

#include "app/analytics/ks_analytics_service.h"
#include "app/boot/ks_boot_config.h"
#include "app/boot/ks_boot_context.h"
#include "app/storage/ks_remote_config_storage.h"
#include "app/ui/ks_ui_system.h"
#include "foundation/application/application_service.h"

namespace Kesto::Core {

/// The process's application service. It registers and starts the framework's services, carries out the player's
/// consent and opt-out, and releases its disposables, the last first, when the program closes.
class KsAppService : public Wexlor::Application::ApplicationServiceBase,
                     public std::enable_shared_from_this<KsAppService> {
 public:
  using IServiceCollection = Wexlor::DependencyInjection::IServiceCollection;
  using IServiceLocator = Wexlor::DependencyInjection::IServiceLocator;

  static constexpr int DefaultPrivacyPolicyVersion = 1;

  static void Describe(TypeBuilder<KsAppService>& type);

  /// The one constructed last, until it is disposed; otherwise null.
  static KsAppService* Instance();
  static bool HasInstance() { return Instance() != nullptr; }

  KsAppService();
  ~KsAppService() override;

  // These are null until the service has been configured.
  const std::shared_ptr<UI::KsUISystem>& UISystem() const { return _uiSystem; }
  const std::shared_ptr<KsAnalyticsService>& Analytics() const { return _analytics; }
  const std::shared_ptr<KsRemoteConfigStorage>& RemoteConfigStorage() const { return _remoteConfigStorage; }
  const std::shared_ptr<Kesto::Attribution::KsAttribution>& Attribution() const { return _attribution; }
  const std::shared_ptr<Kesto::Cloud::KsCloud>& Cloud() const { return _cloud; }

  bool IsBootScene() const { return _bootContext && _bootContext->IsBootScene(); }
  /// The current version, from remote config.
  int PrivacyPolicyVersion() const;

  void ConfigureServices(IServiceCollection& services) override;
  Task<> ConfigureAsync(std::shared_ptr<IServiceLocator> locator) override;
  Task<> StartAsync() override;
  void Terminate() override;
  void Dispose() override;

  void AfterLaunch() { OnReady(); }

  void AddDisposable(DisposablePtr disposable) { _subscriptions.push_back(std::move(disposable)); }
  /// Does not dispose it.
  bool RemoveDisposable(const DisposablePtr& disposable);

  /// A locator over `services` that falls back on this service's own.
  std::shared_ptr<IServiceLocator> CreateServiceLocator(
      const Wexlor::DependencyInjection::ServiceCollection& services) const;

  /// Stores the current version as accepted, and logs "opt_in".
  Task<> ConsentPolicy();
  /// Has the attribution service forget the device. Analytics stay on.
  Task<> OptOut();

 protected:
  virtual void OnReady() {}
  virtual void OnConfigureBootServices(KsBootConfig& /*bootConfig*/) {}
  virtual void ConfigureCustomServices(IServiceCollection& /*services*/) {}
  virtual Task<> ConfigureCustomAsync(std::shared_ptr<IServiceLocator> /*locator*/) { return {}; }
  /// The start waits until all of these have ended, and fails if one has; then the same for
  /// `CreateAfterInitializeTasks`.
  virtual void CreateInitializeTasks(std::vector<Task<>>& tasks);
  virtual void CreateAfterInitializeTasks(std::vector<Task<>>& /*tasks*/) {}

 private:
  void ConfigureBootServices(IServiceCollection& services);
  Task<> InitializeAttributionAsync();
  Task<> InitializeCloudAsync();

  std::shared_ptr<KsBootConfig> _bootConfig;
  std::shared_ptr<IKsBootContext> _bootContext;
  std::shared_ptr<IServiceLocator> _locator;
  std::vector<DisposablePtr> _subscriptions;
  Subscription _quitting;

  std::shared_ptr<UI::KsUISystem> _uiSystem;
  std::shared_ptr<KsAnalyticsService> _analytics;
  std::shared_ptr<KsRemoteConfigStorage> _remoteConfigStorage;
  std::shared_ptr<Kesto::Attribution::KsAttribution> _attribution;
  std::shared_ptr<Kesto::Cloud::KsCloud> _cloud;
};

}  // namespace Kesto::Core
