/*
 * Registers an entity with the manager on creation and withdraws it through `Retire`, whose work
 * is done once even if `Dispose` and `OnDelete` both call it.
 */
#include "framework/entities/qn_entity.h"

#include "framework/entities/qn_entity_manager.h"

namespace Quarn::Core {

void QnEntity::Describe(Engine::TypeBuilder<QnEntity>& type) {
  type.Base<QnBehaviour>().Field("ObjectType", &QnEntity::_storedObjectType);
}

void QnEntity::Dispose() {
  Retire();
  if (IsAlive()) Engine::Destroy(Owner());
}

void QnEntity::OnCreated() {
  if (mDestroyed) return;
  // Must precede `AddEntity`, which files the entity under this type.
  mObjectType = QnString(_storedObjectType);
  QnEntityManager::AddEntity(*this);
  mIsActive = Owner().IsActive();
}

void QnEntity::Retire() {
  if (std::exchange(mDestroyed, true)) return;
  mRequestDispatcher.Dispose();
  QnEntityManager::RemoveEntity(*this);
}

}  // namespace Quarn::Core
