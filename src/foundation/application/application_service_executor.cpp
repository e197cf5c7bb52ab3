/*
 * Runs an application service from a scene component: it registers the service, builds a locator,
 * awaits configuration and start, and only then passes on frames. `Terminate` takes the state
 * apart in the opposite direction.
 */
#include "foundation/application/application_service_executor.h"

namespace Wexlor::Application {

Engine::Task<> ApplicationServiceExecutor::StartAsync(std::shared_ptr<IApplicationService> service,
                                                      std::function<void()> onComplete) {
  _isStarted = false;
  _service = service;
  DependencyInjection::ServiceCollection services;
  services.AddSingleton<IApplicationService>(service);
  Engine::Require(service).ConfigureServices(services);
  _locator = BuildServiceLocator(services);
  co_await service->ConfigureAsync(_locator);
  co_await service->StartAsync();
  // A later launch may have taken its place.
  if (_service == service) _isStarted = true;
  if (onComplete) onComplete();
}

void ApplicationServiceExecutor::Terminate() {
  // Emptied before anything is ended, so a repeated or nested call returns at once.
  const auto service = std::exchange(_service, nullptr);
  if (!service) return;
  const auto locator = std::exchange(_locator, nullptr);
  _isStarted = false;
  std::exchange(_work, Engine::Lifetime::Process().CreateChild()).End();

  // Locals are destroyed in reverse, so after `Terminate` the locator is disposed first and the
  // service last, even if `Terminate` throws.
  const auto disposeService = Engine::DisposeOnExit(service);
  const auto disposeLocator = Engine::DisposeOnExit(locator);
  service->Terminate();
}

// Both hold a share, because the service may shut down from within.

void ApplicationServiceExecutor::OnFrame() {
  if (const auto service = _service; _isStarted) service->Update();
}

void ApplicationServiceExecutor::OnLateFrame() {
  if (const auto service = _service; _isStarted) service->LateUpdate();
}

}  // namespace Wexlor::Application
