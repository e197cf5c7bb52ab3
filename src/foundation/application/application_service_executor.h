#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "foundation/application/application_service.h"
#include "foundation/di/service_locator.h"

namespace Wexlor::Application {

/// Builds an application service's locator, starts the service, gives it its frames and ends it.
class ApplicationServiceExecutor final : public Engine::Component {
 public:
  bool IsStarted() const { return _isStarted; }

  /// A failure ends the task, and `onComplete` is then not called.
  Engine::Task<> StartAsync(std::shared_ptr<IApplicationService> service, std::function<void()> onComplete = nullptr);

  /// Cancels the work that the service began under this executor, a pending start included, and then ends the service.
  void Terminate();

  Engine::Lifetime WorkLifetime() const override { return _work; }

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override { Terminate(); }

  Engine::Lifetime _work = Engine::Lifetime::Process().CreateChild();
  std::shared_ptr<IApplicationService> _service;
  std::shared_ptr<DependencyInjection::ServiceLocator> _locator;
  bool _isStarted = false;
};

}  // namespace Wexlor::Application
