/*
 * Looks up the component's transform, object and nearest entity on creation, and clears them on
 * destruction.
 */
#include "framework/entities/qn_behaviour.h"

#include "framework/entities/qn_entity.h"

namespace Quarn::Core {

QnString QnBehaviour::ObjectType() const { return mEntity ? mEntity->ObjectType() : QnString::Null; }

void QnBehaviour::OnCreating() {
  mTransform = GetTransform();
  mSceneObject = Owner();
  mEntity = Owner().GetComponentInParent<QnEntity>();
}

void QnBehaviour::OnDestroyed() {
  // Runs first, so that the hook can still use them.
  OnDelete();
  mTransform = nullptr;
  mSceneObject = nullptr;
  mEntity = nullptr;
}

}  // namespace Quarn::Core
