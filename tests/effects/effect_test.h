/*
 * Builds complete effects from JSON text, so a test states just the members it cares about. The
 * spawn helpers pass their parts through a private composer that fills one template text. That
 * text is then written as an asset, loaded and instantiated like ordinary content. World and
 * canvas effects differ in the effect type and shader names they pass, and a canvas effect also
 * needs a parent object.
 */
#pragma once

#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "effects/effects_types.h"
#include "effects/plugin/ks_effect_plugin.h"
#include "effects/slots/property_customizer.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system_renderer.h"
#include "support/engine_test.h"

namespace Testing {

/// The parts of an effect's template that tests vary. Each is a run of JSON members.
struct EffectParts {
  /// The core slot's "_modifiers".
  std::string core;
  /// The trail slot's, which is disabled without them.
  std::optional<std::string> trail;
  /// On top of one still, white particle of size 1 that lasts for 100 seconds.
  std::string particles;
  // Goes beside "components" at the top level of the object, not into a component.
  std::string object;
};

/// Runs with the game's plug-in and shaders.
class EffectTest : public EngineTest {
 protected:
  // The game's table is appended last, so a plug-in in an earlier table comes before the game's
  // own.
  static Engine::Program WithEffects(std::vector<const Engine::TypeTable*> earlierTables = {}) {
    earlierTables.push_back(&Kesto::Effect::EffectsTypes());
    return {.types = earlierTables, .onLoad = Kesto::Effect::KsEffectShaderPreloader::LoadShaders};
  }

  EffectTest() : EngineTest(WithEffects()) {}

  Engine::SceneObject& Spawn(const std::string& json, const Engine::Handle<Engine::Transform>& parent = nullptr) {
    // The counter gives each spawn its own asset path, so a later text does not replace one
    // already loaded.
    const std::string path = fmt::format("Spawned{}", ++_spawnCount);
    WriteAsset(path + ".json", json);
    return Engine::Instantiate(Engine::Assets::Load<Engine::Template>(path)->Root(), parent);
  }

  Engine::SceneObject& SpawnInWorld(const EffectParts& parts = {}) {
    return Spawn(Compose(parts, "NormalEffect", "SpatialSample", "SpatialTrailSample"));
  }

  Engine::SceneObject& SpawnInCanvas(Engine::SceneObject& parent, EffectParts parts = {}) {
    // The parts are taken by value because they are extended here. The comma is needed only when
    // the caller has already given members.
    parts.object += parts.object.empty() ? R"("rect": {})" : R"(, "rect": {})";
    return Spawn(Compose(parts, "UIEffect", "UISample", "UITrailSampleEffect"), parent.GetTransform());
  }

  static Engine::Renderer& RendererOf(const Engine::SceneObject& effect) {
    return *effect.GetComponent<Engine::Renderer>();
  }

 private:
  std::string Compose(const EffectParts& parts, const char* type, const char* coreShader,
                      const char* trailShader) const {
    WriteAsset("StillParticle.json", R"({"rect": {}, "components": {
      "ParticleSystem": {"bursts": [{"count": 1}], "lifetime": 100}, "ParticleSystemRenderer": {}}})");
    // Doubled braces are literal ones, so a triple brace wraps an inserted run of members in an
    // object. A trail of "" still has a value and enables the slot with no settings.
    return fmt::format(
        R"({{"template": "StillParticle", "components": {{"ParticleSystem": {{{}}}, "PropertyCustomizer": {{
          "_effectType": {{"$type": "{}", "_coreEffectSettings": {{"_shaderName": "{}", "_modifiers": {{{}}}}},
            "_trailEffectSettings": {{"_enabled": {}, "_shaderName": "{}", "_modifiers": {{{}}}}}}}}}}}{}{}}})",
        parts.particles, type, coreShader, parts.core, parts.trail.has_value(), trailShader, parts.trail.value_or(""),
        parts.object.empty() ? "" : ", ", parts.object);
  }

  int _spawnCount = 0;
};

}  // namespace Testing
