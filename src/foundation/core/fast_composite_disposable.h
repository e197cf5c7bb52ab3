#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/disposable.h"

namespace Wexlor {

/// Disposables that are released together, in the order they were added. An entry's `Dispose` may change the list.
class FastCompositeDisposable final : public Engine::IDisposable {
 public:
  /// A list with more room than this is compacted once it is less than half full.
  static constexpr size_t ShrinkThreshold = 64;

  FastCompositeDisposable() = default;
  explicit FastCompositeDisposable(size_t capacity) { _disposables.reserve(capacity); }
  explicit FastCompositeDisposable(std::span<const Engine::DisposablePtr> disposables);
  FastCompositeDisposable(std::initializer_list<Engine::DisposablePtr> disposables)
      : FastCompositeDisposable(std::span(disposables)) {}

  int Count() const { return _count; }
  size_t Capacity() const { return _disposables.capacity(); }
  bool IsDisposed() const { return _isDisposed; }
  bool IsReadOnly() const { return false; }

  /// Once the composite is disposed, so is whatever is added. Null is ignored.
  void Add(Engine::DisposablePtr item);
  /// Also disposes the item.
  bool Remove(const Engine::DisposablePtr& item);
  bool Contains(const Engine::DisposablePtr& item) const;

  /// The entries as they are now, to walk while the composite changes.
  std::vector<Engine::DisposablePtr> Snapshot() const;
  void CopyTo(std::span<Engine::DisposablePtr> array, size_t index) const;

  /// Disposes every entry, and leaves the composite usable.
  void Clear();
  void Dispose() override;

 private:
  void Compact();

  /// A removed entry leaves an empty slot.
  std::vector<Engine::DisposablePtr> _disposables;
  int _count = 0;
  bool _isDisposed = false;
};

/// Adds the disposable, and passes it on.
template <std::derived_from<Engine::IDisposable> T>
std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable, FastCompositeDisposable& composite) {
  composite.Add(disposable);
  return disposable;
}

}  // namespace Wexlor
