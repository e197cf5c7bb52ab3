/*
 * Runs the camera and billboard components in small scenes and compares where they stand and look
 * with positions worked out by hand. `Load` writes a scene around one steering component, loads it
 * and runs frames before returning that component, so a test sets targets, angles and listeners
 * only afterwards. Object lookups go by name to the loaded scene. The view tests share
 * `OffCenter`, which projects an object by itself and so does not rely on the code under test.
 */
#include <functional>

#include "engine/scene/scenes.h"
#include "framework/framework_types.h"
#include "geometry/cameras/qn_billboard_component.h"
#include "geometry/cameras/qn_multiple_target_camera_component.h"
#include "geometry/cameras/qn_tps_camera_component.h"
#include "geometry/geometry_types.h"
#include "geometry/near.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Quarn::Game {
namespace {

using Engine::Vector3;
using Testing::Near;

// Hears the "OnTargetLost" message on the camera's own object and passes it to a function that the
// test supplies. That function must be set before a message arrives, since it is called without a
// check.
struct LossListener final : Engine::Component {
  static void Describe(Engine::TypeBuilder<LossListener>& type) {
    type.Base<Component>().Receiver("OnTargetLost", [](LossListener& self) { self.onLost(); });
  }

  std::function<void()> onLost;
};

class CameraComponents : public Testing::EngineTest {
 protected:
  CameraComponents() : EngineTest({.types = {&Core::FrameworkTypes(), &GeometryTypes()}}) {}

  /// Loads a scene whose camera, at the origin, has a `Steering` with those fields.
  template <class Steering>
  Steering& Load(std::string_view fields) {
    // A new name for each call, so that a test can load one scene per case without overwriting the
    // last.
    const std::string name = fmt::format("Cameras{}", ++_sceneCount);
    const std::string steering = fmt::format(R"("{}": {})", Engine::TypeOf<Steering>().Name(), fields);
    // Bird is behind the camera and high above it, so a camera that must show all three has to
    // move. The raw string breaks off where the steering component goes, and the second part
    // closes the camera's braces.
    WriteAsset("Scenes/" + name + ".json", R"({"children": [
      {"name": "Entities", "components": {"QnEntityManager": {}}},
      {"name": "Hero", "position": [0, 0, 10], "components": {"QnEntity": {}}},
      {"name": "Foe", "position": [8, -3, 25], "components": {"QnEntity": {}}},
      {"name": "Bird", "position": [-6, 14, -4], "components": {"QnEntity": {}}},
      {"name": "Camera", "tag": "MainCamera",
       "components": {"Camera": {"isOrthographic": false, "fieldOfView": 60}, )" +
                                               steering + R"(}},
      {"name": "Sign", "components": {"QnBillboardComponent": {"ZAngle": 45}}}]})");
    Engine::Scenes::Load(name);
    RunFrames();
    return *Object("Camera").GetComponent<Steering>();
  }

  static Engine::SceneObject& Object(std::string_view name) { return *Engine::Scenes::FindObject(name); }
  static Engine::Transform& Node(std::string_view name) { return Object(name).GetTransform(); }
  static Core::QnEntity& Entity(std::string_view name) { return *Object(name).GetComponent<Core::QnEntity>(); }

  static void OnLost(std::function<void()> react) {
    Object("Camera").AddComponent<LossListener>().onLost = std::move(react);
  }

  /// How far from the middle of the view the object is: 1 on its edge, and infinity behind the camera.
  float OffCenter(std::string_view name) const {
    // In the camera's own space z is the depth, and nothing at or behind 0 can be seen.
    const Vector3 seen = Node("Camera").InverseTransformPoint(Node(name).Position());
    if (seen.z <= 0) return std::numeric_limits<float>::infinity();
    const Engine::Vector2 screen = host.GetScreen().size;
    // Half of the 60 degree field of view that the scene gives the camera. At a depth of 10 the
    // half height is 5.77, so an object 2.89 above the middle gives 0.5. The width is scaled by
    // the aspect so that 1 is the edge both ways.
    const float halfHeight = seen.z * std::tan(30 * Engine::DegreesToRadians);
    return std::max(std::abs(seen.x) * screen.y / screen.x, std::abs(seen.y)) / halfHeight;
  }

 private:
  int _sceneCount = 0;
};

