#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/errors.h"
#include "engine/scene/object.h"

namespace Engine {

/// A reference to an engine object that does not own it. Once the object is destroyed the handle reads as empty, and
/// using it throws a `MissingReferenceError`. `T` may be an interface of the object, and may be incomplete where the
/// handle is only held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _pointer(object), _life(object ? AsObject(*object)._life : nullptr) {}
  Handle(T& object) : Handle(&object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : _pointer(other.Get()), _life(other._life) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const std::shared_ptr<U>& owner) : Handle(owner.get()) {}

  /// Null once the object is destroyed. Do not keep the pointer past the frame.
  T* Get() const { return _life && _life->object ? _pointer : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return Require(Get()); }
  T* operator->() const { return &**this; }

  /// Whether it was given an object, even one that has been destroyed since.
  bool IsSet() const { return _life != nullptr; }

  /// The same object as a `U`, or empty.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// A share in the object's memory, for what must read it after its destruction. Null if it is destroyed already.
  std::shared_ptr<T> Share() const {
    return *this ? std::shared_ptr<T>(_life->object->shared_from_this(), _pointer) : nullptr;
  }

  /// Handles are equal when they were given the same object, whether or not it still lives.
  bool operator==(const Handle& other) const { return _life == other._life; }

 private:
  template <class U>
  friend class Handle;
  friend struct std::hash<Handle>;

  static const Object& AsObject(const T& object) { return dynamic_cast<const Object&>(object); }

  T* _pointer = nullptr;
  std::shared_ptr<const Detail::Life> _life;
};

/// Does nothing for an empty handle.
template <class T>
void Destroy(const Handle<T>& object) {
  if (object) Destroy(dynamic_cast<Object&>(*object));
}

namespace Detail {
Object& ReadReference(const Type& type, bool (*accepts)(Object&), const JsonReader& json);
Json WriteReference(const Object* object);
}  // namespace Detail

/// An asset is written as its resource path, or in place as an object. Anything else is the path to an object in the
/// same file: from the object that holds the field ("Body/Face", "../Gauge", "." for itself), or after a "/" from the
/// file's root. In a copy of a template it points into the copy.
template <class T>
struct Codec<Handle<T>> {
  static void Read(Handle<T>& value, const JsonReader& json) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = json.IsNull() ? nullptr : dynamic_cast<T*>(&Detail::ReadReference(TypeOf<T>(), accepts, json));
  }
  static Json Write(const Handle<T>& value) { return Detail::WriteReference(dynamic_cast<const Object*>(value.Get())); }
  static void Copy(Handle<T>& to, const Handle<T>& from, const ObjectMap& copies) {
    Object* copy = from ? copies.Find(dynamic_cast<const Object*>(from.Get())) : nullptr;
    to = copy ? Handle<T>(dynamic_cast<T*>(copy)) : from;
  }
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
  size_t operator()(const Engine::Handle<T>& handle) const noexcept {
    return std::hash<const void*>()(handle._life.get());
  }
};
