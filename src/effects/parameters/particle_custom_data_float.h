#pragma once

#include <optional>
#include <string>

#include "engine/render/material.h"

namespace Pavik::EffectMaterialGenerator {

/// One component of a particle's custom data: the units digit is the channel, the tens digit the component.
enum class ParticleCustomDataUsage {
  None = 0,
  _1X = 1,
  _2X = 2,
  _1Y = 11,
  _2Y = 12,
  _1Z = 21,
  _2Z = 22,
  _1W = 31,
  _2W = 32
};

void Describe(Engine::TypeBuilder<ParticleCustomDataUsage>& type);

/// A shader parameter that each particle can drive: an offset, plus a scale times one component of its custom data.
class ParticleCustomDataFloat {
 public:
  /// Whether the offset is meant to stay between 0 and 1. It is a hint for authoring, and is not enforced.
  enum class Offset { Free, Clamped };

  static void Describe(Engine::TypeBuilder<ParticleCustomDataFloat>& type);

  explicit ParticleCustomDataFloat(Offset range = Offset::Free, float offset = 0)
      : _offset(offset), _useClampedOffset(range == Offset::Clamped) {}

  ParticleCustomDataUsage Usage() const { return _usage; }
  void SetUsage(ParticleCustomDataUsage usage) { _usage = usage; }
  const std::string& Label() const { return _label; }

  void Initialize(std::string guiLabel, Engine::PropertyId scaleId, Engine::PropertyId offsetId,
                  Engine::PropertyId usageId);
  /// With the properties `prefix` + "Scale", "Offset" and "CustomData".
  void Initialize(std::string guiLabel, const std::string& prefix);

  /// Throws before `Initialize`.
  void OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material, bool useBlock) const;

 private:
  struct Ids {
    Engine::PropertyId scale;
    Engine::PropertyId offset;
    Engine::PropertyId usage;
  };

  float _scale = 1;
  float _offset;
  bool _useClampedOffset;
  ParticleCustomDataUsage _usage = ParticleCustomDataUsage::None;
  std::string _label;
  std::optional<Ids> _ids;
};

}  // namespace Pavik::EffectMaterialGenerator
