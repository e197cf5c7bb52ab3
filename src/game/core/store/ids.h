#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "app/kesto.h"
#include "engine/core/guid.h"

// The store's names are those of `Kesto::Brackle` too. Write `Store::ShotId` where a member hides the type.
namespace Kesto::Brackle::inline Store {

/// The id under which a state is registered in the context's store.
struct StateId {
  StateId() = default;
  explicit StateId(Guid value) : Value(value) {}

  Guid Value;

  bool operator==(const StateId&) const = default;
};

template <class T>
concept IGuid = std::same_as<decltype(T::Id), Guid>;

/// The id of an object in the field, under which its state is registered too. Ids of different kinds do not compare.
template <class Kind>
struct EntityId {
  EntityId() = default;
  explicit EntityId(Guid id) : Id(id) {}
  EntityId(StateId id) : Id(id.Value) {}

  static EntityId Create() { return EntityId(Guid::New()); }

  Guid Id;

  operator StateId() const { return StateId(Id); }
  bool operator==(const EntityId&) const = default;
  std::string ToString() const { return Id.ToString(); }
};

using ShotId = EntityId<struct ShotKind>;
using EnemyId = EntityId<struct EnemyKind>;
using GimmickId = EntityId<struct GimmickKind>;

}  // namespace Kesto::Brackle::inline Store

template <>
struct std::hash<Kesto::Brackle::StateId> {
  size_t operator()(const Kesto::Brackle::StateId& id) const noexcept { return std::hash<Engine::Guid>()(id.Value); }
};

template <class Kind>
struct std::hash<Kesto::Brackle::EntityId<Kind>> {
  size_t operator()(const Kesto::Brackle::EntityId<Kind>& id) const noexcept {
    return std::hash<Engine::Guid>()(id.Id);
  }
};
