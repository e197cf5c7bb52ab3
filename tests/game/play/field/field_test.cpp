/*
 * Runs a stage with its real behaviours, physics and input, but with a small scene and a bare HUD
 * written by the fixture. The constructor loads the scene and configurations and puts a Driver on
 * the hierarchy root; the Driver owns the game's context and passes on frames and physics steps to
 * it. Begin or BeginTemplate then places a stage, creates the states for the objects in it and
 * attaches its behaviours. Tests act through Pull, Release, Shoot, Throw and Use, and TearDown
 * takes the stage apart and checks that nothing is left over.
 */
#include "game/play/field/field_test.h"

#include <fmt/core.h>

#include "effects/effects_types.h"
#include "effects/plugin/ks_effect_plugin.h"
#include "effects/pools/sharable_material_pool.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/config/gyro_config.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/item_config.h"
#include "game/core/config/sling_level_config.h"
#include "game/core/config/stage_config.h"
#include "game/core/game_core_types.h"
#include "game/core/store/stage/acceleration_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/enemies/enemy.h"
#include "game/play/enemies/enemy_locator.h"
#include "game/play/game_play_types.h"
#include "game/play/gimmicks/damage_target_gimmick.h"
#include "game/play/items/use_item_event.h"
#include "game/play/sling/cannon.h"
#include "game/play/sling/sling_stick.h"
#include "game/play/stage/stage.h"

namespace Kesto::Brackle {
namespace {

constexpr Vector2 PressPoint{375, 700};

constexpr const char* FieldScene = R"({"children": [
  {"name": "Game", "components": {"GameHierarchyRoot": {"Camera": "/Camera", "Canvas": "/Canvas", "World": "/World"}}},
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 8}}},
  {"name": "World"},
  {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}}
]})";

/// The HUD's sling, with the HUD's component that the configuration asks for, which is never attached.
constexpr const char* SlingAlone = R"({
  "rect": {"anchorMin": 0, "anchorMax": 1},
  "components": {"InGameUI": {}, "SlingStick": {}, "Image": {"color": "#00000000", "raycastTarget": true}}
})";

}  // namespace

// Stands in for the game's main loop and keeps the context alive for as long as the scene object
// exists.
class FieldTest::Driver final : public Component {
 public:
  // Empty at first, because the component is added before the context is built. It must be filled
  // before the next frame, since the callbacks use it unchecked.
  std::optional<GameContext> context;

 private:
  void OnFrame() override {
    // Frames also run before a stage begins and after its states are removed, so the clock and the
    // acceleration may be absent. When present they are updated first, so that input, update and
    // render see the values of this frame.
    if (const auto time = context->GetState<TimeState>()) time->UpdateTime(Clock::DeltaTime());
    if (const auto acceleration = context->GetState<AccelerationState>()) acceleration->Update();
    context->OnInput();
    context->OnUpdate();
    context->OnRender();
  }

  void OnPhysicsStep() override {
    if (const auto time = context->GetState<TimeState>()) time->UpdateFixedTime(Clock::PhysicsStep);
    context->OnPhysicsStep();
  }
};

FieldTest::FieldTest()
    : EngineTest({.types = {&GameCoreTypes(), &GamePlayTypes(), &Effect::EffectsTypes()},
                  .onLoad = Effect::KsEffectShaderPreloader::LoadShaders}) {
  // These files must be written before the scene and the configurations load, as the loads below
  // and in BeginTemplate are meant to find them.
  WriteAsset("Scenes/Field.json", FieldScene);
  WriteAsset("Ui/Hud.json", SlingAlone);
  WriteAsset("Ui/NextStage.json", R"({"components": {"NextStageUI": {}}})");
  WriteAsset("Ui/ItemSlot.json", R"({"components": {"ItemUI": {}}})");
  WriteAsset("Configs/GyroConfig.json", R"({"enable": true})");
  Scenes::Load("Field");
  // The scene has to be up before its root can be found.
  RunFrames();
  const auto root = Scenes::FindComponent<GameHierarchyRoot>();
  _driver = root->Owner().AddComponent<Driver>();
  GameContext& context = _driver->context.emplace(root);
  context.SetConfig(Assets::Load<InGameResourceConfig>("Configs/InGameResourceConfig"));
  context.SetConfig(Assets::Load<SlingLevelConfig>("Configs/SlingLevelConfig"));
  context.SetConfig(Assets::Load<ItemConfig>("Configs/ItemConfig"));
  context.SetConfig(Assets::Load<GyroConfig>("Configs/GyroConfig"));
  // The game's progress is created here and not in AddStates, because it does not belong to a
  // stage and outlives it.
  context.EmplaceState<InGameState>();
}

