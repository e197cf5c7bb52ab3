/*
 * Finds how many extra floats a canvas effect's vertices need by asking the first particle-stream
 * modifier of its core slot.
 */
#include "effects/slots/effect_type.h"

#include "effects/modifiers/particle_stream_modifier.h"

namespace Pavik::EffectMaterialGenerator {

int UIEffect::CalcAdditionalChannels() {
  for (const auto& modifier : CoreSettings().Modifiers()) {
    if (const auto* streams = dynamic_cast<const ParticleStreamModifier*>(modifier.get())) {
      return streams->AdditionalChannels();
    }
  }
  return 0;
}

}  // namespace Pavik::EffectMaterialGenerator
