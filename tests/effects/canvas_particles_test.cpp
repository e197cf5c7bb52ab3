/*
 * Checks particle effects that are drawn through a UI canvas, mostly by reading back the mesh and
 * materials handed to the canvas renderer. Each frame a connector turns the particles, and their
 * trails if they have any, into one mesh with a submesh for each, and may take its scale from a
 * connector above it. The tests cover placement, nesting, vertex layout, the vertex limit,
 * allocation, mask depth and the lifetime of the mesh. The last two look at the shared overlay
 * camera and the colour conversion.
 */
#include "effects/canvas/canvas_mesh_generator.h"
#include "effects/canvas/canvas_particle_connector.h"
#include "effects/canvas/mesh_utility.h"
#include "effects/canvas/ui_overlay_effect_camera.h"
#include "effects/effect_test.h"
#include "engine/scene/scenes.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Engine::Vector4;
using testing::ElementsAre;
using enum Engine::VertexAttribute;

// With the default order the trail's vertices come first in the mesh, so this is also the index of
// the first particle vertex when there is one particle.
constexpr int VerticesOfATrail = 28;

std::string Scale(float scale, const char* more = "") {
  return fmt::format(R"("UIModifier": {{"_scale": {}{}}})", scale, more);
}

class CanvasParticlesTest : public Testing::EffectTest {
 protected:
  static CanvasParticleConnector& ConnectorOf(const SceneObject& effect) {
    return *effect.GetComponent<CanvasParticleConnector>();
  }
  static Engine::CanvasRenderer& Drawn(const SceneObject& effect) {
    return *effect.GetComponent<Engine::CanvasRenderer>();
  }

  /// Where the first particle is on the screen, and how wide.
  static Vector3 Placement(const SceneObject& effect, int firstVertex = 0) {
    // Mesh positions are local to the effect, so they go through its transform before being
    // compared with screen positions.
    const auto corner = [&](int index) {
      return effect.GetTransform().TransformPoint(Drawn(effect).mesh->Get(Position, firstVertex + index));
    };
    // Corners 0 and 2 are opposite, which makes their midpoint the centre, and corners 0 and 3
    // share an edge, which gives the width. The result packs x, y and width into one vector,
    // rounded so that it can be compared exactly.
    return glm::round(Vector3(Engine::Vector2(corner(0) + corner(2)) / 2.0f, glm::distance(corner(0), corner(3))));
  }

  SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}}})");
};

TEST_F(CanvasParticlesTest, AreDrawnByTheCanvasAroundTheirEmitterAtTheirScale) {
  for (const char* space : {"Local", "World"}) {
    const SceneObject& effect = SpawnInCanvas(
        canvas, {.core = Scale(50),
                 .particles = fmt::format(R"("simulationSpace": "{}", "shape": {{"radius": 1, "spread": 0}})", space),
                 .object = R"("position": [25, 33], "angle": -90, "scale": 2)"});
    RunFrames();
    // Scale 50 times the object's 2 makes one particle unit 100 pixels. The emitter is at (375 +
    // 25, 667 + 33) = (400, 700), and the radius of 1, turned by -90 degrees, adds 100 to x.
    EXPECT_EQ(Placement(effect), Vector3(500, 700, 100)) << space;
    // The particle system's own renderer must be off, or the effect would be drawn outside the
    // canvas as well.
    EXPECT_FALSE(RendererOf(effect).IsEnabled());
    EXPECT_THAT(Drawn(effect).materials, ElementsAre(RendererOf(effect).MaterialAt(0)));
  }
  // Custom data travels in TexCoord1 and TexCoord2, which reach the shader only if the canvas
  // passes on extra coordinates.
  EXPECT_EQ(canvas.GetComponent<Engine::Canvas>()->extraTexCoords, 2);
}

TEST_F(CanvasParticlesTest, InWorldSpaceStayBehindWhenTheEmitterMoves) {
  const SceneObject& effect =
      SpawnInCanvas(canvas, {.core = Scale(50), .trail = "", .particles = R"("simulationSpace": "World")"});
  // The move comes before the first frame, so the particle is born at the new place.
  effect.GetTransform().SetPosition(Vector3(100, 200, 0));
  RunFrames();
  EXPECT_EQ(Placement(effect, VerticesOfATrail), Vector3(100, 200, 50)) << "it was born after the move";
  effect.GetTransform().SetPosition(Vector3(130, 160, 0));
  RunFrames();
  // The mesh is drawn with the emitter's transform, so the connector has to undo the later move
  // for the particle to stay at (100, 200).
  EXPECT_EQ(Placement(effect, VerticesOfATrail), Vector3(100, 200, 50));
  EXPECT_EQ(Placement(effect, VerticesOfATrail - 4), Vector3(100, 200, 0)) << "the tail of its trail";
}

