#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/type.h"

namespace Engine {

/// The description of any type. One that says nothing about itself has a name and, if it can be made without
/// arguments, a way to construct it; a class that only inherits a `Describe` derives from the class that declares it.
/// Defined in "engine/core/type_builder.h".
template <class T>
const Type& TypeOf();

/// Stands for the template `Generic` itself, where a type is wanted: `TypeOf<Open<IRepository>>()`.
template <template <class...> class Generic>
struct Open {};

namespace Detail {
const Type& DynamicTypeOf(const std::type_info& info);
[[noreturn]] void ThrowInvalidCast(const Type& target);
}  // namespace Detail

/// The description of the object's own class, which must be `T`, be in a type table or have been given to `TypeOf`.
template <class T>
const Type& DynamicTypeOf(const T& object) {
  return typeid(object) == typeid(T) ? TypeOf<T>() : Detail::DynamicTypeOf(typeid(object));
}

/// The address that goes with `DynamicTypeOf`.
template <class T>
void* MostDerived(const T& object) {
  if constexpr (std::is_polymorphic_v<T>) {
    return const_cast<void*>(dynamic_cast<const void*>(&object));
  } else {
    return const_cast<T*>(&object);
  }
}

/// A new object of `type`, seen as its base or interface `T`.
template <class T>
std::shared_ptr<T> ConstructAs(const Type& type) {
  const std::shared_ptr<void> object = type.Construct();
  void* address = type.Cast(object.get(), TypeOf<T>());
  if (!address) Detail::ThrowInvalidCast(TypeOf<T>());
  return {object, static_cast<T*>(address)};
}

}  // namespace Engine
