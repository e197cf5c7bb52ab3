#pragma once

#include "effects/modifiers/named_modifier.h"
#include "effects/parameters/texture_component.h"

namespace Pavik::EffectMaterialGenerator {

/// The picture on a particle. It is always in use, and has no keyword.
class AlbedoModifier final : public NamedModifier {
 public:
  static void Describe(Engine::TypeBuilder<AlbedoModifier>& type);

  explicit AlbedoModifier(std::string textureName = {}, const TextureOptions& options = {});

  void OnValidate(Payload& payload) override;
  void GetValidCustomDataInfo(CustomDataList& validList) override;

 private:
  void Initialize() override { _albedoComponent.Initialize(_textureName); }
  void TakeNamesFrom(const IModifier& other) override;

  std::string _textureName;
  TextureComponent _albedoComponent;
};

}  // namespace Pavik::EffectMaterialGenerator
