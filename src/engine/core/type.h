#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// What a type says about itself, for every run-time question about types. A header only declares
//
//   static void Describe(Engine::TypeBuilder<Shot>& type);
//
// and its source file defines it. "engine/core/type_builder.h" has the builder and `TypeOf`.
namespace Engine {

class Json;
class JsonReader;
class ObjectMap;
class Type;

template <class T>
class TypeBuilder;

/// Types refer to each other in circles, so they do it lazily.
using TypeGetter = const Type& (*)();

/// Values of any kind attached to a description, for the layers that know what they mean.
class Annotations {
 public:
  void Add(std::any annotation) { _values.push_back(std::move(annotation)); }

  /// The last annotation of class `A`, or null.
  template <class A>
  const A* Find() const {
    for (auto value = _values.rbegin(); value != _values.rend(); ++value) {
      if (const A* annotation = std::any_cast<A>(&*value)) return annotation;
    }
    return nullptr;
  }

  std::span<const std::any> All() const { return _values; }

 private:
  std::vector<std::any> _values;
};

/// Notes a field that its type cannot do without, `type.Field("bomb", &Config::bomb, Needed{})`: a reference that
/// names something, or a list with an entry. Reading the type's fields from JSON fails while the field is empty.
struct Needed {
  /// Given by the builder, which knows the field's type.
  bool (*isEmpty)(const void* value) = nullptr;
  const char* expected = nullptr;
  /// Whether the object that holds the field, as read, can do without it after all; for a field needed only at times.
  bool (*unless)(const void* owner) = nullptr;
};

/// Notes a number that play can only use within bounds, `type.Field("count", &Burst::count, Within{1, 100})`. Reading a
/// value outside them from JSON fails.
struct Within {
  double min;
  double max;
};

/// A field or property. The `object` given to its functions is the address of an `owner`; see `Type::Cast`.
struct Member {
  std::string name;
  const Type* owner = nullptr;
  TypeGetter type = nullptr;
  /// Empty for a property that cannot be read, or written. A value of another type is an `InvalidCastError`.
  std::function<std::any(const void* object)> get;
  std::function<void(void* object, const std::any& value)> set;
  Annotations annotations;
};

/// What a field does with a value of its type, wherever the value is stored. One table serves every field of the type.
struct ValueFunctions {
  std::any (*box)(const void* value);
  void (*unbox)(void* value, const std::any& boxed);
  void (*read)(void* value, const JsonReader& json);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from, const ObjectMap& copies);
};

/// A stored member: it is loaded, written, copied with its template and can be animated.
struct Field : Member {
  std::function<void*(void* object)> address;
  void (*read)(void* value, const JsonReader& json) = nullptr;
  Json (*write)(const void* value) = nullptr;
  void (*copy)(void* to, const void* from, const ObjectMap& copies) = nullptr;
};

struct EnumValue {
  std::string name;
  int64_t value = 0;
};

/// One description per type, made at first use and never freed: types are compared by address.
class Type {
 public:
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;
  bool operator==(const Type& other) const { return this == &other; }

  /// The description of a type that is in a table or has been asked for by `TypeOf`; else null.
  static const Type* Find(const std::type_info& info);

  /// Without namespaces, as assets write it.
  const std::string& Name() const { return _name; }
  const std::string& FullName() const { return _fullName; }
  const std::type_info& Info() const { return *_info; }

  bool IsInterface() const { return _isInterface; }
  const Type* Base() const { return _base; }
  /// Every interface, inherited ones first.
  std::span<const Type* const> Interfaces() const { return _interfaces; }
  /// Whether an `other` is a value of this type.
  bool IsAssignableFrom(const Type& other) const;
  /// Turns the address of an object of this type into that of its base or interface `target`; null if it has none.
  void* Cast(void* object, const Type& target) const;
  const void* Cast(const void* object, const Type& target) const { return Cast(const_cast<void*>(object), target); }

  /// Inherited members first.
  std::span<const Field* const> Fields() const { return _fields; }
  std::span<const Member* const> Properties() const { return _properties; }
  const Field* FindField(std::string_view name) const;
  /// Where a field lies in an object of this type.
  void* AddressOf(const Field& field, void* object) const { return field.address(Cast(object, *field.owner)); }

  /// In the order they were declared.
  std::span<const EnumValue> EnumValues() const { return _enumValues; }

  bool IsGeneric() const { return _genericDefinition != nullptr; }
  bool IsGenericDefinition() const { return _genericDefinition == this; }
  const Type* GenericDefinition() const { return _genericDefinition; }
  std::vector<const Type*> GenericArguments() const;
  /// Of a definition: its closed form with these arguments, among the types that `Find` knows; else null.
  const Type* FindClosedForm(std::span<const Type* const> arguments) const;

  bool CanConstruct() const { return _construct != nullptr; }
  /// A new object made without arguments. Throws if the description has no way to make one.
  std::shared_ptr<void> Construct() const;

  /// Runs the steps that prepare the stored fields for being read from outside, the base's first.
  void BeforeSave(void* object) const;
  /// Runs the steps that follow a change of stored fields from outside: a load, a copy or an animation.
  void AfterLoad(void* object) const;
  /// Calls the object's receiver of that name, if it has one.
  bool Receive(void* object, std::string_view message, const std::any& value) const;

  /// The type's own annotations; those of its base are not inherited.
  const Annotations& GetAnnotations() const { return _annotations; }

 private:
  template <class T>
  friend class TypeBuilder;

  struct Parent {
    const Type* type;
    void* (*cast)(void*);
  };
  struct Receiver {
    std::string message;
    std::function<void(void*, const std::any&)> call;
  };

  explicit Type(const std::type_info& info);
  static const Type& Make(const std::type_info& info, void (*describe)(Type&));
  void AddParent(Parent parent, bool isBase);
  void AddField(Member field, std::function<void*(void* object)> address, const ValueFunctions& values);
  void AddProperty(Member property);

  const std::type_info* _info;
  std::string _fullName;
  std::string _name;
  bool _isInterface = false;
  const Type* _base = nullptr;
  std::vector<Parent> _parents;
  std::vector<const Type*> _interfaces;
  std::vector<std::unique_ptr<Field>> _ownFields;
  std::vector<const Field*> _fields;
  std::vector<std::unique_ptr<Member>> _ownProperties;
  std::vector<const Member*> _properties;
  std::vector<EnumValue> _enumValues;
  const Type* _genericDefinition = nullptr;
  std::vector<TypeGetter> _genericArguments;
  std::shared_ptr<void> (*_construct)() = nullptr;
  std::function<void(void*)> _beforeSave;
  std::function<void(void*)> _afterLoad;
  std::vector<Receiver> _receivers;
  Annotations _annotations;
};

}  // namespace Engine
