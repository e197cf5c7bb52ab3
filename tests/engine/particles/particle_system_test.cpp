/*
 * Runs particle systems over simulated time and checks when they end, how many particles they hold
 * and what mesh they bake. System() spawns a system from JSON fields together with its renderer,
 * optionally below another system. Tests advance time, then inspect particles and trails directly
 * or bake a mesh through RendererOf and read its vertices. Most expected numbers follow from the
 * rates, times and curves given in the JSON.
 */
#include "engine/particles/particle_system.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/particles/particle_system_renderer.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
 protected:
  static ParticleSystem& System(std::string_view fields, const Handle<Transform>& parent = nullptr) {
    return Testing::Spawn<ParticleSystem>(
        fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}, "ParticleSystemRenderer": {{}}}}}})", fields),
        parent);
  }

  static const ParticleSystemRenderer& RendererOf(const ParticleSystem& system) {
    return *system.Owner().GetComponent<ParticleSystemRenderer>();
  }
};

TEST_F(ParticleSystemTest, RunsUntilItsDurationHasPassedAndItsLastParticleHasDied) {
  // Both pairs end at 1 s, for different reasons: in the first the particles of the opening burst
  // outlive the duration of 0.5, in the second the duration outlasts the particles.
  for (auto [duration, lifetime] : {std::pair{0.5f, 1.0f}, {1.0f, 0.25f}}) {
    const ParticleSystem& system =
        System(fmt::format(R"("duration": {}, "lifetime": {}, "bursts": [{{"count": 3}}])", duration, lifetime));
    RunSeconds(0.95);
    EXPECT_TRUE(system.IsRunning()) << duration;
    RunSeconds(0.1);
    EXPECT_FALSE(system.IsRunning()) << duration;
    // The clock stops at the duration, even while the system waits for its last particles.
    EXPECT_EQ(system.Time(), duration);
  }
}

TEST_F(ParticleSystemTest, EmitsTheSameNumberAtAnyFrameRateUpToItsLimit) {
  for (const int framesPerSecond : {10, 60, 240}) {
    const std::string fields = R"("loop": true, "duration": 0.5, "lifetime": 9, "rate": 25,
                                  "bursts": [{"time": 0.25, "count": 10}])";
    const ParticleSystem& free = System(fields);
    const ParticleSystem& limited = System(fields + R"(, "maxParticles": 7)");
    RunFrames(2 * framesPerSecond, 1.0 / framesPerSecond);
    // Two seconds at 25 a second give 50, and four rounds of 0.5 s with a burst of 10 give 40.
    // None dies, as they live 9 s. The tolerance of 1 is for rounding at the edge of a frame.
    EXPECT_NEAR(free.Particles().size(), 90, 1) << framesPerSecond;
    EXPECT_EQ(limited.Particles().size(), 7);
  }
}

TEST_F(ParticleSystemTest, ALimitBeyondWhatAFrameCanHoldIsRefusedWithItsPlace) {
  // The values just outside the range at either end; the last line of the test shows that the
  // upper limit itself is allowed.
  for (const int most : {-1, ParticleSystem::MostParticles + 1}) {
    EXPECT_THAT([&] { System(fmt::format(R"("maxParticles": {})", most)); },
                testing::ThrowsMessage<JsonError>(
                    testing::HasSubstr("/components/ParticleSystem/maxParticles: expected a number from 0 to 5000")))
        << most;
  }
  EXPECT_EQ(System(R"("maxParticles": 5000)").maxParticles, ParticleSystem::MostParticles);
}

TEST_F(ParticleSystemTest, StartsAfreshWhenItsObjectBecomesActive) {
  const ParticleSystem& system = System(R"("bursts": [{"count": 2}])");
  RunSeconds(0.5);
  system.Owner().SetActive(false);
  EXPECT_FALSE(system.IsRunning());
  system.Owner().SetActive(true);
  RunFrames();
  // Two and not four: the particles from before the deactivation are gone, and the burst has fired
  // anew. The time likewise starts over and holds a single step.
  EXPECT_EQ(system.Particles().size(), 2);
  EXPECT_FLOAT_EQ(system.Time(), Clock::PhysicsStep);
}

