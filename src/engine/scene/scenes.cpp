#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/process_state.h"

namespace Engine::Scenes {
namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<SceneObject> content;
};

std::string PathOf(std::string_view name) { return fmt::format("Scenes/{}", name); }

template <class Predicate>
Handle<SceneObject> FindFirst(Search search, Predicate matches) {
  for (const Handle<Transform>& transform : FindComponents<Transform>(search)) {
    if (matches(transform->Owner())) return transform->Owner();
  }
  return nullptr;
}

}  // namespace

Handle<Template> TemplateOf(std::string_view name) { return Assets::Load<Template>(PathOf(name)); }

void Load(std::string_view name) {
  const Handle<Template> scene = TemplateOf(name);
  if (!scene) throw AssetError(fmt::format("There is no scene \"{}\".", name));
  ProcessState<PendingLoad>() = {std::string(name), scene->Root().CopyDormant()};
}

Task<> LoadAsync(std::string name) {
  co_await Assets::LoadAsync<Template>(PathOf(name));
  Load(name);
  co_await NextFrame();
}

void ApplyPendingLoad() {
  if (!ProcessState<PendingLoad>().content) return;
  const PendingLoad load = std::exchange(ProcessState<PendingLoad>(), {});
  Scene& scene = Scene::Current();
  scene.Unload();
  scene = {load.name, Lifetime::Process().CreateChild()};
  scene.Populate(*load.content);
}

Handle<SceneObject> FindObject(std::string_view name, Search search) {
  return FindFirst(search, [name](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace Engine::Scenes
