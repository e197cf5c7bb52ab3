#pragma once

#include <functional>
#include <memory>

#include "engine/core/disposable.h"

namespace Wexlor {

class IRecyclable;

/// What ties a recyclable to its pool. It is empty in an object that no pool has made.
struct RecyclableContext {
  void (*AddRefImpl)(IRecyclable&) = nullptr;
  std::function<void(IRecyclable&)> DisposeImpl;
  int ReferenceCount = 0;
};

/// An object that goes back to its pool when its last counted reference is disposed. The count decides when it is used
/// again; its memory, as ever, lasts while anyone shares it.
class IRecyclable {
 public:
  virtual ~IRecyclable() = default;

  virtual RecyclableContext& InternalContext() = 0;
  /// Runs on a new object, and on every return to the pool.
  virtual void ResetMembers() = 0;
};

/// Marks a recyclable that may be rented and disposed on any thread.
class IConcurrentRecyclable {};

/// Both throw an `InvalidOperationError` for an object that no pool has made.
void AddRef(IRecyclable& recyclable);
void DisposeImpl(IRecyclable& recyclable);

/// Get one from `RecyclableAllocator` ("foundation/core/recyclable_allocator.h").
class RecyclableBase : public IRecyclable,
                       public Engine::IDisposable,
                       public std::enable_shared_from_this<RecyclableBase> {
 public:
  RecyclableBase() = default;
  RecyclableBase(const RecyclableBase&) = delete;
  RecyclableBase& operator=(const RecyclableBase&) = delete;

  RecyclableContext& InternalContext() override { return _internalContext; }
  void Dispose() override { DisposeImpl(*this); }

 private:
  RecyclableContext _internalContext;
};

}  // namespace Wexlor
