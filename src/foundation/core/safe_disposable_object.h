#pragma once

#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Wexlor {

/// An object that can tell whether it has been disposed.
class IDisposalCheckable {
 public:
  virtual ~IDisposalCheckable() = default;
  virtual bool IsDisposed() const = 0;
};

/// A disposable that remembers having been disposed. `OnDispose` runs on every call, not only the first.
class SafeDisposableObject : public IDisposalCheckable, public Engine::IDisposable {
 public:
  bool IsDisposed() const override { return _disposeFlag; }
  void Dispose() override {
    _disposeFlag = true;
    OnDispose();
  }

 protected:
  virtual void OnDispose() = 0;

 private:
  bool _disposeFlag = false;
};

/// A reference that does not hand out a disposed object.
template <std::derived_from<IDisposalCheckable> T>
class SafeReference {
 public:
  SafeReference() = default;
  SafeReference(std::shared_ptr<T> object) : _referencedObj(std::move(object)) {}

  /// Null if there is none; an `ObjectDisposedError` that names its type if it is disposed.
  std::shared_ptr<T> Get() const {
    if (_referencedObj && _referencedObj->IsDisposed()) {
      const T& object = *_referencedObj;
      const Engine::Type* own = Engine::Type::Find(typeid(object));
      throw Engine::ObjectDisposedError((own ? *own : Engine::TypeOf<T>()).FullName());
    }
    return _referencedObj;
  }

  std::shared_ptr<T> TryGet() const {
    return _referencedObj && !_referencedObj->IsDisposed() ? _referencedObj : nullptr;
  }

 private:
  std::shared_ptr<T> _referencedObj;
};

}  // namespace Wexlor