TEST_F(CanvasParticlesTest, TakeTheScaleOfTheConnectorAboveUnlessTheyIgnoreIt) {
  SceneObject& outer = SpawnInCanvas(canvas, {.core = Scale(2)});
  SceneObject& middle = SpawnInCanvas(outer, {.core = Scale(3)});
  const SceneObject& inner = SpawnInCanvas(middle, {.core = Scale(5)});
  const SceneObject& aloof = SpawnInCanvas(middle, {.core = Scale(7, R"(, "_ignoreParent": true)")});
  // The nearest connector above replaces the effect's own scale and is not multiplied with it: 3,
  // where multiplying would give 2 * 3 * 5 = 30.
  EXPECT_EQ(ConnectorOf(inner).ParticleScale(), 3);
  EXPECT_EQ(ConnectorOf(aloof).ParticleScale(), 7);

  // While the middle connector is disabled, its child moves up to the next one. The aloof effect
  // joins no list, since it ignores its parents.
  ConnectorOf(middle).SetEnabled(false);
  EXPECT_THAT(ConnectorOf(outer).ChildParticleEffectList(), ElementsAre(&ConnectorOf(inner)));
  ConnectorOf(middle).SetEnabled(true);
  EXPECT_EQ(ConnectorOf(inner).ParticleScale(), 3);
  inner.GetTransform().SetParent(canvas.GetTransform());
  EXPECT_EQ(ConnectorOf(inner).ParticleScale(), 5);
}

