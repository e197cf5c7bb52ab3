#include "framework/util/qn_enum_tables.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Quarn::Core {

std::vector<Engine::EnumValue> Detail::SortedEnumMembers(const Engine::Type& type) {
  std::vector members(type.EnumValues().begin(), type.EnumValues().end());
  std::ranges::sort(members, {}, [](const Engine::EnumValue& member) { return static_cast<uint64_t>(member.value); });
  return members;
}

void Detail::ThrowSharedEnumValue(const Engine::Type& type) {
  throw Engine::ArgumentError(fmt::format("Two names of {} share a value, and so would share a key.", type.Name()));
}

}  // namespace Quarn::Core
