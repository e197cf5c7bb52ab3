#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_builder.h"

namespace Pavik::EffectMaterialGenerator {

class ParticleCustomDataFloat;
struct Payload;

using CustomDataList = std::vector<const ParticleCustomDataFloat*>;

/// Owns one group of an effect shader's parameters, with their authored values.
class IModifier {
 public:
  static void Describe(Engine::TypeBuilder<IModifier>& type) { type.Interface(); }

  virtual ~IModifier() = default;

  /// Writes the parameters for the payload's slot.
  virtual void OnValidate(Payload& payload) = 0;
  /// Appends its part of the material key: whatever of it must be the same for slots to share a material.
  virtual void AddMaterialKeyword(std::string& key, std::string_view shaderName) = 0;
  /// Releases what it holds for the slot.
  virtual void OnDisable(Payload& payload) = 0;
  /// Given what the descriptor now has in its place, returns the modifier to keep.
  virtual std::shared_ptr<IModifier> Rebuild(const IModifier& newModifier) = 0;
  /// Appends the custom-data floats that it uses at present.
  virtual void GetValidCustomDataInfo(CustomDataList& validList) = 0;
};

/// Empty entries are skipped.
using ModifierList = std::vector<std::shared_ptr<IModifier>>;

/// A modifier that adds nothing to the key, holds nothing, and keeps itself in a rebuild, until it says otherwise.
class Modifier : public IModifier, public std::enable_shared_from_this<Modifier> {
 public:
  static void Describe(Engine::TypeBuilder<Modifier>& type) { type.Implements<IModifier>(); }

  void AddMaterialKeyword(std::string&, std::string_view) override {}
  void OnDisable(Payload&) override {}
  std::shared_ptr<IModifier> Rebuild(const IModifier&) override { return shared_from_this(); }
  void GetValidCustomDataInfo(CustomDataList&) override {}
};

}  // namespace Pavik::EffectMaterialGenerator

/// Written in full, as an array. An object instead changes modifiers that the list already has, each named by its class
/// as a template names components: {"AlbedoModifier": {...}, "SwitchMaskModifier#2": {...}}.
template <>
struct Engine::Codec<Pavik::EffectMaterialGenerator::ModifierList> {
  using List = Pavik::EffectMaterialGenerator::ModifierList;

  static void Read(List& value, const JsonReader& json);
  static Json Write(const List& value);
  static void Copy(List& to, const List& from, const ObjectMap& copies);
};
