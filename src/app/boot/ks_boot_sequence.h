/*
 * Puts the steps of a boot run behind an interface and implements them once for any service
 * derived from `KsAppService`. The boot calls `LaunchService` on a first boot, the two scene steps
 * only if the run has a context, and `Dispose` at the end, also after a failure. A variant derives
 * from `KsBootSequenceBase` and sets the landing scene, the service factory or `OnDispose`.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/boot/ks_boot_context.h"
#include "app/service/ks_app_service.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "foundation/application/bootstrap.h"

namespace Kesto::Core {

/// The steps of one run of the boot.
class IKsBootSequence : public IDisposable, public std::enable_shared_from_this<IKsBootSequence> {
 public:
  virtual Task<> LaunchService() = 0;
  virtual Task<> ProcessBootScene(std::shared_ptr<IKsBootContext> context, bool isFirstBoot) = 0;
  virtual Task<> TransitScene() = 0;
};

/// Launches a `TService`, lets the boot scene show its screens, and loads the landing scene if it names one.
template <std::derived_from<KsAppService> TService>
class KsBootSequenceBase : public IKsBootSequence {
 public:
  const std::string& LandingScene() const { return _landingScene; }

  /// Fails if the service fails to start.
  Task<> LaunchService() override {
    namespace Bootstrap = Wexlor::Application::Bootstrap;
    if (Bootstrap::IsLaunched()) throw InvalidOperationError("Bootstrap has already launched");
    const TaskSource<> start;
    const auto onComplete = [start] { start.SetResult(); };
    const auto onFailure = [start](const std::exception_ptr& error) { start.SetError(error); };
    // On false no outcome is awaited and `AfterLaunch` is skipped, but the step still succeeds.
    if (!Bootstrap::Launch<TService>(GetServiceFactory(), onComplete, onFailure)) co_return;
    co_await WaitUntil([start] { return start.IsCompleted(); });
    // Raises the error that `onFailure` stored, so `AfterLaunch` is reached only with a started
    // service.
    co_await start.GetTask();
    Require(KsAppService::Instance()).AfterLaunch();
  }

  Task<> ProcessBootScene(std::shared_ptr<IKsBootContext> context, bool isFirstBoot) override {
    Require(context).RequireBootScene();
    co_await context->ProcessBootScene(isFirstBoot);
  }

  Task<> TransitScene() override { return _landingScene.empty() ? Task<>() : Scenes::LoadAsync(_landingScene); }

  void Dispose() override { OnDispose(); }

 protected:
  explicit KsBootSequenceBase(std::string landingScene) : _landingScene(std::move(landingScene)) {}

  // The name is read when `TransitScene` is called, so a derived sequence can still choose it
  // during the earlier steps.
  void SetLandingScene(std::string name) { _landingScene = std::move(name); }

  virtual void OnDispose() {}
  /// Without one the service is constructed without arguments.
  virtual std::function<std::shared_ptr<TService>()> GetServiceFactory() { return nullptr; }

 private:
  std::string _landingScene;
};

class KsBootSequence final : public KsBootSequenceBase<KsAppService> {
 public:
  explicit KsBootSequence(std::string landingScene) : KsBootSequenceBase(std::move(landingScene)) {}
};

}  // namespace Kesto::Core
