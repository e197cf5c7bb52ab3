#pragma once

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "foundation/core/any_object.h"

namespace Wexlor::MemberInfoCache {

/// Reads and writes one member on any object that has it. A target or a value of another type is an `InvalidCastError`.
class IMemberVariableAccessor {
 public:
  virtual ~IMemberVariableAccessor() = default;

  /// Empty for a property that cannot be read.
  virtual std::any GetValue(const AnyObject& target) const = 0;
  /// Does nothing for a property that cannot be written.
  virtual void SetValue(const AnyObject& target, const std::any& value) const = 0;
};

/// The described fields and properties of one type, with one shared accessor for each.
class TypeMemberAccessor {
 public:
  explicit TypeMemberAccessor(const Engine::Type& systemType) : _systemType(systemType) {}

  const Engine::Type& SystemType() const { return _systemType; }
  const std::string& ToString() const { return _systemType.Name(); }
  size_t GetHashCode() const { return _systemType.Info().hash_code(); }
  bool operator==(const TypeMemberAccessor& other) const { return _systemType == other._systemType; }

  std::span<const Engine::Member* const> GetProperties() const { return _systemType.Properties(); }
  std::span<const Engine::Field* const> GetFields() const { return _systemType.Fields(); }

  /// Both may be asked from any thread.
  const IMemberVariableAccessor& GetPropertyAccessor(const Engine::Member& property) const;
  const IMemberVariableAccessor& GetFieldAccessor(const Engine::Field& field) const;

 private:
  const Engine::Type& _systemType;
  mutable std::mutex _mutex;
  mutable std::map<const Engine::Member*, std::unique_ptr<IMemberVariableAccessor>> _accessors;
};

namespace TypeMemberAccessorManager {

/// Null for no type; an `ArgumentError` for an open generic one.
const TypeMemberAccessor* GetOrCreate(const Engine::Type* type);
/// Null unless it has been created.
const TypeMemberAccessor* Get(const Engine::Type* type);

}  // namespace TypeMemberAccessorManager
}  // namespace Wexlor::MemberInfoCache
