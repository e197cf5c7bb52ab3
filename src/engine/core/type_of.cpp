/*
 * Keeps the non-template part of the run-time type helpers: a registry lookup that throws for an
 * unknown class, and the throw for failed casts.
 */
#include "engine/core/type_of.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Engine {

const Type& Detail::DynamicTypeOf(const std::type_info& info) {
  if (const Type* type = Type::Find(info)) return *type;
  throw InvalidOperationError(fmt::format("The class {} is in no type table.", info.name()));
}

void Detail::ThrowInvalidCast(const Type& target) {
  throw InvalidCastError(fmt::format("The value is not a {}.", target.FullName()));
}

}  // namespace Engine
