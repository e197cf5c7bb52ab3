#pragma once

#include <functional>
#include <string>

#include "foundation/scene/scene_object_extensions.h"

/// Makes scene objects that survive scene loads: by default, as children of one root.
namespace Wexlor::PersistentObjectFactory {

/// `transformType` is the kind of transform that the new object must have.
using Implementation = std::function<Engine::SceneObject&(std::string name, const Engine::Type& transformType)>;

/// An empty function stands for the default.
void SetImplementation(Implementation implementation);

Engine::SceneObject& Create(std::string name, const Engine::Type& transformType = Engine::TypeOf<Engine::Transform>());

/// An object with a `T` on it. Without a name it is named after `T`.
template <std::derived_from<Engine::Component> T>
T& Create(std::string name = {}) {
  if (name.empty()) name = Engine::TypeOf<T>().Name();
  return Create(std::move(name), Engine::TypeOf<typename Detail::TransformFor<T>::Type>()).template AddComponent<T>();
}

}  // namespace Wexlor::PersistentObjectFactory
