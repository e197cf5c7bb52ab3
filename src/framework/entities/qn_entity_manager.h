#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/pooled_list.h"
#include "framework/entities/qn_component_singleton.h"
#include "framework/entities/qn_entity.h"
#include "framework/entities/qn_handle_manager.h"

namespace Quarn::Core {

/// The scene's register of entities. Its lists are in order of creation, and change as entities come and go. Beyond
/// 256 at a time, entities are listed but get no handle.
class QnEntityManager final : public QnComponentSingleton<QnEntityManager> {
 public:
  using EntityList = std::vector<Engine::Handle<QnEntity>>;

  /// Empty for a stale handle, and without a manager.
  static Engine::Handle<QnEntity> GetEntity(QnHandle handle);
  /// Null for a type that no entity has had, and without a manager.
  static const EntityList* GetByObjectType(const QnString& objectType);
  /// Throws without a manager.
  static const EntityList& GetAllEntity() { return Instance()->mAllEntity; }

  /// To every entity that is there now, and still is when its turn comes. Throws without a manager.
  template <std::derived_from<IQnRequest> TRequest>
  static void Request(const std::shared_ptr<TRequest>& request, bool deferred) {
    Engine::PooledList<Engine::Handle<QnEntity>> entities;
    entities.assign(GetAllEntity().begin(), GetAllEntity().end());
    for (const Engine::Handle<QnEntity>& entity : entities) {
      if (entity) entity->Request(request, deferred);
    }
  }

  /// For `QnEntity`. Both do nothing without a manager.
  static void AddEntity(QnEntity& entity);
  static void RemoveEntity(QnEntity& entity);

 private:
  void OnSingletonCreated() override;
  void OnSingletonDestroy() override;

  std::optional<QnHandleManager<QnEntity>> mHandleManager;
  EntityList mAllEntity;
  std::unordered_map<QnString, EntityList> mObjectTypeMap;
};

}  // namespace Quarn::Core
