#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/codec.h"
#include "engine/core/type_of.h"

// void Bumper::Describe(TypeBuilder<Bumper>& type) {
//   type.Base<Gimmick>().Implements<IShotTarget>().Field("force", &Bumper::force);
// }
//
// An enumeration, which can have no members, is described by a function beside it:
//
// inline void Describe(TypeBuilder<Side>& type) { type.Values({{"Left", Side::Left}, {"Right", Side::Right}}); }
namespace Engine {

namespace Detail {

template <class T>
struct GenericTraits;
template <template <class...> class Generic, class... Arguments>
struct GenericTraits<Generic<Arguments...>> {
  using Definition = Open<Generic>;
  static std::vector<TypeGetter> GetArguments() { return {&TypeOf<Arguments>...}; }
};

template <class T>
inline constexpr bool isOpen = false;
template <template <class...> class Generic>
inline constexpr bool isOpen<Open<Generic>> = true;

template <class T>
T* DescribedBy(void (*)(TypeBuilder<T>&));

template <class T>
void DescribeFromOutside(TypeBuilder<T>& type) {
  if constexpr (requires { Describe(type); }) Describe(type);
}

template <class V>
const V& Unbox(const std::any& value) {
  const V* typed = std::any_cast<V>(&value);
  if (!typed) ThrowInvalidCast(TypeOf<V>());
  return *typed;
}

template <class V>
inline constexpr ValueFunctions valueFunctions{
    .box = [](const void* value) { return std::any(*static_cast<const V*>(value)); },
    .unbox = [](void* value, const std::any& boxed) { *static_cast<V*>(value) = Unbox<V>(boxed); },
    .read = [](void* value, const JsonReader& json) { Codec<V>::Read(*static_cast<V*>(value), json); },
    .write = [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
    .copy = [](void* to, const void* from,
               const ObjectMap& copies) { CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), copies); },
};

/// A note as the field keeps it, completed with what only the field's type `V` can tell.
template <class V, class Note>
std::any CompleteNote(Note note) {
  if constexpr (std::same_as<Note, Needed>) {
    if constexpr (requires(const V& value) { value.empty(); }) {
      note.isEmpty = [](const void* value) { return static_cast<const V*>(value)->empty(); };
      note.expected = "at least one entry";
    } else {
      note.isEmpty = [](const void* value) { return !*static_cast<const V*>(value); };
      note.expected = "a resource path";
    }
  } else if constexpr (std::same_as<Note, Within>) {
    static_assert(std::is_arithmetic_v<V>, "Only a number has bounds");
  }
  return note;
}

}  // namespace Detail

/// Fills in the description of `T`. Name the base and the interfaces before the members. A class whose constructor is
/// private makes its `TypeBuilder` a friend.
template <class T>
class TypeBuilder {
 public:
  template <class B>
  TypeBuilder& Base() {
    _type.AddParent(ParentOf<B>(), true);
    return *this;
  }

  template <class... Interfaces>
  TypeBuilder& Implements() {
    (_type.AddParent(ParentOf<Interfaces>(), false), ...);
    return *this;
  }

  /// Says that `T` is itself an interface.
  TypeBuilder& Interface() {
    _type._isInterface = true;
    return *this;
  }

  /// Says that `T` is a closed form of its template.
  TypeBuilder& Generic() {
    _type._genericDefinition = &TypeOf<typename Detail::GenericTraits<T>::Definition>();
    _type._genericArguments = Detail::GenericTraits<T>::GetArguments();
    return *this;
  }

  /// A stored field, of any type that has a `Codec`.
  template <class V, class Owner, class... Notes>
  TypeBuilder& Field(std::string name, V Owner::* member, Notes... annotations) {
    Member field = MemberOf<V>(std::move(name));
    (field.annotations.Add(Detail::CompleteNote<V>(std::move(annotations))), ...);
    _type.AddField(
        std::move(field), [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); },
        Detail::valueFunctions<V>);
    return *this;
  }

  /// A value of type `V` that is read and written through functions and is not stored. Either may be nullptr.
  template <class V>
  TypeBuilder& Property(std::string name, std::type_identity_t<std::function<V(const T&)>> getter,
                        std::type_identity_t<std::function<void(T&, V)>> setter = nullptr) {
    Member property = MemberOf<V>(std::move(name));
    if (getter) property.get = [getter](const void* self) { return std::any(getter(*static_cast<const T*>(self))); };
    if (setter) {
      property.set = [setter](void* self, const std::any& value) {
        setter(*static_cast<T*>(self), Detail::Unbox<V>(value));
      };
    }
    _type.AddProperty(std::move(property));
    return *this;
  }

  template <class Enum = T>
  TypeBuilder& Values(std::initializer_list<std::pair<const char*, Enum>> values) {
    for (const auto& [name, value] : values) _type._enumValues.push_back({name, static_cast<int64_t>(value)});
    return *this;
  }

  template <class Step>
  TypeBuilder& BeforeSave(Step step) {
    _type._beforeSave = [step](void* object) { std::invoke(step, *static_cast<T*>(object)); };
    return *this;
  }

  /// Runs after every load, copy and animation of the stored fields.
  template <class Step>
  TypeBuilder& AfterLoad(Step step) {
    _type._afterLoad = [step](void* object) { std::invoke(step, *static_cast<T*>(object)); };
    return *this;
  }

  /// A method that a message of this name calls. It takes the message's `std::any` value, or nothing.
  template <class Method>
  TypeBuilder& Receiver(std::string message, Method method) {
    _type._receivers.push_back({std::move(message), [method](void* object, [[maybe_unused]] const std::any& value) {
                                  if constexpr (std::is_invocable_v<Method, T&>) {
                                    std::invoke(method, *static_cast<T*>(object));
                                  } else {
                                    std::invoke(method, *static_cast<T*>(object), value);
                                  }
                                }});
    return *this;
  }

  TypeBuilder& Annotate(std::any annotation) {
    _type._annotations.Add(std::move(annotation));
    return *this;
  }

 private:
  friend const Type& TypeOf<T>();

  explicit TypeBuilder(Type& type) : _type(type) {}

  static const Type& Build() {
    return Type::Make(typeid(T), [](Type& type) { TypeBuilder(type).Fill(); });
  }

  void Fill() {
    if constexpr (Detail::isOpen<T>) {
      _type._genericDefinition = &_type;
    } else if constexpr (!std::is_abstract_v<T> && requires { delete new T(); }) {
      _type._construct = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
    }
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (requires { Detail::DescribedBy(&T::Describe); }) {
      using Parent = std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>;
      _type.AddParent(ParentOf<Parent>(), !TypeOf<Parent>().IsInterface());
    } else {
      Detail::DescribeFromOutside(*this);
    }
  }

  template <class Parent>
  static Type::Parent ParentOf() {
    return {&TypeOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); }};
  }

  template <class V>
  Member MemberOf(std::string name) const {
    return {.name = std::move(name), .owner = &_type, .type = &TypeOf<V>};
  }

  Type& _type;
};

template <class T>
const Type& TypeOf() {
  if constexpr (!std::is_same_v<T, std::remove_cvref_t<T>>) {
    return TypeOf<std::remove_cvref_t<T>>();
  } else {
    static const Type& type = TypeBuilder<T>::Build();
    return type;
  }
}

}  // namespace Engine
