#pragma once

#include "engine/core/disposable.h"
#include "engine/tasks/task.h"
#include "foundation/di/service_collection.h"

namespace Wexlor::Application {

/// The one service that a process is run by. It is configured and started in the order of these operations, and gets
/// no frames before its start has ended.
class IApplicationService : public Engine::IDisposable {
 public:
  static void Describe(Engine::TypeBuilder<IApplicationService>& type) { type.Interface().Implements<IDisposable>(); }

  virtual void ConfigureServices(DependencyInjection::IServiceCollection& services) = 0;
  virtual Engine::Task<> ConfigureAsync(std::shared_ptr<DependencyInjection::IServiceLocator> locator) = 0;
  virtual Engine::Task<> StartAsync() = 0;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
  /// Runs while its services still exist. `Dispose` follows once they have been disposed.
  virtual void Terminate() = 0;
};

/// A service that has to say only how it is configured and started; the rest does nothing unless overridden.
class ApplicationServiceBase : public IApplicationService {
 public:
  static void Describe(Engine::TypeBuilder<ApplicationServiceBase>& type) { type.Implements<IApplicationService>(); }

  void Update() override {}
  void LateUpdate() override {}
  void Terminate() override {}
  void Dispose() override {}
};

}  // namespace Wexlor::Application
