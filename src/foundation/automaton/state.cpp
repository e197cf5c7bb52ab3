/*
 * Turns an enumeration value into the name declared for it, so that an enumerator can refer to a
 * state; an undeclared value throws.
 */
#include "foundation/automaton/state.h"

#include <fmt/core.h>

namespace Wexlor::Automaton {

std::string_view StateRef::NameOf(const Engine::Type& nameIds, int64_t value) {
  const auto found = std::ranges::find(nameIds.EnumValues(), value, &Engine::EnumValue::value);
  if (found == nameIds.EnumValues().end()) {
    throw Engine::KeyNotFoundError(fmt::format("{} has no name for {}.", nameIds.Name(), value));
  }
  return found->name;
}

}  // namespace Wexlor::Automaton
