/*
 * Checks the effect templates in the source folder against what play relies on: each particle
 * system has a customizer with an effect type, and the shader variants found after preloading
 * cover the materials drawn with. Both tests restart the engine with the real program's types, so
 * that the components named in the templates are known. They walk the same list of paths, the
 * first reading the loaded templates and the second placing instances in a scene.
 */
#include <fmt/ranges.h>

#include "effects/plugin/ks_effect_plugin.h"
#include "effects/slots/property_customizer.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "main/program.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace Kesto::Brackle {
namespace {

using Pavik::EffectMaterialGenerator::PropertyCustomizer;
using EffectTemplatesTest = Testing::EngineTest;

/// Every template that holds particle systems.
std::vector<std::string> EffectPaths() {
  const auto assets = Testing::SourceFolder() / "assets";
  // These two lie outside the Effects folder, so the search below does not find them. Another such
  // template must be added here by hand.
  std::vector<std::string> paths{"Shots/Ball", "Ui/Hud/Confetti"};
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Effects")) {
    // Loading takes a path relative to the assets folder and without its extension, so
    // assets/Effects/A/B.json becomes Effects/A/B.
    const auto path = file.path().lexically_relative(assets).replace_extension();
    if (file.is_regular_file() && path.parent_path() != "Effects/Textures") paths.push_back(path);
  }
  return paths;
}

TEST_F(EffectTemplatesTest, EveryParticleSystemGetsItsMaterialsFromTheGenerator) {
  Restart({.types = ::Brackle::MakeProgram().types});
  for (const std::string& path : EffectPaths()) {
    const Engine::SceneObject& root = Engine::Assets::Load<Engine::Template>(path)->Root();
    // Inactive objects are included because an effect may keep parts switched off until they are
    // needed.
    const auto systems = root.GetComponentsInChildren<Engine::ParticleSystem>(Engine::Search::IncludeInactive);
    EXPECT_FALSE(systems.empty()) << path;
    for (const auto& system : systems) {
      const auto customizer = system->Owner().GetComponent<PropertyCustomizer>();
      EXPECT_TRUE(customizer && customizer->EffectType()) << path << ": " << system->Owner().Path();
    }
  }
}

TEST_F(EffectTemplatesTest, EveryMaterialThatAnEffectDrawsWithIsCompiledBeforePlay) {
  Restart({.types = ::Brackle::MakeProgram().types});
  // The preloader has to run after the restart and before the variants are looked up.
  Kesto::Effect::KsEffectShaderPreloader::LoadShaders();
  const auto variants = Engine::ShaderVariants::Find();
  ASSERT_TRUE(variants);
  // Some effects are placed under an object that they move.
  Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
  for (const std::string& path : EffectPaths()) {
    Engine::SceneObject& effect =
        Engine::Instantiate(Engine::Assets::Load<Engine::Template>(path)->Root(), holder.GetTransform());
    for (const auto& renderer :
         effect.GetComponentsInChildren<Engine::ParticleSystemRenderer>(Engine::Search::IncludeInactive)) {
      // A part that starts inactive still needs its shaders when it is shown. It is switched on
      // together with its parents before its materials are read.
      renderer->Owner().SetActive(true);
      for (auto object = renderer->Owner().Parent(); object; object = object->Parent()) object->SetActive(true);
      const auto& materials = renderer->Materials();
      EXPECT_FALSE(materials.empty()) << path << ": " << renderer->Owner().Path();
      for (size_t slot = 0; slot < materials.size(); ++slot) {
        const auto& material = materials[slot];
        // An empty slot draws nothing, so it needs no variant.
        if (!material) continue;
        ASSERT_TRUE(material->GetShader()) << path;
        const Engine::Shader& shader = *material->GetShader();
        // The renderer's overrides for the slot can change the switches, so the same material may
        // need different variants on two renderers.
        const Engine::Shader::SwitchSet on = shader.SwitchesOn(material->Properties(), &renderer->Overrides(slot));
        EXPECT_TRUE(variants->Contains(shader, material->Keywords(), on))
            << path << ": " << renderer->Owner().Path() << " draws with " << shader.Name() << " and the switches ["
            << fmt::format("{}", fmt::join(shader.NamesOf(on), ", ")) << "]";
      }
    }
    Engine::Destroy(effect);
  }
}

}  // namespace
}  // namespace Kesto::Brackle