TEST_F(CameraComponents, AMultipleTargetCameraKeepsMovingTargetsInViewWithoutAllocating) {
  for (const char* fields :
       {R"({"Damping": 30})", R"({"Damping": 30, "Angle": [35, 60, 0]})", R"({"Damping": 30, "LookAtCenter": true})"}) {
    SCOPED_TRACE(fields);
    auto& camera = Load<QnMultipleTargetCameraComponent>(fields);
    for (const char* name : {"Hero", "Foe", "Bird"}) camera.AddTarget(Entity(name));
    // Time to ease and turn into place before the view is judged.
    RunSeconds(3);

    for (int frame = 0; frame < 120 && !HasFailure(); ++frame) {
      Node("Foe").SetPosition(Node("Foe").Position() + Vector3(0.2f, 0.1f, 0));
      // Made after the target has moved, so that only the frame itself is counted.
      const Testing::AllocationCounter allocations;
      RunFrames();
      EXPECT_EQ(allocations.Count(), 0u);
      const float outermost = std::max({OffCenter("Hero"), OffCenter("Foe"), OffCenter("Bird")});
      EXPECT_LT(outermost, 1);
      if (camera.LookAtCenter) {
        // This one swings round until the targets line up, and then the margins fill the view.
        const Vector3 mean = (Node("Hero").Position() + Node("Foe").Position() + Node("Bird").Position()) / 3.0f;
        EXPECT_TRUE(Near(Node("Camera").Forward(), glm::normalize(mean - Node("Camera").Position()), 1e-2f));
      } else {
        EXPECT_GT(outermost, 0.6f) << "the view is wider than it need be";
      }
    }
  }
}

TEST_F(CameraComponents, AMultipleTargetCameraEasesToWhereTheMarginsFillTheView) {
  host.SetScreen({.size = {1000, 1000}});
  auto& camera = Load<QnMultipleTargetCameraComponent>(R"({"PaddingRight": 3, "PaddingLeft": 1, "PaddingUp": 0})");
  camera.AddTarget(Entity("Hero"));
  camera.AddTarget(Entity("Foe"));
  camera.RemoveTarget(Entity("Foe"));
  // The margins put Hero, at (0, 0, 10), in a box from -1 to 3 across and from -2 to 0 in height,
  // whose middle is (1, -1). On a square screen the half width of 2 decides the distance: 2 / tan
  // 30° = 3.4641, and 10 - 3.4641 = 6.5359. Foe, added and removed again, must leave no trace in
  // this.
  const Vector3 goal(1, -1, 6.5359f);

  RunFrames(1, 0.1);
  EXPECT_TRUE(Near(Node("Camera").Position(), goal * 0.2f));
  // 50 times the step of 0.1 is 5, far more than the whole way, and the camera must stop at the
  // goal instead of overshooting.
  camera.Damping = 50;
  RunFrames(1, 0.1);
  EXPECT_TRUE(Near(Node("Camera").Position(), goal));

  camera.Angle = {0, 90, 0};
  RunFrames(1, 0.1);
  // The turn goes at a steady rate, not by a share of the way: 50 times 0.1 gives 5 of the 90
  // degrees.
  EXPECT_TRUE(Near(Node("Camera").EulerAngles(), {0, 5, 0}, 1e-2f));
}

TEST_F(CameraComponents, AMultipleTargetCameraWithoutTargetsStandsStillAndSaysSoEveryFrame) {
  Load<QnMultipleTargetCameraComponent>("{}").AddTarget(Entity("Hero"));
  int losses = 0;
  OnLost([&] { ++losses; });
  Engine::Destroy(Object("Hero"));
  RunFrames();
  // Read after the frame in which Hero goes, since the camera may still move in it. That frame
  // adds no loss, and the three that follow add one each.
  const Vector3 position = Node("Camera").Position();
  RunFrames(3);
  EXPECT_EQ(losses, 3);
  EXPECT_EQ(Node("Camera").Position(), position);
}

TEST_F(CameraComponents, AThirdPersonCameraSettlesOnItsTargetInEveryMode) {
  // With the offset (1, 2, -8) and Hero at (0, 0, 10), one turn of 90 degrees makes the offset
  // (-8, 2, -1), hence (-8, 2, 9). FollowTrackRotation adds Hero's turn to the angle offset, 180
  // in all, hence (-1, 2, 18). Track stays where it is and looks 2 above Hero, and TopDown uses
  // only the height.
  const struct {
    const char* mode;
    Vector3 position, forward;
  } cases[] = {{"Track", {0, 0, 0}, glm::normalize(Vector3(0, 2, 10))},
               {"Follow", {-8, 2, 9}, {1, 0, 0}},
               {"FollowTrackRotation", {-1, 2, 18}, {0, 0, -1}},
               {"FollowIndependentRotation", {-8, 2, 9}, {1, 0, 0}},
               {"TopDown", {0, 2, 10}, {0, -1, 0}}};
  for (const auto& [mode, position, forward] : cases) {
    SCOPED_TRACE(mode);
    Load<QnTpsCameraComponent>(
        fmt::format(R"({{"CameraType": "{}", "PositionOffset": [1, 2, -8], "AngleOffset": [0, 90, 0], "Damping": 40}})",
                    mode))
        .SetTarget(Entity("Hero"));
    Node("Hero").SetLocalEulerAngles({0, 90, 0});
    RunSeconds(4);
    EXPECT_TRUE(Near(Node("Camera").Position(), position, 1e-3f));
    EXPECT_TRUE(Near(Node("Camera").Forward(), forward));
    EXPECT_LT(OffCenter("Hero"), 1);
  }
}