TEST_F(ParticleSystemTest, PauseAndPlayReachTheSystemsBelow) {
  ParticleSystem& outer = System(R"("duration": 0.1)");
  const ParticleSystem& inner = System(R"("duration": 1)", outer.GetTransform());
  RunSeconds(0.5);
  outer.Pause();
  RunSeconds(1);
  EXPECT_NEAR(inner.Time(), 0.5, 1e-3);
  // The outer system's own 0.1 s are long over, but by default the systems below count as well;
  // passing false asks about this one alone.
  EXPECT_TRUE(outer.IsRunning());
  EXPECT_FALSE(outer.IsRunning(false));

  outer.Play();
  // The inner system stood still at 0.5 s while paused, so 0.6 s more carry it past its duration
  // of 1.
  RunSeconds(0.6);
  EXPECT_FALSE(outer.IsRunning());
  // Playing a system that has ended starts it again, along with those below it.
  outer.Play();
  EXPECT_TRUE(inner.IsRunning());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirEmitter) {
  for (auto [space, expectedX] : {std::pair{"Local", 11.0f}, {"World", 1.0f}}) {
    const ParticleSystem& system = System(fmt::format(
        R"("simulationSpace": "{}", "bursts": [{{}}], "speed": 2, "gravity": 8, "shape": {{"direction": 0, "spread": 0}})",
        space));
    // Emits the particle while the emitter is still at the origin; moving it earlier would make
    // both spaces give the same result.
    RunFrames();
    system.GetTransform().SetPosition(Vector2(10, 0));
    RunSeconds(0.5);
    Mesh mesh;
    RendererOf(system).BakeMesh(mesh, nullptr);
    // The middle of the bounds is the particle's position. Half a second at speed 2 moves it 1 to
    // the right, to which only Local adds the emitter's 10, and gravity pulls it down by 8 * 0.5 *
    // 0.5 / 2 = 1.
    const auto [min, max] = mesh.CalculateBounds();
    EXPECT_NEAR((min.x + max.x) / 2, expectedX, 1e-3) << space;
    EXPECT_NEAR((min.y + max.y) / 2, -1, 0.05) << space;
  }
}

TEST_F(ParticleSystemTest, BakesSizeColourAndCustomDataOverLife) {
  ParticleSystem& system = System(R"("bursts": [{}], "size": 2, "sizeOverLife": [[0, 1], [1, 0]],
    "colorOverLife": {"keys": [{"time": 0, "color": "#ff0000"}, {"time": 1, "color": "#0000ff"}]},
    "custom1": {"mode": "Vector", "components": [[[0, 0], [1, 8]], [[0, 3]], [[0, 4]]]})");
  auto& renderer = *system.Owner().GetComponent<ParticleSystemRenderer>();
  renderer.vertexStreams.push_back(VertexStream::Custom1XYZW);
  RunFrames();
  // Set by hand instead of by running frames, so that the curves are read at exactly 0.25 and the
  // results can be compared without tolerance.
  system.Particles()[0].age = 0.25f;

  Mesh mesh;
  renderer.BakeMesh(mesh, nullptr);

  ASSERT_EQ(mesh.VertexCount(), 4);
  // Vertex 2 is the corner with the greatest x and y. The size is 2 * 0.75 = 1.5, so it lies 0.75
  // from the centre.
  EXPECT_EQ(mesh.Get(VertexAttribute::Position, 2), Vector4(0.75f, 0.75f, 0, 0));
  EXPECT_EQ(mesh.Get(VertexAttribute::Color, 2), Vector4(0.75f, 0, 0.25f, 1));
  // The custom values are packed behind the texture coordinates (1, 1): the first curve gives 8 *
  // 0.25 = 2, then comes the constant 3. The 4 spills into the next attribute, followed by 0 for
  // the fourth component that has no curve.
  EXPECT_EQ(mesh.Get(VertexAttribute::TexCoord0, 2), Vector4(1, 1, 2, 3));
  EXPECT_EQ(mesh.Get(VertexAttribute::TexCoord1, 2), Vector4(4, 0, 0, 0));
}

TEST_F(ParticleSystemTest, EachTrailStaysWithItsParticleWhileOthersDie) {
  // Lifetimes between 0.1 and 0.6 s make particles die out of the order of their birth, which
  // would show up any trail left at the wrong index.
  const ParticleSystem& system =
      System(R"("loop": true, "rate": 60, "lifetime": [0.1, 0.6], "speed": 3, "trails": {"enabled": true})");
  RunSeconds(1);
  ASSERT_EQ(system.Trails().size(), system.Particles().size());
  for (size_t i = 0; i < system.Trails().size(); ++i) {
    const Particle& particle = system.Particles()[i];
    EXPECT_EQ(system.Trails()[i].front(), particle.position);
    for (const Vector3& point : system.Trails()[i]) {
      // Particles leave the origin in a straight line, so every point of a trail is parallel to
      // the velocity and the cross product vanishes. A point from another particle's trail would
      // stand off that line.
      EXPECT_LT(glm::length(glm::cross(point, particle.velocity)), 1e-3) << "off the particle's line";
    }
  }
}

}  // namespace
}  // namespace Engine
