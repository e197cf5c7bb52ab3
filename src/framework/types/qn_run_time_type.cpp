#include "framework/types/qn_run_time_type.h"

namespace Quarn::Core {
namespace {

struct Records {
  std::unordered_map<const Engine::Type*, QnRunTimeType> mSystemTypeMap;
  int mIdCounter = 0;
};

}  // namespace

const QnRunTimeTypePropertyAccessor& QnRunTimeType::GetPropertyAccessor(const Engine::Member& property) const {
  const std::scoped_lock lock(_accessorsMutex);
  return _propertyAccessors.try_emplace(&property, _systemType, property).first->second;
}

const QnRunTimeTypeFieldAccessor& QnRunTimeType::GetFieldAccessor(const Engine::Field& field) const {
  const std::scoped_lock lock(_accessorsMutex);
  return _fieldAccessors.try_emplace(&field, field).first->second;
}

const QnRunTimeType* QnRunTimeTypeManager::GetOrCreate(const Engine::Type* type) {
  if (const QnRunTimeType* known = Get(type); known || !type) return known;
  Records& records = Engine::ProcessState<Records>();
  return &records.mSystemTypeMap.try_emplace(type, ++records.mIdCounter, *type).first->second;
}

const QnRunTimeType* QnRunTimeTypeManager::Get(const Engine::Type* type) {
  const auto& known = Engine::ProcessState<Records>().mSystemTypeMap;
  const auto found = known.find(type);
  return found == known.end() ? nullptr : &found->second;
}

}  // namespace Quarn::Core
