#pragma once

#include <any>
#include <concepts>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Quarn::Core {

/// An object of any class whose member is to be read or written. It does not own the object.
class QnRunTimeTarget {
 public:
  template <class T>
    requires(!std::same_as<T, QnRunTimeTarget> && !std::is_const_v<T>)
  QnRunTimeTarget(T& object) : _type(&Engine::TypeOf<T>()), _address(&object) {
    if (const Engine::Type* ownClass = Engine::Type::Find(typeid(object))) {
      _type = ownClass;
      _address = Engine::MostDerived(object);
    }
  }

  /// The object's address as a `type`. An `InvalidCastError` if it is not one.
  void* As(const Engine::Type& type) const;

 private:
  const Engine::Type* _type;
  void* _address;
};

/// Reads and writes one member. A target or a value of the wrong type is an `InvalidCastError`.
class IQnRunTimeTypeVariableAccessor {
 public:
  virtual ~IQnRunTimeTypeVariableAccessor() = default;
  virtual std::any GetValue(QnRunTimeTarget target) const = 0;
  virtual void SetValue(QnRunTimeTarget target, const std::any& value) const = 0;
};

/// Without a getter it gives no value, and without a setter it does nothing.
class QnRunTimeTypePropertyAccessor final : public IQnRunTimeTypeVariableAccessor {
 public:
  /// Its targets must be of `targetType`, even if that only inherits the property.
  QnRunTimeTypePropertyAccessor(const Engine::Type& targetType, const Engine::Member& property)
      : _targetType(targetType), _property(property) {}

  const auto& Getter() const { return _property.get; }
  const auto& Setter() const { return _property.set; }

  std::any GetValue(QnRunTimeTarget target) const override;
  void SetValue(QnRunTimeTarget target, const std::any& value) const override;

 private:
  void* OwnerIn(QnRunTimeTarget target) const;

  const Engine::Type& _targetType;
  const Engine::Member& _property;
};

/// Reads and writes one stored field through its description.
class QnRunTimeTypeFieldAccessor final : public IQnRunTimeTypeVariableAccessor {
 public:
  explicit QnRunTimeTypeFieldAccessor(const Engine::Field& field) : mFieldInfo(field) {}

  std::any GetValue(QnRunTimeTarget target) const override;
  void SetValue(QnRunTimeTarget target, const std::any& value) const override;

 private:
  const Engine::Field& mFieldInfo;
};

/// An annotation for a member. It has no effect of its own.
struct QnIgnoreMemberCheck {};

}  // namespace Quarn::Core
