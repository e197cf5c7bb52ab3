/*
 * Places dormant objects under a parent and returns transforms to neutral values.
 */
#include "foundation/scene/scene_object_extensions.h"

namespace Wexlor {

Engine::SceneObject& Detail::PlaceChild(std::shared_ptr<Engine::SceneObject> dormant, Engine::Transform& parent,
                                        bool worldPositionStays) {
  if (!worldPositionStays) return Engine::SceneObject::Place(std::move(dormant), parent);
  // It wakes only once it is where it belongs.
  const bool isActive = dormant->IsActive();
  // Switched off so that placing it at the top level does not wake it before it has its parent.
  // The saved flag is put back at the end, so an object that came in inactive stays so.
  dormant->SetActive(false);
  Engine::SceneObject& child = Engine::SceneObject::Place(std::move(dormant), nullptr);
  child.GetTransform().SetParent(parent, true);
  child.SetActive(isActive);
  return child;
}

void ResetPositionAndRotation(Engine::Transform& transform) {
  transform.SetPosition(Engine::Vector3(0));
  // The scalar part comes first, so this is the identity rotation.
  transform.SetRotation(Engine::Quaternion(1, 0, 0, 0));
}

void ResetAll(Engine::Transform& transform) {
  ResetPositionAndRotation(transform);
  transform.SetLocalScale(Engine::Vector3(1));
}

}  // namespace Wexlor
