/*
 * Writes a particle-driven parameter to a material or a property block as three properties: scale,
 * offset and the custom data component to read. `Initialize` supplies their ids and must run
 * before `OnValidate`.
 */
#include "effects/parameters/particle_custom_data_float.h"

#include "effects/slots/property_setter.h"

namespace Pavik::EffectMaterialGenerator {

void Describe(Engine::TypeBuilder<ParticleCustomDataUsage>& type) {
  using enum ParticleCustomDataUsage;
  type.Values({{"None", None},
               {"_1X", _1X},
               {"_2X", _2X},
               {"_1Y", _1Y},
               {"_2Y", _2Y},
               {"_1Z", _1Z},
               {"_2Z", _2Z},
               {"_1W", _1W},
               {"_2W", _2W}});
}

void ParticleCustomDataFloat::Describe(Engine::TypeBuilder<ParticleCustomDataFloat>& type) {
  // The label and ids are not registered, so an object that has been loaded needs `Initialize`
  // again.
  type.Field("_scale", &ParticleCustomDataFloat::_scale)
      .Field("_offset", &ParticleCustomDataFloat::_offset)
      .Field("_useClampedOffset", &ParticleCustomDataFloat::_useClampedOffset)
      .Field("_usage", &ParticleCustomDataFloat::_usage);
}

void ParticleCustomDataFloat::Initialize(std::string guiLabel, Engine::PropertyId scaleId, Engine::PropertyId offsetId,
                                         Engine::PropertyId usageId) {
  _label = std::move(guiLabel);
  _ids = Ids{scaleId, offsetId, usageId};
}

void ParticleCustomDataFloat::Initialize(std::string guiLabel, const std::string& prefix) {
  // The braces turn each string into a property id, which selects the overload with three ids. The
  // prefix "_FlowPower" gives `_FlowPowerScale`, `_FlowPowerOffset` and `_FlowPowerCustomData`.
  Initialize(std::move(guiLabel), {prefix + "Scale"}, {prefix + "Offset"}, {prefix + "CustomData"});
}

void ParticleCustomDataFloat::OnValidate(Engine::PropertyBlock& block, const Engine::Handle<Engine::Material>& material,
                                         bool useBlock) const {
  const Ids& ids = Engine::Require(_ids);
  PropertySetter::SetProperty(block, material, ids.scale, _scale, useBlock);
  PropertySetter::SetProperty(block, material, ids.offset, _offset, useBlock);
  // The usage goes out as its number: `_2Y` is 12, which is channel 2 and component 1, counting
  // from x as 0.
  PropertySetter::SetProperty(block, material, ids.usage, _usage, useBlock);
}

}  // namespace Pavik::EffectMaterialGenerator
