#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "foundation/application/application_service.h"
#include "foundation/di/activator.h"

namespace Wexlor::Application {

/// The scene that was open when a process first launched its service.
struct BootInformation {
  /// Its place among the game's scenes, by name; -1 for none of them.
  int SceneBuildIndex = -1;
  std::string SceneName;
  /// Its resource path.
  std::string ScenePath;
};

/// Launches the application service on an executor that survives scene loads.
namespace Bootstrap {

using FailureHandler = std::function<void(const std::exception_ptr&)>;

bool IsLaunched();
/// The scene in which the process first launched.
const BootInformation& Information();

/// Starts what `create` gives, without waiting; a failure goes to `onFailure`, or else to the log, and `onComplete` is
/// then never called. It does not refuse a second launch, and always answers true.
bool LaunchService(const std::function<std::shared_ptr<IApplicationService>()>& create,
                   std::function<void()> onComplete, FailureHandler onFailure);

/// The same for a `T`, which is constructed without arguments unless the factory gives one.
template <std::derived_from<IApplicationService> T>
bool Launch(std::type_identity_t<std::function<std::shared_ptr<T>()>> factory = nullptr,
            std::function<void()> onComplete = nullptr, FailureHandler onFailure = nullptr) {
  const auto create = [&factory] {
    auto service = factory ? factory() : nullptr;
    return service ? service : DependencyInjection::StandardActivator::Instance().CreateInstance<T>();
  };
  return LaunchService(create, std::move(onComplete), std::move(onFailure));
}

/// Ends the service, if there is one.
void Shutdown();

/// Settings for an authoring tool. None has any effect in the game.
inline void EnableRedirectionToBootSceneInEditor() {}
inline void SetBootableScenePaths(std::span<const std::string> /*paths*/) {}
inline void SetBootableScenePathsWithRegex(std::span<const std::string> /*regexs*/) {}

}  // namespace Bootstrap
}  // namespace Wexlor::Application
