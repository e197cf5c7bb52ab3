#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"

// A `parent` is a scene object, or any component on one. With `worldPositionStays` the child's own placement is taken
// as being in the world, and otherwise as local to the parent.
namespace Wexlor {

template <class T>
concept HasTransform = requires(const T& value) {
  { value.GetTransform() } -> std::same_as<Engine::Transform&>;
};

namespace Detail {

/// The kind of transform that a component needs.
template <class T>
struct TransformFor {
  using Type = Engine::Transform;
};
template <class T>
  requires requires { typename T::TransformType; }
struct TransformFor<T> {
  using Type = T::TransformType;
};

Engine::SceneObject& PlaceChild(std::shared_ptr<Engine::SceneObject> dormant, Engine::Transform& parent,
                                bool worldPositionStays);

}  // namespace Detail

Engine::SceneObject& CreateChild(const HasTransform auto& parent, std::string name, bool worldPositionStays = false) {
  return Detail::PlaceChild(Engine::SceneObject::CreateDormant(std::move(name), Engine::TypeOf<Engine::Transform>()),
                            parent.GetTransform(), worldPositionStays);
}

template <std::derived_from<Engine::Component> T>
T& CreateChild(const HasTransform auto& parent, std::string name, bool worldPositionStays = false) {
  auto child =
      Engine::SceneObject::CreateDormant(std::move(name), Engine::TypeOf<typename Detail::TransformFor<T>::Type>());
  return Detail::PlaceChild(std::move(child), parent.GetTransform(), worldPositionStays).template AddComponent<T>();
}

/// Without a name, or with an empty one, the copy is named like its template.
template <class T>
Engine::Handle<T> InstantiateChild(const HasTransform auto& parent, const Engine::TemplateRef<T>& source,
                                   std::string name = {}, bool worldPositionStays = false) {
  Engine::SceneObject& copy =
      Detail::PlaceChild(source.Root().CopyDormant(), parent.GetTransform(), worldPositionStays);
  if (!name.empty()) copy.SetName(std::move(name));
  if constexpr (std::same_as<T, Engine::SceneObject>) {
    return copy;
  } else {
    return copy.GetComponent<T>();
  }
}

template <std::derived_from<Engine::Component> T>
T& GetOrAddComponent(Engine::SceneObject& object) {
  const auto found = object.GetComponent<T>();
  return found ? *found : object.AddComponent<T>();
}

/// To the world's origin, unturned.
void ResetPositionAndRotation(Engine::Transform& transform);
/// The same, and a local scale of one.
void ResetAll(Engine::Transform& transform);

}  // namespace Wexlor
