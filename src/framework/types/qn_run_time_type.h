#pragma once

#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>

#include "engine/core/process_state.h"
#include "framework/types/qn_run_time_type_accessors.h"
#include "framework/util/qn_string.h"

namespace Quarn::Core {

/// The number of a type's `QnRunTimeType`, to key tables by; 0 stands for no type.
struct QnRunTimeTypeId {
  static const QnRunTimeTypeId Invalid;

  int Number = 0;

  constexpr bool IsValid() const { return Number != 0; }
  bool operator==(const QnRunTimeTypeId&) const = default;
};

inline constexpr QnRunTimeTypeId QnRunTimeTypeId::Invalid{};

/// The framework's record of a type: its number, and what the engine's description says about it. Records come from
/// `QnRunTimeTypeManager`, and last until the process's state is reset.
class QnRunTimeType {
 public:
  QnRunTimeType(int number, const Engine::Type& systemType)
      : _id{number}, _systemType(systemType), _name(systemType.Name()) {}

  int Number() const { return _id.Number; }
  QnRunTimeTypeId Id() const { return _id; }
  const Engine::Type& SystemType() const { return _systemType; }
  /// Without namespaces.
  const QnString& Name() const { return _name; }
  const std::string& ToString() const { return _systemType.FullName(); }

  bool Equals(const QnRunTimeType* other) const { return other && *this == *other; }
  bool operator==(const QnRunTimeType& other) const { return _id == other._id; }

  template <class Interface>
  bool HasInterface() const {
    return Engine::TypeOf<Interface>().IsAssignableFrom(_systemType);
  }

  std::span<const Engine::Type* const> GetInterfaces() const { return _systemType.Interfaces(); }
  std::span<const Engine::Member* const> GetProperties() const { return _systemType.Properties(); }
  std::span<const Engine::Field* const> GetFields() const { return _systemType.Fields(); }

  // A member gives the same accessor every time. Any thread may ask.
  const QnRunTimeTypePropertyAccessor& GetPropertyAccessor(const Engine::Member& property) const;
  const QnRunTimeTypeFieldAccessor& GetFieldAccessor(const Engine::Field& field) const;

 private:
  QnRunTimeTypeId _id;
  const Engine::Type& _systemType;
  QnString _name;
  mutable std::mutex _accessorsMutex;
  mutable std::unordered_map<const Engine::Member*, QnRunTimeTypePropertyAccessor> _propertyAccessors;
  mutable std::unordered_map<const Engine::Field*, QnRunTimeTypeFieldAccessor> _fieldAccessors;
};

/// Numbers types from 1, in the order they are first asked for. For one thread only.
namespace QnRunTimeTypeManager {

/// Null only for null.
const QnRunTimeType* GetOrCreate(const Engine::Type* type);
/// Null for a type that has no record yet.
const QnRunTimeType* Get(const Engine::Type* type);

}  // namespace QnRunTimeTypeManager

/// The record of a type that is known at compile time, without a look-up.
template <class T>
class QnRunTimeTypeOf {
 public:
  static const QnRunTimeType& Value() { return Engine::ProcessState<Cached>().record; }
  static QnRunTimeTypeId Id() { return Value().Id(); }
  static int Number() { return Value().Number(); }

 private:
  struct Cached {
    const QnRunTimeType& record = *QnRunTimeTypeManager::GetOrCreate(&Engine::TypeOf<T>());
  };
};

namespace QnRuntimeTypeHelper {

// These ask for exactly that type, not for one derived from it.

template <class T>
bool Is(QnRunTimeTypeId id) {
  return id == QnRunTimeTypeOf<T>::Id();
}

template <class T>
bool Is(const QnRunTimeType& record) {
  return Is<T>(record.Id());
}

inline bool Is(const QnRunTimeType& record, const Engine::Type& type) { return record.SystemType() == type; }

inline const QnRunTimeType* CreateAndGetRuntimeType(const Engine::Type* type) {
  return QnRunTimeTypeManager::GetOrCreate(type);
}

}  // namespace QnRuntimeTypeHelper

}  // namespace Quarn::Core

template <>
struct std::hash<Quarn::Core::QnRunTimeTypeId> {
  size_t operator()(Quarn::Core::QnRunTimeTypeId id) const noexcept { return id.Number; }
};

template <>
struct std::hash<Quarn::Core::QnRunTimeType> {
  size_t operator()(const Quarn::Core::QnRunTimeType& record) const noexcept { return record.Number(); }
};
