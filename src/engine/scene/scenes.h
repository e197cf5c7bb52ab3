#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

/// Loading scenes, and searching the current one together with the persistent objects.
namespace Engine::Scenes {

/// Replaces the current scene, at the end of this frame, with the children of the template "Scenes/<name>". A scene
/// that is missing or broken throws an `AssetError` here, and changes nothing.
void Load(std::string_view name);

/// The template that `Load` takes the scene from; null if there is none. Throws an `AssetError` if it is broken.
Handle<Template> TemplateOf(std::string_view name);

/// Reads the scene in the background, loads it, and ends once it is in place. A caller that belongs to the old scene is
/// cancelled with it.
Task<> LoadAsync(std::string name);

inline const std::string& CurrentName() { return Scene::Current().name; }

/// For the runtime: carries out the last `Load`, if there was one.
void ApplyPendingLoad();

template <class T>
std::vector<Handle<T>> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<Handle<T>> found;
  for (const Scene* scene : {&Scene::Current(), &Scene::Persistent()}) {
    for (const auto& root : scene->roots) {
      if (root->IsSeenBy(search)) root->AppendComponentsInChildren(found, search);
    }
  }
  return found;
}

template <class T>
Handle<T> FindComponent(Search search = Search::ActiveOnly) {
  const auto found = FindComponents<T>(search);
  return found.empty() ? nullptr : found.front();
}

/// The first object of that name.
Handle<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);

}  // namespace Engine::Scenes