TEST_F(CanvasParticlesTest, CombineWithTheirTrailsInEitherOrder) {
  for (const bool isTrailInFront : {false, true}) {
    const SceneObject& effect =
        SpawnInCanvas(canvas, {.core = Scale(1, isTrailInFront ? R"(, "_drawTrailInFrontOfCore": true)" : ""),
                               .trail = "",
                               .particles = R"("custom1": {"components": [[[0, 1]], [[0, 2]], [[0, 3]], [[0, 4]]]},
                                 "custom2": {"components": [[[0, 5]], [[0, 6]], [[0, 7]], [[0, 8]]]})"});
    RunFrames();
    const Engine::Mesh& mesh = *Drawn(effect).mesh;
    // One particle has 4 vertices and its trail 28, and whichever is drawn first starts at 0. One
    // of the two offsets is therefore zero, and their sum is where the second submesh begins.
    const int core = isTrailInFront ? 0 : VerticesOfATrail;
    const int trail = isTrailInFront ? 4 : 0;
    EXPECT_EQ(Drawn(effect).materials[isTrailInFront], RendererOf(effect).MaterialAt(1));
    EXPECT_EQ(mesh.Indices()[mesh.SubMeshes()[1].firstIndex], core + trail);
    // The first two components are the texture coordinates of this corner, (1, 1), and custom data
    // fills the rest. Eight values thus spread over three channels as 2, 4 and 2.
    EXPECT_EQ(mesh.Get(TexCoord0, core + 2), Vector4(1, 1, 1, 2));
    EXPECT_EQ(mesh.Get(TexCoord1, core), Vector4(3, 4, 5, 6));
    EXPECT_EQ(mesh.Get(TexCoord2, core), Vector4(7, 8, 0, 0));
    EXPECT_EQ(mesh.Get(TexCoord1, trail), Vector4(0));

    // Only seven of the eight custom values are asked for now, so the last channel shrinks to one
    // component. The mesh is read through the earlier reference, which relies on the connector
    // refilling its mesh and not replacing it.
    ConnectorOf(effect).UpdateParameters(1, isTrailInFront, false, 7);
    RunFrames();
    EXPECT_EQ(mesh.Get(TexCoord2, core), Vector4(7, 0, 0, 0)) << "a last channel of one component";
  }
}

TEST_F(CanvasParticlesTest, LayOutAsManyChannelsAsTheirCustomDataNeeds) {
  using Channel = Engine::VertexChannel;
  EXPECT_EQ(CanvasMeshGenerator::CalcChannelsToUse(2).size(), 3u);
  EXPECT_THAT(CanvasMeshGenerator::CalcChannelsToUse(8),
              ElementsAre(Channel{Position, 3}, Channel{Color, 4}, Channel{TexCoord0, 4}, Channel{TexCoord1, 4, 1},
                          Channel{TexCoord2, 2, 2}));
  // TexCoord0 has room for 2 values and TexCoord1 to TexCoord3 for 4 each, 14 in total. A
  // fifteenth would need TexCoord4, which is refused.
  EXPECT_THAT([] { CanvasMeshGenerator::CalcChannelsToUse(15); },
              testing::ThrowsMessage<Engine::InvalidOperationError>("不正な値4をTexCoordとして参照しようとしました"));
}

TEST_F(CanvasParticlesTest, LeaveOutWhatTheirIndicesCannotAddressWithOneWarning) {
  Testing::LogCapture log;
  // The particles need 2100 * 4 = 8400 vertices and the trails 2100 * 28 = 58800, together 67200,
  // more than the 65536 that 16-bit indices can reach. The particles keep their full index count,
  // so it is the trails that are cut short.
  const SceneObject& effect =
      SpawnInCanvas(canvas, {.trail = "", .particles = R"("maxParticles": 2100, "bursts": [{"count": 2100}])"});
  RunFrames(2);
  EXPECT_EQ(Drawn(effect).mesh->VertexCount(), 65536);
  EXPECT_EQ(Drawn(effect).mesh->SubMeshes()[1].indexCount, 2100 * 6);
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(CanvasParticlesTest, CreateNothingInAFrameAndLeaveAnEmptyMeshWhenTheyHaveDied) {
  SceneObject& effect = SpawnInCanvas(canvas, {.trail = "", .particles = R"("lifetime": 0.5, "speed": 1)"});
  // These frames let buffers grow to their working size before the counting starts.
  RunFrames(3);
  const Testing::AllocationCounter allocations;
  RunFrames(3);
  EXPECT_EQ(allocations.Count(), 0u);

  RunSeconds(0.5);
  const auto mesh = Drawn(effect).mesh;
  EXPECT_EQ(mesh->VertexCount(), 0);
  EXPECT_EQ(mesh->SubMeshes().size(), 1u);
  effect.SetActive(false);
  RunFrames();
  // The connector owns the mesh. Dying particles merely empty it, but switching the effect off
  // destroys it, which clears this handle.
  EXPECT_FALSE(mesh);
}

TEST_F(CanvasParticlesTest, WriteTheDepthOfTheirMasksIntoBothMaterials) {
  const std::string mask = R"({"rect": {}, "components": {"Image": {}, "Mask": {}}})";
  // The effect sits under two nested masks. Each takes one stencil bit, so the value to match is 1
  // + 2 = 3, and a write mask of 0 keeps the particles from changing the stencil themselves.
  const SceneObject& effect =
      SpawnInCanvas(Spawn(mask, Spawn(mask, canvas.GetTransform()).GetTransform()), {.trail = ""});
  RunFrames();
  for (const auto& material : RendererOf(effect).Materials()) {
    for (const auto [name, value] : {std::pair{"_Stencil", 3},
                                     {"_StencilReadMask", 3},
                                     {"_StencilComp", 3},
                                     {"_StencilOp", 0},
                                     {"_StencilWriteMask", 0},
                                     {"_ColorMask", 15}}) {
      EXPECT_THAT(material->Properties().Find<float>(name), testing::Pointee(value)) << name;
    }
  }
}

TEST_F(CanvasParticlesTest, TheOverlayCameraIsOneThatNeverDrawsAndOutlivesScenes) {
  const Engine::Handle<Engine::Camera> camera =
      UIOverlayEffectCamera::GetCameraForOverlay(*canvas.GetComponent<Engine::Canvas>());
  EXPECT_EQ(camera->GetTransform().Position(), Vector3(375, 667, -100));
  // Half of the 1334 pixel height, so one world unit of this camera is one canvas pixel.
  EXPECT_EQ(camera->orthographicSize, 667);
  EXPECT_TRUE(Engine::Camera::All().empty());

  const Engine::Handle<SceneObject> duplicate = Spawn(R"({"components": {"UIOverlayEffectCamera": {}}})");
  RunFrames();
  EXPECT_FALSE(duplicate);
  WriteAsset("Scenes/Next.json", "{}");
  Engine::Scenes::Load("Next");
  RunFrames();
  EXPECT_EQ(camera.Get(), &UIOverlayEffectCamera::Instance().CameraForOverlay());
}

TEST(MeshUtility, EncodesColoursAndLeavesAlphaAlone) {
  std::array colors{Engine::Color{0.5f, 0.001f, 1, 0.5f}};
  MeshUtility::GammaCollection(colors);
  // The curve is that of sRGB: 1.055 * 0.5^(1/2.4) - 0.055 is about 0.73536. Very dark values use
  // its straight part instead, as in 0.001 * 12.92 = 0.01292.
  EXPECT_NEAR(colors[0].r, 0.73536f, 1e-4f);
  EXPECT_NEAR(colors[0].g, 0.01292f, 1e-6f);
  EXPECT_EQ(colors[0].a, 0.5f);
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
