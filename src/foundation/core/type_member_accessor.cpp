/*
 * Hands out accessors for described members from two caches filled on demand. The manager keeps
 * one entry per type, and each entry keeps one accessor per member asked of it. An accessor checks
 * its target before passing the address to the member's getter or setter.
 */
#include "foundation/core/type_member_accessor.h"

#include "engine/core/process_state.h"

namespace Wexlor::MemberInfoCache {
namespace {

/// The engine describes fields and properties alike, so one accessor serves both.
class MemberAccessor final : public IMemberVariableAccessor {
 public:
  explicit MemberAccessor(const Engine::Member& member) : _member(member) {}

  std::any GetValue(const AnyObject& target) const override {
    // A missing getter answers before the target is checked, so even a null target gives an empty
    // value.
    return _member.get ? _member.get(OwnerIn(target)) : std::any();
  }

  void SetValue(const AnyObject& target, const std::any& value) const override {
    if (_member.set) _member.set(OwnerIn(target), value);
  }

 private:
  void* OwnerIn(const AnyObject& target) const {
    if (!target) Engine::ThrowMissingReference();
    // The getter and setter take a bare `void*`, so the address must first be resolved to the
    // owner type.
    void* owner = target.AddressAs(*_member.owner);
    if (!owner) Engine::Detail::ThrowInvalidCast(*_member.owner);
    return owner;
  }

  const Engine::Member& _member;
};

struct Accessors {
  std::map<const Engine::Type*, TypeMemberAccessor> byType;
};

}  // namespace

const IMemberVariableAccessor& TypeMemberAccessor::GetPropertyAccessor(const Engine::Member& property) const {
  const std::scoped_lock lock(_mutex);
  auto& accessor = _accessors[&property];
  // A new slot starts null and is filled under the lock, so concurrent first calls share one
  // accessor.
  if (!accessor) accessor = std::make_unique<MemberAccessor>(property);
  return *accessor;
}

const IMemberVariableAccessor& TypeMemberAccessor::GetFieldAccessor(const Engine::Field& field) const {
  return GetPropertyAccessor(field);
}

const TypeMemberAccessor* TypeMemberAccessorManager::GetOrCreate(const Engine::Type* type) {
  if (!type) return nullptr;
  if (type->IsGenericDefinition()) {
    throw Engine::ArgumentError("Cannot Create TypeMemberAccessor because Type.ContainsGenericParameters is true");
  }
  // Map nodes stay put, so the pointer survives later insertions.
  return &Engine::ProcessState<Accessors>().byType.try_emplace(type, *type).first->second;
}

const TypeMemberAccessor* TypeMemberAccessorManager::Get(const Engine::Type* type) {
  const auto& accessors = Engine::ProcessState<Accessors>().byType;
  const auto found = accessors.find(type);
  return found == accessors.end() ? nullptr : &found->second;
}

}  // namespace Wexlor::MemberInfoCache
