/*
 * Lends out shared objects and takes them back through a list of free ones. `Get` takes from the
 * end of that list or creates an object, and `Release` appends to it or, when it is full, lets the
 * object go. A `Lease` ties the two calls to a scope. Lent objects are not listed, only counted.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {

/// Keeps objects for reuse; the last one released is the first handed out.
template <class T>
class ObjectPool {
 public:
  using Pointer = std::shared_ptr<T>;

  struct Options {
    std::function<Pointer()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    /// Runs for an object that the pool lets go: one released above `maxSize`, or cleared.
    std::function<void(T&)> onDestroy;
    bool checkDoubleRelease = true;
    size_t defaultCapacity = 10;
    size_t maxSize = 10000;
  };

  /// Gives its object back when it goes out of scope. It must not outlive the pool.
  class [[nodiscard]] Lease {
   public:
    explicit Lease(ObjectPool& pool) : _pool(&pool), _object(pool.Get()) {}
    // A move empties the source's pointer, so only the new lease releases the object.
    Lease(Lease&&) noexcept = default;
    ~Lease() {
      if (_object) _pool->Release(_object);
    }

    T& operator*() const { return *_object; }
    T* operator->() const { return _object.get(); }

   private:
    ObjectPool* _pool;
    Pointer _object;
  };

  explicit ObjectPool(Options options) : _options(std::move(options)) {
    if (!_options.create) throw ArgumentNullError("A pool needs a way to create its objects.");
    if (_options.maxSize == 0) throw ArgumentError("A pool's maximum size must be greater than 0.");
    _free.reserve(_options.defaultCapacity);
  }

  Pointer Get() {
    Pointer object;
    if (_free.empty()) {
      object = _options.create();
      // Counted after the creation, so a `create` that throws leaves the count unchanged.
      ++_countAll;
    } else {
      object = std::move(_free.back());
      _free.pop_back();
    }
    if (_options.onGet) _options.onGet(*object);
    return object;
  }

  Lease Rent() { return Lease(*this); }

  void Release(Pointer object) {
    // Searches the whole free list at each release, a cost that grows with the list and that
    // `checkDoubleRelease` turns off.
    if (_options.checkDoubleRelease && std::ranges::find(_free, object) != _free.end()) {
      throw InvalidOperationError("The object has already been released to the pool.");
    }
    T& released = Require(object);
    if (_options.onRelease) _options.onRelease(released);
    if (_free.size() < _options.maxSize) {
      _free.push_back(std::move(object));
    } else {
      // `object` was not moved on this path and keeps `released` alive during the callback.
      LetGo(released);
    }
  }

  void Clear() {
    // The list is emptied first, so a callback that uses the pool does not change the sequence
    // being walked.
    for (const Pointer& object : std::exchange(_free, {})) LetGo(*object);
  }

  int CountAll() const { return _countAll; }
  int CountInactive() const { return static_cast<int>(_free.size()); }

 private:
  void LetGo(T& object) {
    --_countAll;
    if (_options.onDestroy) _options.onDestroy(object);
  }

  Options _options;
  std::vector<Pointer> _free;
  // Free and lent objects together; those let go are subtracted.
  int _countAll = 0;
};

}  // namespace Engine
