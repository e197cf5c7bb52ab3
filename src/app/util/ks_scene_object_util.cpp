/*
 * Creates, copies, destroys and relayers scene objects through the engine's own calls. The
 * overloads that take a component act on the object that owns it, and check the handle before they
 * reach for that owner.
 */
#include "app/util/ks_scene_object_util.h"

#include <fmt/core.h>

namespace Kesto::Core::KsSceneObjectUtil {

SceneObject& CreatePlainObject(std::string name, const Handle<Transform>& baseTransform, int layerIndex) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetLayer(layerIndex);
  object.GetTransform().SetParent(baseTransform);
  return object;
}

void DestroySceneObject(const Handle<SceneObject>& sceneObject) { Destroy(sceneObject); }

void DestroySceneObject(const Handle<Component>& component) {
  // The whole owning object goes, with its other components, not just the one given.
  if (component) Destroy(component->Owner());
}

void DestroyChildren(const Handle<SceneObject>& sceneObject) {
  if (!sceneObject) return;
  for (const auto& child : sceneObject->Children()) Destroy(*child);
}

void DestroyChildren(const Handle<Component>& component) {
  if (component) DestroyChildren(component->Owner());
}

SceneObject& Instantiate(const SceneObject& original, const Handle<Transform>& parent, bool active) {
  // Qualified to name the engine's function rather than this namespace's overloads.
  SceneObject& instance = Engine::Instantiate(original, parent);
  instance.SetActive(active);
  return instance;
}

void Detail::ThrowMissingComponent(const SceneObject& original, const Type& type) {
  // Never returns, which lets the templated Instantiate dereference its component right after the
  // check. The message names the template and the component it lacks.
  throw Error(fmt::format("{}.tmpl に {} がアタッチされていません", original.Name(), type.Name()));
}

SceneObject& MakePersistent(SceneObject& sceneObject) {
  sceneObject.MakePersistent();
  return sceneObject;
}

void ChangeLayerRecursive(SceneObject& sceneObject, int layer) {
  sceneObject.SetLayer(layer);
  // Each child repeats this for its own children, so the layer reaches the whole subtree.
  for (const auto& child : sceneObject.Children()) ChangeLayerRecursive(*child, layer);
}

}  // namespace Kesto::Core::KsSceneObjectUtil
