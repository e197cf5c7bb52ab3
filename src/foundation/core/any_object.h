#pragma once

#include <memory>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Wexlor {

/// A share in an object of any type, or none. It can be cast to whatever the object's description says that it is.
class AnyObject {
 public:
  AnyObject() = default;
  AnyObject(std::nullptr_t) {}
  /// `address` is that of a `type`.
  AnyObject(std::shared_ptr<void> address, const Engine::Type& type)
      : _address(std::move(address)), _type(_address ? &type : nullptr) {}

  /// The object is known by its own class if that is described as a `T`, and otherwise as a `T`.
  template <class T>
  AnyObject(const std::shared_ptr<T>& object) : AnyObject(object, Engine::TypeOf<T>()) {
    if constexpr (std::is_polymorphic_v<T>) {
      T* const pointer = object.get();
      const Engine::Type* own = pointer ? Engine::Type::Find(typeid(*pointer)) : nullptr;
      if (own && _type->IsAssignableFrom(*own)) *this = {{object, Engine::MostDerived(*pointer)}, *own};
    }
  }

  /// A copy of a value; for a `std::shared_ptr`, its object.
  template <class T>
  static AnyObject Box(T value) {
    if constexpr (std::convertible_to<T, AnyObject>) {
      return value;
    } else {
      return std::make_shared<T>(std::move(value));
    }
  }

  /// Refers to an object without keeping it.
  template <class T>
  static AnyObject Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
  }

  explicit operator bool() const { return _address != nullptr; }
  /// Null for none.
  const Engine::Type* Type() const { return _type; }
  bool operator==(const AnyObject& other) const { return _address == other._address; }

  /// The object's address as a `type`, or null.
  void* AddressAs(const Engine::Type& type) const { return _type ? _type->Cast(_address.get(), type) : nullptr; }

  /// Null if it is none, or is not a `T`.
  template <class T>
  std::shared_ptr<T> As() const {
    T* address = static_cast<T*>(AddressAs(Engine::TypeOf<T>()));
    return address ? std::shared_ptr<T>(_address, address) : nullptr;
  }

  /// Null if it is none; an `InvalidCastError` if it is not a `T`.
  template <class T>
  std::shared_ptr<T> Cast() const {
    auto object = As<T>();
    if (*this && !object) Engine::Detail::ThrowInvalidCast(Engine::TypeOf<T>());
    return object;
  }

 private:
  std::shared_ptr<void> _address;
  const Engine::Type* _type = nullptr;
};

}  // namespace Wexlor
