#pragma once

#include "effects/slots/modifier.h"
#include "engine/render/material.h"

namespace Pavik::EffectMaterialGenerator {

/// Starts the material key and puts the slot's material in place, so it comes before every modifier that writes one.
class MaterialModifier final : public Modifier {
 public:
  static bool IsNeedNewMaterial(std::string_view newMaterialName,
                                const Engine::Handle<Engine::Material>& currentMaterial);
  /// A shared material stays for as long as its key does; a slot's own is exchanged for a clean one every time.
  static void SetMaterialAsset(Payload& payload);

  void OnValidate(Payload& payload) override { SetMaterialAsset(payload); }
  void AddMaterialKeyword(std::string& key, std::string_view shaderName) override;
  /// Releases the materials of all the renderer's slots.
  void OnDisable(Payload& payload) override;
};

}  // namespace Pavik::EffectMaterialGenerator
