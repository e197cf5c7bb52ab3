/*
 * Gives each described type one numbered record and finds it again by type or by number. Both
 * lookups share a registry behind one mutex, and a record is made the first time its type is asked
 * for. Base types, generic definitions and closed forms go through the same lookup, so asking for
 * one may hand out a new number.
 */
#include "foundation/core/runtime_type.h"

#include <mutex>
#include <unordered_map>

#include <fmt/core.h>

#include "foundation/core/type_member_accessor.h"

namespace Wexlor {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<const Engine::Type*, const RuntimeType*> bySystemType;
  // Starts with one null slot, so number 0 yields null and the first type gets 1.
  std::vector<std::unique_ptr<const RuntimeType>> byNumber{1};
};

Registry& Records() {
  // Like the descriptions that they stand for, records outlast a restart: their numbers are kept in static constants.
  static auto* registry = new Registry;
  return *registry;
}

}  // namespace

const std::string& RuntimeTypeId::ToString() const { return Engine::Require(RuntimeType::Get(*this)).ToString(); }

const RuntimeType& RuntimeTypeManager::Get(const Engine::Type& systemType) {
  Registry& registry = Records();
  const std::scoped_lock lock(registry.mutex);
  // A new type gets a null entry here, filled in below. If making the record throws, the entry
  // stays null and the next request tries again.
  const RuntimeType*& record = registry.bySystemType[&systemType];
  if (record) return *record;
  // The number is the index of the slot about to be added, which lets a lookup by number index the
  // vector directly.
  const auto number = static_cast<int32_t>(registry.byNumber.size());
  // The constructor runs with the mutex held, so it must not ask for another record: the mutex is
  // not recursive.
  registry.byNumber.push_back(systemType.IsGenericDefinition()
                                  ? std::make_unique<RuntimeGenericTypeDefinition>(number, systemType)
                                  : std::make_unique<RuntimeType>(number, systemType));
  record = registry.byNumber.back().get();
  return *record;
}

const RuntimeType* RuntimeType::Get(int32_t number) {
  Registry& registry = Records();
  const std::scoped_lock lock(registry.mutex);
  // After two types the size is 3, so 0 to 2 are accepted and 3 throws.
  if (number < 0 || number >= std::ssize(registry.byNumber)) {
    throw Engine::OutOfRangeError(fmt::format("No type has the number {}.", number));
  }
  return registry.byNumber[number].get();
}

RuntimeType::RuntimeType(int32_t number, const Engine::Type& systemType) : _id{number}, _systemType(systemType) {
  // Interfaces reads _systemType, which is initialized by now. The filtered list is kept so that
  // later searches skip the interfaces that are not generic.
  std::ranges::copy_if(Interfaces(), std::back_inserter(_genericInterfaces), &Engine::Type::IsGeneric);
}

const RuntimeType* RuntimeType::BaseType() const {
  return _systemType.Base() ? &RuntimeTypeManager::Get(*_systemType.Base()) : nullptr;
}

std::vector<const Engine::Type*> RuntimeType::GetGenericInterfaceFromDefinitions(const Engine::Type& definition) const {
  auto matches = _genericInterfaces;
  // Definitions are compared by address. What is left keeps its order, and is empty if nothing
  // matches.
  std::erase_if(matches, [&](const Engine::Type* type) { return type->GenericDefinition() != &definition; });
  return matches;
}

const RuntimeType& RuntimeType::GetGenericTypeDefinition() const {
  if (!IsGenericType()) throw Engine::NotSupportedError("Not generic type");
  return RuntimeTypeManager::Get(*_systemType.GenericDefinition());
}

const MemberInfoCache::TypeMemberAccessor& RuntimeType::GetMemberAccessor() const {
  return *MemberInfoCache::TypeMemberAccessorManager::GetOrCreate(&_systemType);
}

const RuntimeType& RuntimeGenericTypeDefinition::MakeGenericType(
    std::span<const Engine::Type* const> typeArguments) const {
  // Searches for an existing closed form and creates none, so a null result is an error for the
  // caller.
  const Engine::Type* closed = SystemType().FindClosedForm(typeArguments);
  if (!closed) throw Engine::ArgumentError(fmt::format("{} has no described form with these arguments.", ToString()));
  return RuntimeTypeManager::Get(*closed);
}

}  // namespace Wexlor
