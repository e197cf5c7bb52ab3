#pragma once

#include <memory>
#include <optional>

#include "engine/core/type_builder.h"
#include "engine/tasks/cancellation.h"

namespace Engine {

class Object;

namespace Detail {
/// What an object's handles share: the object, until it is destroyed.
struct Life {
  Object* object;
};
}  // namespace Detail

/// The base of scene objects, components and assets. It has two lives: `Destroy` ends the first at the end of the
/// frame, and its memory lasts while anyone shares ownership. Refer to one with a `Handle`.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static void Describe(TypeBuilder<Object>&) {}

  bool IsAlive() const { return _life->object != nullptr; }
  const Type& GetType() const { return DynamicTypeOf(*this); }

  /// Never 0, and never used twice.
  int InstanceId() const { return _instanceId; }

  /// Cancelled when the object is destroyed.
  CancellationToken DestroyToken() const;

  /// How many objects are in memory, destroyed or not.
  static int InstanceCount();

 protected:
  /// Ends the first life, at once.
  virtual void DestroyNow();
  void CancelDestroyToken();

 private:
  template <class T>
  friend class Handle;
  friend void Destroy(Object& object);
  friend void DestroyPendingObjects();

  std::shared_ptr<Detail::Life> _life;
  mutable std::optional<CancellationSource> _destroySource;
  int _instanceId;
};

/// Destroys the object at the end of the frame. Asking twice does no harm.
void Destroy(Object& object);

/// For the runtime: the end of the frame.
void DestroyPendingObjects();

}  // namespace Engine
