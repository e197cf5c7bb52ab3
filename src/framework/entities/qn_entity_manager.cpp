/*
 * Records an entity in the handle table, the list of all entities and the list for its type.
 * `AddEntity` and `RemoveEntity` update the three together, and the static functions defined here
 * look up the manager first and do nothing or return empty without one.
 */
#include "framework/entities/qn_entity_manager.h"

namespace Quarn::Core {
namespace {

constexpr uint16_t HandleType = 0;
constexpr int HandleCount = 256;

}  // namespace

Engine::Handle<QnEntity> QnEntityManager::GetEntity(QnHandle handle) {
  const auto manager = Instance();
  return manager ? manager->mHandleManager->Get(handle) : nullptr;
}

const QnEntityManager::EntityList* QnEntityManager::GetByObjectType(const QnString& objectType) {
  const auto manager = Instance();
  if (!manager) return nullptr;
  const auto found = manager->mObjectTypeMap.find(objectType);
  return found == manager->mObjectTypeMap.end() ? nullptr : &found->second;
}

void QnEntityManager::AddEntity(QnEntity& entity) {
  const auto manager = Instance();
  if (!manager) return;
  manager->mHandleManager->Issue(Engine::Handle(entity).Share());
  manager->mAllEntity.emplace_back(entity);
  manager->mObjectTypeMap[entity.ObjectType()].emplace_back(entity);
}

void QnEntityManager::RemoveEntity(QnEntity& entity) {
  const auto manager = Instance();
  if (!manager) return;
  const auto ofItsType = manager->mObjectTypeMap.find(entity.ObjectType());
  // The type's list stays in the map when emptied, so `GetByObjectType` then gives an empty list,
  // not null.
  if (ofItsType != manager->mObjectTypeMap.end()) std::erase(ofItsType->second, Engine::Handle(entity));
  std::erase(manager->mAllEntity, Engine::Handle(entity));
  manager->mHandleManager->Return(&entity);
}

// The other methods use `mHandleManager` unchecked, so it has to be filled here.
void QnEntityManager::OnSingletonCreated() { mHandleManager.emplace(HandleType, HandleCount); }

void QnEntityManager::OnSingletonDestroy() {
  mObjectTypeMap.clear();
  mAllEntity.clear();
  mHandleManager->Dispose();
}

}  // namespace Quarn::Core
