#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_builder.h"

namespace Engine {

/// The types of one layer that can be found by name, or from an object through a pointer to its base.
struct TypeTable {
  std::string name;
  std::vector<const Type*> types;

  template <class... Types>
  static TypeTable Of(std::string name) {
    return {std::move(name), {&TypeOf<Types>()...}};
  }
};

/// The tables that this run of the program was put together from.
namespace TypeTables {

/// The table must stay where it is. Adding one again does nothing.
void Add(const TypeTable& table);

std::span<const TypeTable* const> All();

/// The first listed type with that short name which is a `base`, or null.
const Type* Find(std::string_view name, const Type& base);

}  // namespace TypeTables
}  // namespace Engine
