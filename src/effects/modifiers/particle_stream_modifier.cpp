/*
 * Copies a stored layout of custom data channels and vertex streams onto a payload's particle
 * system and its renderer, each time the modifier is validated. Two ready-made layouts live in the
 * process state and are handed out by reference, so all their holders share the same objects. The
 * order of the streams is part of the contract with the shader, because it decides which texture
 * coordinate each channel lands in.
 */
#include "effects/modifiers/particle_stream_modifier.h"

#include "effects/slots/payload.h"
#include "engine/core/process_state.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

std::shared_ptr<ParticleStreamModifier> WithTwoFullChannels(std::vector<Engine::VertexStream> streams) {
  constexpr auto Vector = Engine::CustomDataMode::Vector;
  return std::make_shared<ParticleStreamModifier>(Vector, Vector, 4, 4, std::move(streams));
}

struct CommonModifiers {
  using enum Engine::VertexStream;

  // Each channel takes four floats, so the two fill texture coordinates 0 and 1, and UV starts at
  // coordinate 2. Putting UV earlier would shift both channels.
  std::shared_ptr<ParticleStreamModifier> world =
      WithTwoFullChannels({Position, Color, Normal, Custom1XYZW, Custom2XYZW, UV});
  // UV takes the first two components of texture coordinate 0, so the first channel starts at its
  // third component and runs on into coordinate 1.
  std::shared_ptr<ParticleStreamModifier> ui = WithTwoFullChannels({Position, Color, UV, Custom1XYZW, Custom2XYZW});
};

}  // namespace

void ParticleStreamModifier::Describe(Engine::TypeBuilder<ParticleStreamModifier>& type) {
  type.Base<Modifier>()
      .Field("_custom1Mode", &ParticleStreamModifier::_custom1Mode)
      .Field("_custom2Mode", &ParticleStreamModifier::_custom2Mode)
      .Field("_custom1Count", &ParticleStreamModifier::_custom1Count)
      .Field("_custom2Count", &ParticleStreamModifier::_custom2Count)
      .Field("_vertexStreams", &ParticleStreamModifier::_vertexStreams);
}

ParticleStreamModifier::ParticleStreamModifier(Engine::CustomDataMode custom1Mode, Engine::CustomDataMode custom2Mode,
                                               int custom1Count, int custom2Count,
                                               std::vector<Engine::VertexStream> vertexStreams)
    : _custom1Mode(custom1Mode),
      _custom2Mode(custom2Mode),
      _custom1Count(custom1Count),
      _custom2Count(custom2Count),
      _vertexStreams(std::move(vertexStreams)) {}

int ParticleStreamModifier::AdditionalChannels() const {
  // Each count is limited before the sum, so one channel cannot make up for the other: counts of 6
  // and -1 give 4 + 0 = 4, and the shared layouts give 4 + 4 = 8.
  return std::clamp(_custom1Count, 0, 4) + std::clamp(_custom2Count, 0, 4);
}

void ParticleStreamModifier::SetCustomVertexStreams(Payload& payload) const {
  Engine::ParticleSystem& system = payload.ParticleSystem;
  system.custom1.mode = _custom1Mode;
  system.custom2.mode = _custom2Mode;
  system.custom1.componentCount = _custom1Count;
  system.custom2.componentCount = _custom2Count;
  payload.ParticleRenderer().vertexStreams = _vertexStreams;
}

const std::shared_ptr<ParticleStreamModifier>& ParticleStreamUtility::CommonParticleStreamModifier() {
  return Engine::ProcessState<CommonModifiers>().world;
}

const std::shared_ptr<ParticleStreamModifier>& ParticleStreamUtility::CommonParticleStreamUIModifier() {
  return Engine::ProcessState<CommonModifiers>().ui;
}

}  // namespace Pavik::EffectMaterialGenerator
