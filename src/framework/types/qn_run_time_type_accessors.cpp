#include "framework/types/qn_run_time_type_accessors.h"

namespace Quarn::Core {

void* QnRunTimeTarget::As(const Engine::Type& type) const {
  void* address = _type->Cast(_address, type);
  if (!address) Engine::Detail::ThrowInvalidCast(type);
  return address;
}

std::any QnRunTimeTypePropertyAccessor::GetValue(QnRunTimeTarget target) const {
  return Getter() ? Getter()(OwnerIn(target)) : std::any();
}

void QnRunTimeTypePropertyAccessor::SetValue(QnRunTimeTarget target, const std::any& value) const {
  if (Setter()) Setter()(OwnerIn(target), value);
}

void* QnRunTimeTypePropertyAccessor::OwnerIn(QnRunTimeTarget target) const {
  void* owner = _targetType.Cast(target.As(_targetType), *_property.owner);
  if (!owner) Engine::Detail::ThrowInvalidCast(*_property.owner);
  return owner;
}

std::any QnRunTimeTypeFieldAccessor::GetValue(QnRunTimeTarget target) const {
  return mFieldInfo.get(target.As(*mFieldInfo.owner));
}

void QnRunTimeTypeFieldAccessor::SetValue(QnRunTimeTarget target, const std::any& value) const {
  mFieldInfo.set(target.As(*mFieldInfo.owner), value);
}

}  // namespace Quarn::Core