GameContext& FieldTest::Context() const { return _driver->context.value(); }

// Both arguments are pasted into the JSON without their outer brackets: children as a
// comma-separated list of objects, stageFields as the inside of the Stage component. Either may be
// empty.
void FieldTest::Begin(std::string_view children, std::string_view stageFields) {
  WriteAsset(
      "Stages/Test.json",
      fmt::format(R"({{"template": "Stages/Worlds/Meadow", "components": {{"Stage": {{{}}}}}, "children": [{}]}})",
                  stageFields, children));
  BeginTemplate("Stages/Test");
}

void FieldTest::BeginTemplate(const std::string& path) {
  GameContext& context = Context();
  const auto stage = ResourceHelper::Instantiate(TemplateRef<Stage>(Assets::Load<Template>(path)), context.World());
  // The states are made from the objects of the placed stage, and they must exist before the
  // behaviours attach and look for them.
  AddStates(*stage);
  State<InGameState>()->StartStage();

  // The batch gathers the attachments of the stage and the sling so that they take effect together
  // at Activate. Their own tasks are not awaited, since the activation covers them.
  auto batch = context.BatchMode();
  Forget(context.AttachAsync(stage));
  const auto& hud = context.GetConfig<InGameResourceConfig>()->mainUITemplate;
  Forget(context.AttachAsync(ResourceHelper::Instantiate<SlingStick>(hud, context.Canvas())));
  const Task<> activation = batch.Activate();
  // On failure this returns from BeginTemplate only, and the test's body goes on.
  ASSERT_TRUE(RunUntil([&] { return activation.IsCompleted(); }));
}

void FieldTest::AddStates(Stage& stage) {
  GameContext& context = Context();
  // A limit of 0 tells the states that the stage has none.
  const float timeLimit = stage.HasTimeLimit() ? stage.TimeLimit() : 0;
  const auto time = context.EmplaceState<TimeState>();
  const auto field = context.EmplaceState<FieldState>(time);
  const auto magazine = context.EmplaceState<CannonState>(timeLimit);
  context.EmplaceState<SlingStickState>();
  context.EmplaceState<StageState>(*State<InGameState>(), time, timeLimit, StageConfig());
  context.EmplaceState<AccelerationState>();
  context.EmplaceState<ItemPouchState>();

  const SceneObject& root = stage.Owner();
  // Locators only mark where an enemy goes. The enemy is drawn from the locator's configuration
  // and placed under it, and the movement is copied over before the behaviour starts.
  for (const auto& locator : root.GetComponentsInChildren<EnemyLocator>(Search::IncludeInactive)) {
    const auto enemy = ResourceHelper::Instantiate(locator->EnemyConfig().LotEnemyTemplate(context.Random()), locator);
    enemy->SetMove(locator->MoveFromTransform(), locator->MoveToTransform(), locator->MoveDuration(),
                   locator->MoveInitialInterpolation(), locator->MoveEasingType());
    // The field and the context share one state, so damage dealt through either is seen by both.
    field->Add(context.EmplaceState<EnemyState>(enemy->EnemyId(), enemy->EnemyType(), enemy->MaxHp(), time));
  }
  for (const auto& gimmick : root.GetComponentsInChildren<DamageTargetGimmick>(Search::IncludeInactive)) {
    context.EmplaceState<DamageTargetGimmickState>(gimmick->GimmickId(), Hp(gimmick->MaxHp()), time);
  }
  for (int i = 0; i < stage.ShotConfig().MagazineCapacity(); ++i) {
    const auto shot =
        ResourceHelper::Instantiate(stage.ShotConfig().LotShotTemplate(context.Random()), stage.FindCannon());
    // The magazine holds ids alone, so a shot can be queued before it has a state.
    magazine->EnqueueToMagazine(shot->ShotId());
  }
  // This comes after the magazine is filled, so that it covers the shots just placed under the
  // cannon as well as those laid out in the stage.
  for (const auto& shot : root.GetComponentsInChildren<Shot>(Search::IncludeInactive)) shot->AddStateTo(context);
}

