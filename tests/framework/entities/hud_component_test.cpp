/*
 * Checks where a HUD element ends up when it follows a scene object under three canvas render
 * modes. The fixture builds the camera, target, canvas and HUD; each test then sets a mode, runs
 * frames and reads the HUD's transform.
 */
#include "framework/entities/qn_hud_component.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

using namespace Engine;

struct HudComponentTest : Testing::EngineTest {
  HudComponentTest() {
    camera->GetTransform().SetPosition(Vector3(0, 0, -10));
    target->GetTransform().SetPosition(Vector3(0, 1.5f, 0));
    canvas->worldCamera = camera;
    hud->Offset = {0, 1, 0};
    hud->Initialize(canvas, target, camera);
  }

  Handle<Camera> camera = SceneObject::Create("Camera").AddComponent<Camera>();
  Handle<SceneObject> target = SceneObject::Create("Target");
  Handle<Canvas> canvas = SceneObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
  // Takes the canvas as its parent, so it has to stay declared after it.
  Handle<QnHudComponent> hud =
      SceneObject::Create<RectTransform>("Hud", canvas->GetTransform()).AddComponent<QnHudComponent>();
};

TEST_F(HudComponentTest, StaysOverItsTargetOnAScreenCanvasAndWhereItWasWithoutOne) {
  // The camera sees 5 units above its middle, so the point lies a quarter of the screen's height above the canvas's.
  const Vector3 expected(0, 1334 / 4.f, 0);
  for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
    canvas->renderMode = mode;
    RunFrames(2);
    EXPECT_LT(glm::distance(hud->GetTransform().LocalPosition(), expected), 0.01f);
  }
  // With the target gone the HUD has to keep its last place rather than fail or jump.
  Destroy(target);
  RunFrames(2);
  EXPECT_LT(glm::distance(hud->GetTransform().LocalPosition(), expected), 0.01f);
}

TEST_F(HudComponentTest, OnlyTurnsToTheCameraOnAWorldCanvas) {
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->GetTransform().SetPosition(Vector3(6, 0, -2));
  RunFrames(2);
  EXPECT_EQ(hud->GetTransform().Position(), Vector3(6, 0, -2));
  // From (6, 0, -2) to the camera at (0, 0, -10) is (-6, 0, -8), which has length 10.
  EXPECT_LT(glm::distance(hud->GetTransform().Forward(), Vector3(-0.6f, 0, -0.8f)), 1e-5f);
}

}  // namespace
}  // namespace Quarn::Core
