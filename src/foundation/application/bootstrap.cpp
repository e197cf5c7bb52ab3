/*
 * Keeps the process-wide launch state and hands each service to an executor on a persistent
 * object. A launch notes the opening scene the first time, creates the service and begins its
 * start without waiting. `Shutdown` takes the executor out of that state and terminates it.
 */
#include "foundation/application/bootstrap.h"

#include <filesystem>
#include <set>

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "foundation/application/application_service_executor.h"
#include "foundation/scene/persistent_object_factory.h"

namespace Wexlor::Application::Bootstrap {
namespace {

constexpr const char* SceneFolder = "Scenes";

struct Launcher {
  BootInformation information;
  Engine::Handle<ApplicationServiceExecutor> executor;
  // Stays set after a shutdown, unlike `isLaunched`, so a relaunch keeps the first scene's
  // information.
  bool isLaunchedOnce = false;
  bool isLaunched = false;
};

Launcher& Current() { return Engine::ProcessState<Launcher>(); }

// The set sorts the names and merges duplicates across asset folders, so the index is
// alphabetical: among Boot, Game and Menu, "Game" gives 1.
int BuildIndexOf(const std::string& sceneName) {
  std::set<std::string> names;
  for (const std::filesystem::path& assets : Engine::Application::GetHost().AssetFolders()) {
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(assets / SceneFolder, absent)) {
      if (file.path().extension() == ".json") names.insert(file.path().stem());
    }
  }
  return names.contains(sceneName) ? static_cast<int>(std::distance(names.begin(), names.find(sceneName))) : -1;
}

BootInformation DescribeCurrentScene() {
  const std::string& name = Engine::Scenes::CurrentName();
  return name.empty() ? BootInformation() : BootInformation{BuildIndexOf(name), name, SceneFolder + ("/" + name)};
}

}  // namespace

bool IsLaunched() { return Current().isLaunched; }

const BootInformation& Information() { return Current().information; }

bool LaunchService(const std::function<std::shared_ptr<IApplicationService>()>& create,
                   std::function<void()> onComplete, FailureHandler onFailure) {
  Launcher& launcher = Current();
  if (!std::exchange(launcher.isLaunchedOnce, true)) launcher.information = DescribeCurrentScene();
  // Set before `create` runs, so it tells that a launch has begun, not that the service is
  // running.
  launcher.isLaunched = true;
  auto service = create();
  if (!launcher.executor) launcher.executor = PersistentObjectFactory::Create<ApplicationServiceExecutor>();
  launcher.executor->StartAsync(std::move(service), std::move(onComplete))
      .OnOutcome([onFailure = std::move(onFailure)](const std::exception_ptr& error) {
        if (error) onFailure ? onFailure(error) : Engine::Console::Exception(error, "the start of the service");
      });
  return true;
}

void Shutdown() {
  // Clears the flag last, even if terminating throws, so the service still counts as launched
  // while it ends.
  const Engine::ScopeExit done([] { Current().isLaunched = false; });
  if (const auto executor = std::exchange(Current().executor, nullptr)) executor->Terminate();
}

}  // namespace Wexlor::Application::Bootstrap
