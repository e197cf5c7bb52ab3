#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/errors.h"
#include "game/core/registry/entity.h"
#include "game/core/registry/runtime_type_ids.h"
#include "game/core/registry/slot_map.h"

namespace Kesto::Brackle {

/// One entry of a `GameContainer`, with the ids of every class under which it is found.
template <class TId, class TContent>
struct GameRegistration {
  TId Id;
  std::shared_ptr<TContent> Content;
  RuntimeTypeIdSet RuntimeTypeIds;
};

/// A registry that finds its contents by id, and by any class or interface that their descriptions name. It shares
/// their ownership and never disposes them. Lookups that miss give null. Order is that of a `SlotMap`: the order of
/// addition, except that an entry fills the gap that the last removal left.
template <class TId, std::derived_from<IEntity<TId>> TContent>
class GameContainer {
 public:
  using Registration = GameRegistration<TId, TContent>;

  const SlotMap<TId, Registration>& Registrations() const { return _registrations; }

  /// False if its id is taken.
  template <std::derived_from<TContent> T>
  bool TryAdd(const std::shared_ptr<T>& content) {
    const TId id = static_cast<const TContent&>(Require(content)).Id();
    if (_registrations.Find(id)) return false;
    RuntimeTypeIdSet typeIds = RuntimeTypeIdsOf<T>::Ids();
    AddRuntimeTypeIds(typeIds, RuntimeTypeIdsManager::GenerateRuntimeTypeIds(*content));
    for (const Wexlor::RuntimeTypeId typeId : typeIds) _runtimeTypeIdIndex[typeId].Add(id, id);
    _registrations.Add(id, {id, content, std::move(typeIds)});
    return true;
  }

  /// Removes the entry whatever its class, and gives its content if that is a `T`.
  template <class T = TContent>
  std::shared_ptr<T> TryRemove(const TId& id) {
    const auto removed = _registrations.Remove(id);
    if (!removed) return nullptr;
    for (const Wexlor::RuntimeTypeId typeId : removed->RuntimeTypeIds) {
      IdSet& ids = _runtimeTypeIdIndex[typeId];
      ids.Remove(id);
      if (ids.Count() == 0) ids.Clear();
    }
    return std::dynamic_pointer_cast<T>(removed->Content);
  }

  std::shared_ptr<TContent> TryGet(const TId& id) const { return ContentAs<TContent>(id); }

  template <class T>
  std::shared_ptr<T> TryGet(const TId& id) const {
    const IdSet* ids = IdsOf<T>();
    return ids && ids->Find(id) ? ContentAs<T>(id) : nullptr;
  }

  /// The first `T`.
  template <class T>
  std::shared_ptr<T> TryGet() const {
    const IdSet* ids = IdsOf<T>();
    return ids && ids->Count() > 0 ? ContentAs<T>(*ids->begin()) : nullptr;
  }

  /// Every `T`, each held by a `Pointer`.
  template <class T, class Pointer = std::shared_ptr<T>>
  std::vector<Pointer> GetMulti() const {
    std::vector<Pointer> contents;
    if (const IdSet* ids = IdsOf<T>()) {
      for (const TId& id : *ids) contents.emplace_back(ContentAs<T>(id));
    }
    return contents;
  }

  void Clear() {
    _runtimeTypeIdIndex.clear();
    // A content's destructor may come back to the registry, which must be empty by then.
    const auto released = std::exchange(_registrations, {});
  }

 private:
  using IdSet = SlotMap<TId, TId>;

  template <class T>
  const IdSet* IdsOf() const {
    const auto found = _runtimeTypeIdIndex.find(Wexlor::RuntimeTypeOf<T>::Id());
    return found == _runtimeTypeIdIndex.end() ? nullptr : &found->second;
  }

  template <class T>
  std::shared_ptr<T> ContentAs(const TId& id) const {
    const Registration* registration = _registrations.Find(id);
    return registration ? std::dynamic_pointer_cast<T>(registration->Content) : nullptr;
  }

  SlotMap<TId, Registration> _registrations;
  std::unordered_map<Wexlor::RuntimeTypeId, IdSet> _runtimeTypeIdIndex;
};

}  // namespace Kesto::Brackle
