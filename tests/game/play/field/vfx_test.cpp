/*
 * Runs a small effect of three particle systems and watches its clocks, its finished signal and
 * its removal. `Attach` writes the template, places the effect and attaches it without awaiting
 * the result, so the tests follow it through its handle. The effect counts as finished when its
 * longest system is, but it leaves only after the last particle has died.
 */
#include "game/play/behaviours/vfx.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "game/play/field/field_test.h"

namespace Kesto::Brackle {
namespace {

// Three systems of 1, 2 and 2 s, whose single particles outlive them.
constexpr const char* ThreeSystems = R"({
  "active": false,
  "components": {"Vfx": {"hitStopAt": 0.1}},
  "children": [
    {"name": "Short", "components": {"ParticleSystem": {"duration": 1, "bursts": [{"count": 1}], "lifetime": 2.5}}},
    {"name": "Long", "components": {"ParticleSystem": {"duration": 2, "bursts": [{"count": 1}], "lifetime": 2.5}}},
    {"name": "Twin", "components": {"ParticleSystem": {"duration": 2, "bursts": [{"count": 1}], "lifetime": 2.5}}}
  ]
})";

class VfxTest : public FieldTest {
 protected:
  Handle<Vfx> Attach() {
    WriteAsset("Effects/Test.json", ThreeSystems);
    // The template can be loaded only after `WriteAsset` has put its file there.
    const Handle<Vfx> effect =
        Vfx::Place(Context(), TemplateRef<Vfx>(Assets::Load<Template>("Effects/Test")), Vector3(0));
    Forget(Context().AttachAsync(effect));
    return effect;
  }

  static float TimeOf(const Vfx& effect, std::string_view system) {
    return effect.Owner().Find(system)->GetComponent<ParticleSystem>()->Time();
  }
};

TEST_F(VfxTest, FinishesOnceWithItsLongestSystemAndLeavesWhenAllHaveDied) {
  Begin();
  const Handle<Vfx> effect = Attach();
  int finished = 0;
  const Subscription counting = effect->OnFinished().Subscribe([&] { ++finished; });

  ASSERT_TRUE(RunUntil([&] { return TimeOf(*effect, "Long") >= 1.5f; }, 2));
  // A system's clock stops at its duration, here 1, although its particle lives for 2.5 s.
  EXPECT_EQ(TimeOf(*effect, "Short"), 1);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 1));
  EXPECT_GE(TimeOf(*effect, "Long"), 2);
  // Waiting on past the finish, until the particles are gone, also gives a second signal the time
  // to show up in the count.
  ASSERT_TRUE(RunUntil([&] { return !effect; }, 3));
  EXPECT_EQ(finished, 1);
}

TEST_F(VfxTest, AHitStopHoldsEachSystemAtItsMomentUntilItsTimeIsOver) {
  Begin();
  const Handle<Vfx> effect = Attach();
  // The stop is asked for at 0.04 s, ahead of the effect's `hitStopAt` of 0.1 s. The clocks must
  // run on to 0.1 and wait there.
  ASSERT_TRUE(RunUntil([&] { return TimeOf(*effect, "Short") >= 0.04f; }, 1));
  Forget(effect->HitStop(0.2f));

  // Without the stop the clocks would be near 0.19 by now.
  RunSeconds(0.15);
  for (const char* system : {"Short", "Long", "Twin"}) {
    EXPECT_NEAR(TimeOf(*effect, system), 0.1f, 0.02f) << system;
  }
  RunSeconds(0.2);
  for (const char* system : {"Short", "Long", "Twin"}) EXPECT_GT(TimeOf(*effect, system), 0.2f) << system;
}

}  // namespace
}  // namespace Kesto::Brackle