TEST_F(CameraComponents, AThirdPersonCameraInAnUnknownModeStaysPut) {
  auto& camera = Load<QnTpsCameraComponent>("{}");
  // A value that matches no mode must leave the camera as the scene placed it.
  camera.CameraType = static_cast<ThirdPersonCameraType>(7);
  camera.SetTarget(Entity("Foe"));
  RunFrames(5);
  EXPECT_EQ(Node("Camera").Position(), Vector3(0));
  EXPECT_EQ(Node("Camera").Forward(), Vector3(0, 0, 1));
}

TEST_F(CameraComponents, FreeLookTurnsOnlyWithTheMouseAndHoldsItsPitchLimits) {
  auto& camera = Load<QnTpsCameraComponent>(R"({"CameraType": "FollowIndependentRotation"})");
  Node("Camera").SetLocalEulerAngles({0, 20, 0});
  camera.SetTarget(Entity("Hero"));
  const auto moveMouse = [&](float x, float y, int frames) {
    host.SetAxis("Mouse X", x);
    host.SetAxis("Mouse Y", y);
    RunFrames(frames);
    return Node("Camera").EulerAngles();
  };
  // Each frame turns by 5 degrees per unit of the axis: two frames take the yaw from the camera's
  // own 20 to 30, and the mouse moving down raises the pitch to 10.
  EXPECT_TRUE(Near(moveMouse(1, -1, 2), {10, 30, 0}, 1e-2f));
  EXPECT_TRUE(Near(moveMouse(0, -1, 20), {30, 30, 0}, 1e-2f));
  // Twenty frames would turn by 100 degrees, but the pitch is held between -30 and 30. Here -30
  // reads as 330.
  EXPECT_TRUE(Near(moveMouse(0, 1, 20), {330, 30, 0}, 1e-2f));

  camera.AngleOffset = {5, 10, 15};
  moveMouse(0, 0, 600);
  // The offset is applied after the look rotation, in its turned frame, so the order of the
  // factors matters.
  const Engine::Quaternion expected = Engine::FromEulerAngles({-30, 30, 0}) * Engine::FromEulerAngles({5, 10, 15});
  EXPECT_TRUE(Near(Node("Camera").Forward(), expected * Vector3(0, 0, 1), 1e-3f));
}

TEST_F(CameraComponents, AThirdPersonCameraAtOnceFollowsTheTargetThatItsLossBrings) {
  auto& camera = Load<QnTpsCameraComponent>(R"({"PositionOffset": 0})");
  int losses = 0;
  OnLost([&] {
    // The target is set from inside the message, in the second frame, and the camera must already
    // look at it when that frame ends. No third loss may follow.
    if (++losses == 2) camera.SetTarget(Entity("Foe"));
  });
  RunFrames(2);
  EXPECT_LT(OffCenter("Foe"), 1e-3f);
  RunFrames(2);
  EXPECT_EQ(losses, 2);
}

TEST_F(CameraComponents, ABillboardTurnsWithTheMainCameraAndForgetsItsAuthoredRoll) {
  Load<QnTpsCameraComponent>("{}");
  auto& billboard = *Object("Sign").GetComponent<QnBillboardComponent>();
  // The scene says 45, but the first frames have set it to 0.
  EXPECT_EQ(billboard.ZAngle, 0);

  Node("Camera").SetLocalEulerAngles({0, 40, 0});
  RunFrames();
  // Without roll the sign's up axis points along the camera's view. A roll of 90 then turns it to
  // the camera's left, which is (-1, 0, 0) below.
  EXPECT_TRUE(Near(Node("Sign").Up(), Node("Camera").Forward()));

  Node("Camera").SetLocalEulerAngles({0, 0, 0});
  billboard.ZAngle = 90;
  RunFrames();
  EXPECT_TRUE(Near(Node("Sign").Up(), {-1, 0, 0}));

  Engine::Destroy(Object("Camera"));
  // The camera has to be gone before the roll changes. With no main camera the sign keeps its last
  // rotation.
  RunFrames();
  billboard.ZAngle = 0;
  RunFrames();
  EXPECT_TRUE(Near(Node("Sign").Up(), {-1, 0, 0}));
}

}  // namespace
}  // namespace Quarn::Game
