/*
 * Keeps pointers to the added type tables and searches them in order of addition, so the earlier
 * table wins when two types share a name and both fit the base.
 */
#include "engine/core/type_table.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace Engine::TypeTables {
namespace {

struct Tables {
  std::vector<const TypeTable*> all;
};

}  // namespace

void Add(const TypeTable& table) {
  auto& all = ProcessState<Tables>().all;
  if (std::ranges::find(all, &table) == all.end()) all.push_back(&table);
}

// The span views the vector itself, so a later `Add` may invalidate it.
std::span<const TypeTable* const> All() { return ProcessState<Tables>().all; }

const Type* Find(std::string_view name, const Type& base) {
  for (const TypeTable* table : All()) {
    for (const Type* type : table->types) {
      if (type->Name() == name && base.IsAssignableFrom(*type)) return type;
    }
  }
  return nullptr;
}

}  // namespace Engine::TypeTables
