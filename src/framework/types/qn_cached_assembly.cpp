#include "framework/types/qn_cached_assembly.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/core/process_state.h"

namespace Quarn::Core {
namespace {

using Categories = QnAssemblyCategories;

constexpr std::string_view DefaultScriptsName = "Kesto";
constexpr std::array<std::string_view, 5> SystemPrefixes{"System", "std", "libc", "libstdc++", "libgcc"};

}  // namespace

void Describe(Engine::TypeBuilder<QnAssemblyCategories>& type) {
  type.Values({{"None", Categories::None},
               {"System", Categories::System},
               {"EngineRuntime", Categories::EngineRuntime},
               {"EngineEditor", Categories::EngineEditor},
               {"DefaultScripts", Categories::DefaultScripts},
               {"Quarn", Categories::Quarn},
               {"Other", Categories::Other},
               {"Engine", Categories::Engine},
               {"App", Categories::App},
               {"All", Categories::All}});
}

struct QnCachedAssembly::Catalogue {
  Catalogue() {
    for (const Engine::TypeTable* table : Engine::TypeTables::All()) mAssemblies.push_back(QnCachedAssembly(*table));
  }

  std::vector<QnCachedAssembly> mAssemblies;
};

QnAssemblyCategories QnCachedAssembly::GetCategory(std::string_view moduleName) {
  if (moduleName.starts_with(DefaultScriptsName)) return Categories::DefaultScripts;
  const std::string_view prefix = moduleName.substr(0, moduleName.find('.'));
  if (std::ranges::find(SystemPrefixes, prefix) != SystemPrefixes.end()) return Categories::System;
  if (prefix == "Engine") return moduleName.ends_with(".Editor") ? Categories::EngineEditor : Categories::EngineRuntime;
  if (prefix == "EngineRuntime" || prefix == "Annotations") return Categories::EngineRuntime;
  if (prefix == "EngineEditor") return Categories::EngineEditor;
  return prefix == "Quarn" ? Categories::Quarn : Categories::Other;
}

std::vector<const QnCachedAssembly*> QnCachedAssembly::GetAssemblies(QnAssemblyCategories categories) {
  std::vector<const QnCachedAssembly*> found;
  for (const QnCachedAssembly& assembly : Engine::ProcessState<Catalogue>().mAssemblies) {
    if ((assembly._category & categories) != Categories::None) found.push_back(&assembly);
  }
  return found;
}

const QnCachedAssembly* QnCachedAssembly::GetAssemblyByName(std::string_view name, QnAssemblyCategories categories) {
  const auto assemblies = GetAssemblies(categories);
  const auto found = std::ranges::find(assemblies, name, &QnCachedAssembly::Name);
  return found == assemblies.end() ? nullptr : *found;
}

const Engine::Type* QnCachedAssembly::GetTypeByName(std::string_view name) const {
  const auto found = std::ranges::find(_table->types, name, &Engine::Type::Name);
  return found == _table->types.end() ? nullptr : *found;
}

std::string QnCachedAssembly::ToString() const {
  const auto values = Engine::TypeOf<Categories>().EnumValues();
  const auto category = std::ranges::find(values, static_cast<int64_t>(_category), &Engine::EnumValue::value);
  return fmt::format("[{0}] {1}", category->name, Name());
}

}  // namespace Quarn::Core
