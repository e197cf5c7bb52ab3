/*
 * Describes the game to the engine as a list of type tables, a load hook and a first scene, and
 * finds the folder with its content. The caller may still change the description before a runtime
 * is made from it, as `--scene` does with the first scene.
 */
#include "main/program.h"

#include "app/app_types.h"
#include "app/ui/ui_types.h"
#include "effects/effects_types.h"
#include "effects/plugin/ks_effect_plugin.h"
#include "foundation/foundation_types.h"
#include "framework/framework_types.h"
#include "game/core/game_core_types.h"
#include "game/core/startup/app_def.h"
#include "game/core/startup/startup_hooks.h"
#include "game/play/game_play_types.h"
#include "geometry/geometry_types.h"

namespace Brackle {
namespace {

// Only handed over by `MakeProgram`, so no shader is loaded while the program is being put
// together.
void OnLoad() {
  Kesto::Effect::KsEffectShaderPreloader::LoadShaders();
  App::Init::StartupHooks::OnStartup();
}

}  // namespace

// Holds the addresses of the type tables, so the functions must return references to objects that
// outlive the program.
Engine::Program MakeProgram() {
  return {.types =
              {
                  &Wexlor::FoundationTypes(),
                  &Quarn::Core::FrameworkTypes(),
                  &Quarn::Game::GeometryTypes(),
                  &Kesto::Effect::EffectsTypes(),
                  &Kesto::Core::AppTypes(),
                  &Kesto::UI::UiTypes(),
                  &Kesto::Brackle::GameCoreTypes(),
                  &Kesto::Brackle::GamePlayTypes(),
              },
          .onLoad = OnLoad,
          .firstScene = Kesto::Brackle::AppDef::Scene::Boot};
}

std::filesystem::path DefaultAssetFolder() {
  std::error_code error;
  // Found through the executable and not the working directory: /opt/game/brackle looks for
  // /opt/game/assets. If the link cannot be read, `beside` is just "assets", so the error is
  // tested before that path is tried.
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  return !error && std::filesystem::is_directory(beside, error) ? beside : BRACKLE_ASSET_FOLDER;
}

}  // namespace Brackle
