#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/process_state.h"

// Shader properties and keywords are named after the texture that they belong to.
namespace Pavik::EffectMaterialGenerator {

/// The process's one `Cache` of property ids for a name, which it is constructed from at first use.
template <class Cache>
const Cache& IdCacheOf(const std::string& name) {
  return Engine::ProcessState<std::map<std::string, Cache>>().try_emplace(name, name).first->second;
}

/// "_FlowTex" gives "_FLOWTEX_ON".
inline std::string KeywordOf(const std::string& name) {
  std::string keyword = name + "_ON";
  std::ranges::transform(keyword, keyword.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  return keyword;
}

}  // namespace Pavik::EffectMaterialGenerator
