#pragma once

#include <string>
#include <type_traits>

#include "app/kesto.h"
#include "engine/assets/template.h"
#include "engine/tasks/task.h"

// const Handle<Shot> shot = ResourceHelper::Instantiate(config->Bomb(), context.World());
// const Handle<Vfx> spark = ResourceHelper::Instantiate<Vfx>(config->hitBallEffect, GetTransform());
namespace Kesto::Brackle::ResourceHelper {

/// What an instance is placed under: an object, any component of it, or nothing.
struct Parent {
  Parent(std::nullptr_t) {}
  Parent(const SceneObject& object) : transform(object.GetTransform()) {}
  Parent(const Component& component) : transform(component.GetTransform()) {}

  /// Throws if the object has been destroyed.
  template <class T>
  Parent(const Handle<T>& handle) : transform(handle.IsSet() ? Parent(*handle).transform : nullptr) {}

  Handle<Transform> transform;
};

/// The instance's `T`, which is the template's own kind unless another is named; empty if it has none.
template <class T = void, class Root>
auto Instantiate(const TemplateRef<Root>& source, const Parent& parent) {
  return TemplateRef<std::conditional_t<std::is_void_v<T>, Root, T>>(source.Source()).Instantiate(parent.transform);
}

/// Loads the template first. Empty if the path names nothing.
Task<Handle<SceneObject>> InstantiateAsync(std::string assetPath, Parent parent);

template <class T>
Task<Handle<T>> InstantiateAsync(std::string assetPath, Parent parent) {
  const Handle<SceneObject> instance = co_await InstantiateAsync(std::move(assetPath), std::move(parent));
  co_return instance ? instance->GetComponent<T>() : nullptr;
}

}  // namespace Kesto::Brackle::ResourceHelper
