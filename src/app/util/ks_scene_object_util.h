#pragma once

#include <string>
#include <vector>

#include "app/kesto.h"
#include "engine/assets/template.h"

/// Operations on scene objects. Whatever destroys something ignores what is not alive.
namespace Kesto::Core::KsSceneObjectUtil {

/// Under `baseTransform` it keeps its place at the world's origin.
SceneObject& CreatePlainObject(std::string name, const Handle<Transform>& baseTransform, int layerIndex);

void DestroySceneObject(const Handle<SceneObject>& sceneObject);
void DestroySceneObject(const Handle<Component>& component);
void DestroyChildren(const Handle<SceneObject>& sceneObject);
void DestroyChildren(const Handle<Component>& component);
inline void DestroyComponent(const Handle<Component>& component) { Destroy(component); }
inline void DestroyEngineObject(const Handle<Object>& object) { Destroy(object); }

template <class T>
void DestroyComponents(const std::vector<Handle<T>>& components) {
  for (const Handle<T>& component : components) Destroy(component);
}

/// The first `T` of the object, or all of them.
template <class T>
void DestroyComponent(const Handle<SceneObject>& sceneObject, bool all = false) {
  if (!sceneObject) return;
  all ? DestroyComponents(sceneObject->GetComponents<T>()) : Destroy(sceneObject->GetComponent<T>());
}

/// The copy is made as the template is, so the components of an active one are created even if `active` is false.
SceneObject& Instantiate(const SceneObject& original, const Handle<Transform>& parent, bool active);

namespace Detail {
[[noreturn]] void ThrowMissingComponent(const SceneObject& original, const Type& type);
}

/// Throws if the copy has no `T`, and leaves the copy in the scene.
template <class T>
T& Instantiate(const SceneObject& original, const Handle<Transform>& parent, bool active) {
  const Handle<T> component = Instantiate(original, parent, active).template GetComponent<T>();
  if (!component) Detail::ThrowMissingComponent(original, TypeOf<T>());
  return *component;
}

template <class T>
T& Instantiate(const TemplateRef<T>& original, const Handle<Transform>& parent, bool active) {
  return Instantiate<T>(original.Root(), parent, active);
}

SceneObject& MakePersistent(SceneObject& sceneObject);
inline void MakePersistent(const Component& component) { MakePersistent(component.Owner()); }

template <class T>
T& GetOrAddComponent(SceneObject& sceneObject) {
  const Handle<T> component = sceneObject.GetComponent<T>();
  return component ? *component : sceneObject.AddComponent<T>();
}

template <class T>
T& GetOrAddComponent(const Component& component) {
  return GetOrAddComponent<T>(component.Owner());
}

/// `field` if it is alive; otherwise the object's first `T`, which is stored there.
template <class T>
Handle<T> GetComponentProperty(const Handle<SceneObject>& sceneObject, Handle<T>& field) {
  if (!field) field = sceneObject ? sceneObject->GetComponent<T>() : nullptr;
  return field;
}

template <class T>
Handle<T> GetComponentProperty(const Handle<Component>& component, Handle<T>& field) {
  return GetComponentProperty(component ? Handle<SceneObject>(component->Owner()) : nullptr, field);
}

/// A destroyed object does not count as null.
template <class T>
bool IsNull(const Handle<T>& object) {
  return !object.IsSet();
}

template <class T>
bool IsNullOrDestroy(const Handle<T>& object) {
  return !object;
}

void ChangeLayerRecursive(SceneObject& sceneObject, int layer);
inline void ChangeLayerRecursive(const Transform& transform, int layer) {
  ChangeLayerRecursive(transform.Owner(), layer);
}

inline std::string GetHierarchyPath(const Handle<Transform>& transform) {
  return transform ? transform->Owner().Path() : "";
}

/// There is no editor to tell.
inline void SetEditorDirty(const Handle<Object>&) {}

}  // namespace Kesto::Core::KsSceneObjectUtil