void FieldTest::TearDown() {
  GameContext& context = Context();
  // A turn may still be waiting for a shot; left alone, it would show up in the count of pending
  // waits below.
  turnCancellation.Cancel();
  {
    auto batch = context.BatchMode();
    for (const auto& behaviour : context.GetBehaviours<IStageBehaviour>()) Forget(context.DetachAsync(behaviour));
    // The states go while the behaviours are still in the world, so the frames that follow also
    // show that behaviours cope with missing states.
    for (const auto& state : context.GetStates<IInStageState>()) context.TryRemoveState(state->Id());
    // The next stage takes a few frames to load, in which the old one is still in the world.
    RunFrames(3);
    const Task<> activation = batch.Activate();
    EXPECT_TRUE(RunUntil([&] { return activation.IsCompleted(); }));
  }
  // Gives fading effects and delayed destruction time to end before anything is counted.
  RunSeconds(1.5);
  // Whatever is still attached, placed, awaited or pooled here would leak into the next stage.
  EXPECT_EQ(Count<IGameBehaviour>(), 0u);
  EXPECT_TRUE(context.World()->Children().empty());
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
  EXPECT_EQ(Pavik::EffectMaterialGenerator::SharableMaterialPool::LiveKeyCount(), 0);
}

// Peeking throws when the magazine is empty, so a shot must be left.
Handle<Shot> FieldTest::NextShot() const { return Find<Cannon>()->TryGetShot(State<CannonState>()->PeekShotId()); }

void FieldTest::BeginTurn() {
  // A turn that is still waiting is kept, so a test may call this before Shoot without starting a
  // second wait.
  if (turn.IsCompleted()) turn = Find<SlingStick>()->WaitShot(Context(), turnCancellation.Token());
}

void FieldTest::Pull(int level) {
  host.Press(PressPoint);
  // Level 1 pulls down by 42, from y 700 to 658, and level 2 by 66, to 634. The point is kept
  // because Release lets go at the same place.
  _pointer = PressPoint - Vector2(0, 18 + 24 * level);
  host.Move(_pointer);
  RunFrames();
}

void FieldTest::Release() {
  host.Release(_pointer);
  RunFrames();
}

Handle<Shot> FieldTest::Shoot(int level) {
  // The cannon may still be busy with the previous shot, so that turn has to end before the next
  // one can start.
  if (!State<CannonState>()->IsShotReady()) EXPECT_TRUE(RunUntil([&] { return turn.IsCompleted(); }));
  State<CannonState>()->Ready();
  // The shot is looked up before the release, because firing takes it off the head of the
  // magazine.
  Handle<Shot> shot = NextShot();
  // The sling must already be waiting when the press arrives.
  BeginTurn();
  Pull(level);
  Release();
  return shot;
}

Handle<Shot> FieldTest::Throw(Vector2 from, Vector2 velocity) {
  // The shot is fired in the usual way, so its states are those of a shot in flight. Only then are
  // its position and velocity replaced.
  Handle<Shot> shot = Shoot(1);
  shot->RigidBody()->SetPosition(from);
  shot->RigidBody()->SetVelocity(velocity);
  return shot;
}

void FieldTest::Use(ItemType item) {
  // The pouch is given one item first, so the use does not depend on what the stage handed out.
  State<ItemPouchState>()->Get(item)->Increment();
  Context().Dispatch(UseItemEvent::Create(item));
  // The sling is guarded while an item takes effect, so a shot straight after this call is not
  // blocked.
  EXPECT_TRUE(RunUntil([&] { return !State<SlingStickState>()->IsShotGuarded(); }));
}

}  // namespace Kesto::Brackle
