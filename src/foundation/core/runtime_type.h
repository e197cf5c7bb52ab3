#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

// const RuntimeTypeId key = RuntimeTypeOf<IShotTarget>::Id();
// const RuntimeType& own = GenerateRuntimeType(*behaviour);
namespace Wexlor {

namespace MemberInfoCache {
class TypeMemberAccessor;
}

/// A type's number: from 1, in the order in which types are first asked for. It means nothing outside the process.
struct RuntimeTypeId {
  int32_t Number = 0;

  static const RuntimeTypeId Invalid;

  bool IsValid() const { return Number != 0; }
  int32_t GetHashCode() const { return Number; }
  /// The type's full name.
  const std::string& ToString() const;
  auto operator<=>(const RuntimeTypeId&) const = default;
};

inline constexpr RuntimeTypeId RuntimeTypeId::Invalid;

/// The one numbered record of a type, which answers from the engine's description of it. Never freed.
class RuntimeType {
 public:
  /// Null for number 0; an `OutOfRangeError` for one that was never handed out.
  static const RuntimeType* Get(RuntimeTypeId id) { return Get(id.Number); }
  static const RuntimeType* Get(int32_t number);

  RuntimeType(int32_t number, const Engine::Type& systemType);
  RuntimeType(const RuntimeType&) = delete;
  RuntimeType& operator=(const RuntimeType&) = delete;
  virtual ~RuntimeType() = default;

  int32_t Number() const { return _id.Number; }
  RuntimeTypeId Id() const { return _id; }
  const Engine::Type& SystemType() const { return _systemType; }
  const std::string& ToString() const { return _systemType.FullName(); }
  int32_t GetHashCode() const { return Number(); }
  bool operator==(const RuntimeType& other) const { return _id == other._id; }

  /// Null if it has none.
  const RuntimeType* BaseType() const;
  std::span<const Engine::Type* const> Interfaces() const { return _systemType.Interfaces(); }
  std::span<const Engine::Type* const> GenericInterfaces() const { return _genericInterfaces; }
  std::vector<const Engine::Type*> GetGenericInterfaceFromDefinitions(const Engine::Type& definition) const;

  /// Also true of `TInterface` itself, and for a base class.
  template <class TInterface>
  bool HasInterface() const {
    return Engine::TypeOf<TInterface>().IsAssignableFrom(_systemType);
  }

  bool IsGenericType() const { return _systemType.IsGeneric(); }
  bool IsGenericTypeDefinition() const { return _systemType.IsGenericDefinition(); }
  /// A `NotSupportedError` for a type that is not generic.
  const RuntimeType& GetGenericTypeDefinition() const;
  /// Empty unless it is a closed generic type.
  std::vector<const Engine::Type*> GetGenericTypeArguments() const { return _systemType.GenericArguments(); }

  const MemberInfoCache::TypeMemberAccessor& GetMemberAccessor() const;

 private:
  RuntimeTypeId _id;
  const Engine::Type& _systemType;
  std::vector<const Engine::Type*> _genericInterfaces;
};

/// The record of an `Engine::Open<Template>`.
class RuntimeGenericTypeDefinition final : public RuntimeType {
 public:
  using RuntimeType::RuntimeType;

  /// The closed form must have been described, by a type table or by `TypeOf`; otherwise an `ArgumentError`.
  const RuntimeType& MakeGenericType(std::span<const Engine::Type* const> typeArguments) const;
};

/// May be asked from any thread.
namespace RuntimeTypeManager {

const RuntimeType& Get(const Engine::Type& systemType);
inline const RuntimeType* Get(RuntimeTypeId id) { return RuntimeType::Get(id); }
inline const RuntimeType* Get(int32_t number) { return RuntimeType::Get(number); }

}  // namespace RuntimeTypeManager

/// The record of `T`, looked up once.
template <class T>
struct RuntimeTypeOf {
  static const RuntimeType& Value() {
    static const RuntimeType& record = RuntimeTypeManager::Get(Engine::TypeOf<T>());
    return record;
  }
  static RuntimeTypeId Id() { return Value().Id(); }
  static int32_t Number() { return Value().Number(); }
};

inline const RuntimeType& GenerateRuntimeType(const Engine::Type& systemType) {
  return RuntimeTypeManager::Get(systemType);
}

/// The record of the object's own class, which `Engine::DynamicTypeOf` must know.
template <class T>
const RuntimeType& GenerateRuntimeType(const T& object) {
  return RuntimeTypeManager::Get(Engine::DynamicTypeOf(object));
}

// Whether it is exactly that type.

template <class T>
bool Is(RuntimeTypeId id) {
  return id == RuntimeTypeOf<T>::Id();
}
template <class T>
bool Is(const RuntimeType& type) {
  return Is<T>(type.Id());
}
inline bool Is(const RuntimeType& type, const Engine::Type& systemType) { return type.SystemType() == systemType; }
inline bool Is(RuntimeTypeId id, const Engine::Type& systemType) {
  return id.IsValid() && Is(*RuntimeType::Get(id), systemType);
}

}  // namespace Wexlor

template <>
struct std::hash<Wexlor::RuntimeTypeId> {
  size_t operator()(Wexlor::RuntimeTypeId id) const noexcept { return static_cast<size_t>(id.Number); }
};
