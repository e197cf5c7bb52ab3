#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"
#include "foundation/core/recyclable.h"

namespace Wexlor {

namespace Detail {
struct NoMutex {
  void lock() {}
  void unlock() {}
};
}  // namespace Detail

/// Returned objects. The last one in is the first out, and the first in a copy.
template <class T, class Mutex = Detail::NoMutex>
class RecyclableBag {
 public:
  bool TryAdd(std::shared_ptr<T> item) {
    const std::scoped_lock lock(_mutex);
    _items.push_back(std::move(item));
    return true;
  }

  /// Null when it is empty.
  std::shared_ptr<T> TryTake() {
    const std::scoped_lock lock(_mutex);
    if (_items.empty()) return nullptr;
    auto item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  void Clear() {
    std::vector<std::shared_ptr<T>> dropped;
    const std::scoped_lock lock(_mutex);
    _items.swap(dropped);
  }

  std::vector<std::shared_ptr<T>> ToArray() const {
    const std::scoped_lock lock(_mutex);
    return {_items.rbegin(), _items.rend()};
  }

  void CopyTo(std::span<std::shared_ptr<T>> array, size_t index) const {
    const auto items = ToArray();
    if (index > array.size() || array.size() - index < items.size()) throw Engine::OutOfRangeError("There is no room.");
    std::ranges::copy(items, array.subspan(index).begin());
  }

 private:
  mutable Mutex _mutex;
  std::vector<std::shared_ptr<T>> _items;
};

template <class T>
using ConcurrentRecyclableBag = RecyclableBag<T, std::mutex>;

/// The pool of one recyclable type. Once it is warm, renting and returning allocate nothing. Its objects may outlive
/// it.
template <class T>
class RecyclablePool final : public Engine::IDisposable {
 public:
  static constexpr bool IsConcurrent = std::derived_from<T, IConcurrentRecyclable>;

  /// Kept for the owner; the pool does not act on it.
  int AllocationWarningThreshold = 0;

  /// An object with its members reset, and one reference that the caller must dispose.
  std::shared_ptr<T> Rent() {
    auto instance = _shared->bag.TryTake();
    if (!instance) return Create();
    ContextOf(*instance).ReferenceCount = 1;
    return instance;
  }

  /// Lets the returned objects go.
  void ClearCache() { _shared->bag.Clear(); }

  /// From now on its objects are neither reset nor kept.
  void Dispose() override {
    ClearCache();
    _shared->isDisposed = true;
  }

 private:
  struct Shared {
    std::conditional_t<IsConcurrent, ConcurrentRecyclableBag<T>, RecyclableBag<T>> bag;
    std::atomic<bool> isDisposed = false;
  };

  static RecyclableContext& ContextOf(IRecyclable& instance) { return instance.InternalContext(); }

  static int AddToCount(IRecyclable& instance, int change) {
    int& count = ContextOf(instance).ReferenceCount;
    return IsConcurrent ? std::atomic_ref(count) += change : count += change;
  }

  std::shared_ptr<T> Create() const {
    // So that the object can be asked for its own type.
    Engine::TypeOf<T>();
    auto instance = std::make_shared<T>();
    const auto release = [weakShared = std::weak_ptr(_shared), self = std::weak_ptr(instance)](IRecyclable& released) {
      const auto shared = weakShared.lock();
      if (!shared || shared->isDisposed || AddToCount(released, -1) != 0) return;
      auto kept = self.lock();
      released.ResetMembers();
      if (kept) shared->bag.TryAdd(std::move(kept));
    };
    ContextOf(*instance) = {[](IRecyclable& held) { AddToCount(held, 1); }, release, 1};
    static_cast<IRecyclable&>(*instance).ResetMembers();
    return instance;
  }

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace Wexlor
