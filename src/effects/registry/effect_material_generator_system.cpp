/*
 * Finds the plug-in, indexes its shader descriptors by name and sorts the names by kind. The
 * registry behind `Current` holds all of this, and the lookups, label lists and defaults read from
 * it. Shaders themselves go to `ShaderManager` through `SetupShaders`. Without a plug-in an error
 * is logged and the registry stays empty.
 */
#include "effects/registry/effect_material_generator_system.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/core/process_state.h"
#include "engine/core/type_table.h"

namespace Pavik::EffectMaterialGenerator::EffectMaterialGeneratorSystem {
namespace {

constexpr ShaderFlags KindBits = ShaderFlags::ForTrail | ShaderFlags::ForUI;

// Takes the first constructible implementation in table order; further ones are ignored.
std::shared_ptr<IEffectPlugin> CreatePlugin() {
  for (const Engine::TypeTable* table : Engine::TypeTables::All()) {
    for (const Engine::Type* type : table->types) {
      if (type->CanConstruct() && Engine::TypeOf<IEffectPlugin>().IsAssignableFrom(*type)) {
        return Engine::ConstructAs<IEffectPlugin>(*type);
      }
    }
  }
  return nullptr;
}

struct Registry {
  std::shared_ptr<IEffectPlugin> plugin = CreatePlugin();
  std::map<std::string, std::shared_ptr<const IShaderDescriptor>, std::less<>> descriptors;
  // Indexed by the kind bits of the flags. Both bits together give the highest index, hence the
  // size of one more.
  std::array<std::vector<std::string>, static_cast<size_t>(KindBits) + 1> labels;

  Registry() {
    if (!plugin) {
      Engine::Console::Error("IEffectPluginの実装が見つかりません");
      return;
    }
    // The names keep the plug-in's order within each kind, which decides the defaults: the first
    // name listed wins.
    for (const auto& descriptor : plugin->ShaderDescriptors()) {
      const std::string name(Engine::Require(descriptor).ShaderName());
      if (!descriptors.emplace(name, descriptor).second) {
        throw Engine::ArgumentError(fmt::format("Two shader descriptors are named {}.", name));
      }
      LabelsOf(descriptor->Flags()).push_back(name);
    }
  }

  // Other flags are masked off, so they cannot push the index out of range. A shader with both
  // bits is found only under the combination: `UITrailSampleEffect` is in neither the plain trail
  // list nor the plain UI list.
  std::vector<std::string>& LabelsOf(ShaderFlags flags) { return labels[static_cast<size_t>(flags & KindBits)]; }
};

Registry& Current() { return Engine::ProcessState<Registry>(); }

const IShaderDescriptor* FirstOrNull(const std::vector<std::string>& labels) {
  return labels.empty() ? nullptr : GetValidDescriptor(labels.front());
}

// For the kinds a plug-in must offer; `FirstOrNull` serves those it may lack.
const IShaderDescriptor* First(const std::vector<std::string>& labels) {
  if (labels.empty()) throw Engine::OutOfRangeError("The plug-in has no shader of that kind.");
  return FirstOrNull(labels);
}

}  // namespace

void Initialize() { Current(); }

bool UseShaderKeywords() { return Current().plugin && Current().plugin->UseShaderKeywords(); }

// Asks the plug-in again, so these may be other objects than the registered ones.
ShaderDescriptorList ShaderDescriptors() {
  return Current().plugin ? Current().plugin->ShaderDescriptors() : ShaderDescriptorList();
}

// The registry owns the result, so callers must not delete it. An unknown name is logged and gives
// null.
const IShaderDescriptor* GetValidDescriptor(std::string_view shaderName) {
  const auto found = Current().descriptors.find(shaderName);
  if (found != Current().descriptors.end()) return found->second.get();
  Engine::Console::Error(fmt::format("{} は利用可能なシェーダ一覧に存在しません", shaderName));
  return nullptr;
}

// An unknown name gives `nullopt`, which differs from a known shader with an empty list.
std::optional<ModifierList> GetModifiers(std::string_view shaderName) {
  const IShaderDescriptor* descriptor = GetValidDescriptor(shaderName);
  return descriptor ? std::optional(descriptor->Modifiers()) : std::nullopt;
}

// These four return the registry's own lists, not copies: a change to the front of one also
// changes the default of that kind.
std::vector<std::string>& AvailableCoreShaderLabels() { return Current().LabelsOf(ShaderFlags::Default); }
std::vector<std::string>& AvailableTrailShaderLabels() { return Current().LabelsOf(ShaderFlags::ForTrail); }
std::vector<std::string>& AvailableUICoreShaderLabels() { return Current().LabelsOf(ShaderFlags::ForUI); }
std::vector<std::string>& AvailableUITrailShaderLabels() { return Current().LabelsOf(KindBits); }

// Core shaders are required for both world and UI, so a missing one throws; a missing trail shader
// gives null.
const IShaderDescriptor* GetDefaultCoreShaderDescriptor() { return First(AvailableCoreShaderLabels()); }
const IShaderDescriptor* GetDefaultUICoreShaderDescriptor() { return First(AvailableUICoreShaderLabels()); }
const IShaderDescriptor* GetDefaultTrailShaderDescriptor() { return FirstOrNull(AvailableTrailShaderLabels()); }
const IShaderDescriptor* GetDefaultUITrailShaderDescriptor() { return FirstOrNull(AvailableUITrailShaderLabels()); }

void SetupShaders(ShaderTable shaderList) {
  // Builds the registry first, so that a duplicate name throws before `ShaderManager` receives
  // anything.
  Initialize();
  ShaderManager::SetShaders(std::move(shaderList));
}

void LoadShaders() {
  ShaderTable shaders;
  for (const auto& descriptor : ShaderDescriptors()) {
    shaders[std::string(descriptor->ShaderName())] = Engine::Shader::Find(descriptor->ShaderAssetFullName());
  }
  SetupShaders(std::move(shaders));
}

}  // namespace Pavik::EffectMaterialGenerator::EffectMaterialGeneratorSystem
