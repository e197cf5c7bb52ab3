#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/disposable.h"
#include "foundation/collections/self_linked_list.h"

namespace Wexlor {

/// The base of a plain `T` that can be pooled.
template <class T>
class ObjectPoolNodeBase : public Collections::SelfLinkedListNodeBase<T> {};

/// Keeps objects for reuse, and tells its owner when one is made, handed out, given back and discarded. `T` is a node
/// of a `SelfLinkedList`. The pool shares in every object that it manages, in use or idle; dropping the pool lets go of
/// them without a callback. An error from a callback reaches the caller.
template <class T>
class ObjectPool : public Engine::IDisposable {
 public:
  using CreateFunc = std::function<std::shared_ptr<T>()>;
  using CreateByPoolFunc = std::function<std::shared_ptr<T>(ObjectPool&)>;
  using UsedAction = std::function<void(T&)>;
  using UnusedAction = std::function<void(T&)>;
  using DestroyAction = std::function<void(T&)>;

  /// All four callbacks are needed.
  ObjectPool(CreateByPoolFunc create, UsedAction onUsed, UnusedAction onUnused, DestroyAction destroy, int limit)
      : _create(std::move(create)),
        _onUsed(std::move(onUsed)),
        _onUnused(std::move(onUnused)),
        _destroy(std::move(destroy)),
        _limit(limit) {}

  ObjectPool(CreateFunc create, UsedAction onUsed, UnusedAction onUnused, DestroyAction destroy, int limit)
      : ObjectPool([create = std::move(create)](ObjectPool&) { return create(); }, std::move(onUsed),
                   std::move(onUnused), std::move(destroy), limit) {}

  int UsedCount() const { return _usedObjects.Count(); }
  int UnusedCount() const { return _unusedObjects.Count(); }
  bool CanPop() const { return UsedCount() < _limit; }
  bool IsManaged(const T& object) const { return _shares.contains(&object); }

  /// The object that was given back last, or else a new one, whatever the limit.
  std::shared_ptr<T> Pop() {
    auto object = _unusedObjects.Last() ? _shares.at(_unusedObjects.Last()) : _create(*this);
    _unusedObjects.Remove(object.get());
    Append(_usedObjects, object);
    _onUsed(*object);
    return object;
  }

  /// Null when as many objects are in use as the limit allows.
  std::shared_ptr<T> TryPop() { return CanPop() ? Pop() : nullptr; }

  /// Takes back an object in use, or takes in one of no pool. Any other is an `InvalidOperationError`.
  void Push(std::shared_ptr<T> object) {
    if (Engine::Require(object).NodeInfo().List && !_usedObjects.Contains(object.get())) {
      throw Engine::InvalidOperationError("The object is idle already, or belongs to another pool.");
    }
    _onUnused(*object);
    _usedObjects.Remove(object.get());
    Append(_unusedObjects, object);
  }

  /// Lets go of the object without a callback.
  void Remove(T& object) {
    if (!_usedObjects.Remove(&object)) _unusedObjects.Remove(&object);
    _shares.erase(&object);
  }

  /// Makes idle objects until there are `size` in all, or as many as the limit. They get no `onUnused`.
  void Reserve(int size) {
    for (int missing = Within(size) - TotalCount(); missing > 0; --missing) Append(_unusedObjects, _create(*this));
  }

  /// Discards idle objects, the newest first, until there are `size` in all and no more than the limit.
  void Shrink(int size) {
    for (int excess = TotalCount() - Within(size); excess > 0 && _unusedObjects.Last(); --excess) {
      const auto object = _shares.at(_unusedObjects.Last());
      Remove(*object);
      _destroy(*object);
    }
  }

  /// Discards the objects in use, then the idle ones. An error leaves the list that it came from as it was.
  void Clear() {
    DestroyAll(_usedObjects);
    DestroyAll(_unusedObjects);
  }

  void Dispose() override { Clear(); }

 protected:
  /// For an object that is being destroyed from outside: it is given back, discarded and, even after an error, removed.
  void Evict(T& object) {
    const Engine::ScopeExit remove([&] { Remove(object); });
    _onUnused(object);
    _destroy(object);
  }

 private:
  using List = Collections::SelfLinkedList<T>;

  int TotalCount() const { return UsedCount() + UnusedCount(); }
  int Within(int size) const { return std::max(0, std::min(_limit, size)); }

  void Append(List& list, const std::shared_ptr<T>& object) {
    list.AddLast(Engine::Require(object));
    _shares.try_emplace(object.get(), object);
  }

  void DestroyAll(List& list) {
    // The callback may remove any object from the pool.
    std::vector<std::shared_ptr<T>> objects;
    for (T& object : list) objects.push_back(_shares.at(&object));
    for (const auto& object : objects) {
      if (list.Contains(object.get())) _destroy(*object);
    }
    while (list.First()) Remove(*list.First());
  }

  CreateByPoolFunc _create;
  UsedAction _onUsed;
  UnusedAction _onUnused;
  DestroyAction _destroy;
  int _limit;
  /// Before the lists, so that the objects outlast them.
  std::unordered_map<const T*, std::shared_ptr<T>> _shares;
  List _unusedObjects;
  List _usedObjects;
};

}  // namespace Wexlor
