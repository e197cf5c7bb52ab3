/*
 * Builds what the HUD tests stand on: registered component types, shaders, the UI system, a canvas
 * and two configs, all ready before a test body runs. A test then calls PrepareStage to put its
 * states in the context, may call StartStage to set them going, and opens a screen over them. From
 * there Pass moves the game clock, while Touch works the screen through the simulated pointer.
 */
#include "game/play/hud/hud_test.h"

#include "app/async/ks_async.h"
#include "app/ui/ui_types.h"
#include "app/util/ks_vibrator.h"
#include "effects/effects_types.h"
#include "effects/plugin/ks_effect_plugin.h"
#include "engine/ui/text.h"
#include "game/core/config/item_config.h"
#include "game/core/config/stage_config.h"
#include "game/play/game_play_types.h"

namespace Kesto::Brackle {

HudTest::HudTest() {
  for (const TypeTable* table : {&UI::UiTypes(), &GamePlayTypes(), &Effect::EffectsTypes()}) TypeTables::Add(*table);
  Effect::KsEffectShaderPreloader::LoadShaders();
  Core::KsAsync::Initialize();
  Core::KsVibrator::CreateInstance();
  _uiSystem = std::make_shared<UI::KsUISystem>(std::make_shared<UI::KsUIConfig>());
  Finish(_uiSystem->Initialize());

  WriteAsset("Canvas.json", R"({"rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}})");
  _canvas = Instantiate(Assets::Load<Template>("Canvas")->Root()).GetTransform();
  // Three paths make stage 3 the last one, which the test of the final clear relies on.
  WriteAsset("ThreeStages.json", R"({"stagePaths": ["A", "B", "C"], "defeatedEnemyBonuses": [{"enemyType": "Red"}]})");
  Finish(Context().LoadConfig<StageConfig>("ThreeStages"));
  Finish(Context().LoadConfig<ItemConfig>("Configs/ItemConfig"));
}

HudTest::~HudTest() { _uiSystem->Dispose(); }

// The game and time states come first because the stage state is built from both, and the field
// state from the time.
void HudTest::PrepareStage(float timeLimit, int stageNumber) {
  game = Context().EmplaceState<InGameState>();
  game->SetStageNumber(stageNumber);
  game->SetMedalAmount(MedalAmount(1200));
  time = Context().EmplaceState<TimeState>();
  stage = Context().EmplaceState<StageState>(*game, time, timeLimit, *Context().GetConfig<StageConfig>());
  cannon = Context().EmplaceState<CannonState>(timeLimit);
  field = Context().EmplaceState<FieldState>(time);
  pouch = Context().EmplaceState<ItemPouchState>();
  for (int shot = 0; shot < 7; ++shot) cannon->EnqueueToMagazine(ShotId::Create());
}

void HudTest::StartStage() const {
  game->StartStage();
  stage->StartStage(*game);
  stage->TimerStart();
  cannon->Ready();
}

StateRef<EnemyState> HudTest::AddEnemy(EnemyType type) const {
  return Context().EmplaceState<EnemyState>(EnemyId::Create(), type, 20.f, time);
}

void HudTest::Pass(float seconds) {
  // The clock moves before the frame runs, so that the frame draws the new time.
  time->UpdateTime(seconds);
  RunFrames();
}

std::string HudTest::Label(std::string_view path) const { return At(path).GetComponent<Text>()->GetText(); }

void HudTest::Touch(const SceneObject& object, double seconds) {
  const Vector2 point = object.GetTransform().Position();
  host.Press(point);
  RunSeconds(seconds);
  host.Release(point);
  RunSeconds(0.4);
}

}  // namespace Kesto::Brackle
