/*
 * Holds the current and the persistent scene in the process's state, and fills and empties them.
 * Both operations work on a copy of the root list, since linking, unlinking and callbacks change
 * the original.
 */
#include "engine/scene/scene.h"

#include "engine/core/process_state.h"

namespace Engine {
namespace {

struct LoadedScenes {
  Scene persistent{"", Lifetime::Process()};
  Scene current{"", Lifetime::Process().CreateChild()};
};

}  // namespace

Scene& Scene::Current() { return ProcessState<LoadedScenes>().current; }
Scene& Scene::Persistent() { return ProcessState<LoadedScenes>().persistent; }

void Scene::Unload() {
  lifetime.End();
  while (!roots.empty()) {
    const auto doomed = roots;
    for (const auto& root : doomed) {
      // The roots are all notified before one is killed, so `OnDestroyed` can still use the
      // others. The test skips roots that a callback moved to another scene, or that died along
      // with another root. Roots created meanwhile are taken by the next round.
      if (root->_scene == this) root->NotifyDestroyed();
    }
    for (const auto& root : doomed) {
      if (root->_scene == this) root->DestroyNow();
    }
    DestroyPendingObjects();
  }
}

void Scene::Populate(SceneObject& content) {
  const auto objects = content._children;
  for (const auto& object : objects) object->Unlink()->Link(nullptr, this);
  std::vector<Component*> components;
  for (const auto& object : objects) object->RefreshActiveFlags(components);
  SceneObject::NotifyActivation(components);
}

}  // namespace Engine
