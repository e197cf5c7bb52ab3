#pragma once

#include <memory>
#include <vector>

#include "effects/slots/modifier.h"
#include "engine/particles/particle_system_renderer.h"

namespace Pavik::EffectMaterialGenerator {

/// Sets up the particle system's custom data and the renderer's vertex streams as a shader expects them.
class ParticleStreamModifier : public Modifier {
 public:
  static void Describe(Engine::TypeBuilder<ParticleStreamModifier>& type);

  ParticleStreamModifier() = default;
  ParticleStreamModifier(Engine::CustomDataMode custom1Mode, Engine::CustomDataMode custom2Mode, int custom1Count,
                         int custom2Count, std::vector<Engine::VertexStream> vertexStreams);

  /// How many floats of custom data a vertex carries.
  virtual int AdditionalChannels() const;

  /// Throws an `InvalidCastError` unless the payload's renderer is one for particles.
  void SetCustomVertexStreams(Payload& payload) const;

  void OnValidate(Payload& payload) override { SetCustomVertexStreams(payload); }

 private:
  Engine::CustomDataMode _custom1Mode = Engine::CustomDataMode::Disabled;
  Engine::CustomDataMode _custom2Mode = Engine::CustomDataMode::Disabled;
  int _custom1Count = 0;
  int _custom2Count = 0;
  std::vector<Engine::VertexStream> _vertexStreams;
};

/// The two instances that descriptors share. Both carry two channels of four floats.
namespace ParticleStreamUtility {

/// The channels fill texture coordinates 0 and 1, and the UV follows.
const std::shared_ptr<ParticleStreamModifier>& CommonParticleStreamModifier();
/// The UV comes first, and the channels follow from the third component of texture coordinate 0 on.
const std::shared_ptr<ParticleStreamModifier>& CommonParticleStreamUIModifier();

}  // namespace ParticleStreamUtility
}  // namespace Pavik::EffectMaterialGenerator
