#include "game/core/registry/runtime_type_ids.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/process_state.h"

namespace Kesto::Brackle {
namespace {

struct Memo {
  std::unordered_map<Wexlor::RuntimeTypeId, RuntimeTypeIdSet> s_dict;
};

}  // namespace

const RuntimeTypeIdSet& RuntimeTypeIdsManager::Get(const Type& type) {
  auto& known = ProcessState<Memo>().s_dict;
  const Wexlor::RuntimeTypeId id = Wexlor::GenerateRuntimeType(type).Id();
  if (const auto found = known.find(id); found != known.end()) return found->second;
  RuntimeTypeIdSet ids{id};
  if (type.Base()) AddRuntimeTypeIds(ids, Get(*type.Base()));
  for (const Type* role : type.Interfaces()) AddRuntimeTypeIds(ids, Get(*role));
  return known[id] = std::move(ids);
}

void AddRuntimeTypeIds(RuntimeTypeIdSet& to, const RuntimeTypeIdSet& ids) {
  for (const Wexlor::RuntimeTypeId id : ids) {
    if (std::ranges::find(to, id) == to.end()) to.push_back(id);
  }
}

}  // namespace Kesto::Brackle
