#include "effects/slots/property_customizer.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "main/program.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace Kesto::Brackle {
namespace {

using Pavik::EffectMaterialGenerator::PropertyCustomizer;
using EffectTemplatesTest = Testing::EngineTest;

TEST_F(EffectTemplatesTest, EveryParticleSystemGetsItsMaterialsFromTheGenerator) {
  Restart({.types = ::Brackle::MakeProgram().types});
  const auto assets = Testing::SourceFolder() / "assets";
  std::vector<std::string> paths{"Shots/Ball", "Ui/Hud/Confetti"};
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Effects")) {
    const auto path = file.path().lexically_relative(assets).replace_extension();
    if (file.is_regular_file() && path.parent_path() != "Effects/Textures") paths.push_back(path);
  }
  for (const std::string& path : paths) {
    const Engine::SceneObject& root = Engine::Assets::Load<Engine::Template>(path)->Root();
    const auto systems = root.GetComponentsInChildren<Engine::ParticleSystem>(Engine::Search::IncludeInactive);
    EXPECT_FALSE(systems.empty()) << path;
    for (const auto& system : systems) {
      const auto customizer = system->Owner().GetComponent<PropertyCustomizer>();
      EXPECT_TRUE(customizer && customizer->EffectType()) << path << ": " << system->Owner().Path();
    }
  }
}

}  // namespace
}  // namespace Kesto::Brackle
