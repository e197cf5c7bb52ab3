/*
 * Runs whole frames of physics on small scenes spawned from JSON and judges the outcome by
 * positions, by casts and by the entries of a logging component. The fixture writes the layer
 * settings, the gravity and the bouncy material before a test spawns anything. Balls are free of
 * gravity unless a test asks for it, so a distance is simply velocity times time. Contacts reach a
 * log while frames run, so a log has to be attached before the frames that it is to witness.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Spawn;

// Turns callbacks into text such as "begin Ball", so that one comparison covers their kind, order
// and number. The entry is made before `onBegin` runs, because that handler may destroy the very
// object whose name is needed.
struct ContactLog : Component, IContactListener {
  std::vector<std::string> entries;
  std::function<void(const Contact&)> onBegin;

  static void Describe(TypeBuilder<ContactLog>& type) { type.Base<Component>(); }

  void OnContactBegin(const Contact& contact) override {
    entries.push_back("begin " + contact.other.Owner().Name());
    if (onBegin) onBegin(contact);
  }
  void OnContactEnd(const Contact& contact) override { entries.push_back("end " + contact.other.Owner().Name()); }
  void OnAreaEnter(Collider& other) override { entries.push_back("enter " + other.Owner().Name()); }
};

ContactLog& Listen(const Component& component) { return component.Owner().AddComponent<ContactLog>(); }

class PhysicsTest : public Testing::EngineTest {
 protected:
  PhysicsTest() {
    // A layer's number is its place in `names`: Default is 0 and Ghost is 1, which `SetLayer(1)`
    // and the mask 0b10 below rely on. The ignoring is listed for Ghost alone.
    WriteAsset("Settings/Layers.json", R"({"names": ["Default", "Ghost"]})");
    WriteAsset("Settings/Physics.json", R"({"gravity": [0, -10], "ignores": {"Ghost": ["Default"]}})");
    WriteAsset("Bouncy.json", R"({"bounciness": 1})");
  }

  /// Its radius is 0.25.
  static RigidBody& Ball(Vector2 position, Vector2 velocity = {}, float gravityScale = 0) {
    // fmt takes single braces for placeholders, so those of the JSON are doubled. With a
    // `gravityScale` of 0 the ball keeps its velocity until it touches something.
    auto& ball = Spawn<RigidBody>(fmt::format(
        R"({{"name": "Ball", "components": {{"RigidBody": {{"gravityScale": {}, "isContinuous": true}},
                                             "CircleCollider": {{"radius": 0.25}}}}}})",
        gravityScale));
    ball.SetPosition(position);
    ball.SetVelocity(velocity);
    return ball;
  }

  /// Its top is at y = 0.
  static Collider& Floor() {
    return Spawn<Collider>(
        R"({"name": "Floor", "position": [0, -0.5], "components": {"BoxCollider": {"size": [20, 1]}}})");
  }

  // With no direction this tells what a circle of radius 0.1 overlaps at `origin`. `room` is the
  // length of the buffer and so the most names that can come back.
  static std::vector<std::string> Cast(Vector2 origin, Vector2 direction = {}, size_t room = 8, LayerMask layers = {}) {
    std::vector<CastHit> hits(room);
    hits.resize(Physics::CircleCast(origin, 0.1f, direction, hits, 100, layers));
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const CastHit& hit : hits) names.push_back(hit.collider->Owner().Name());
    return names;
  }
};

TEST_F(PhysicsTest, AFastBallNeverPassesThroughAThinWall) {
  for (const char* components : {R"({"BoxCollider": {"size": [0.12, 40]}})",
                                 R"({"BoxCollider": {"size": [0.12, 40]}, "RigidBody": {"isKinematic": true}})",
                                 R"({"ChainCollider": {"points": [[0, -20], [0, 0], [0, 20]]}})"}) {
    SceneObject& wall = Spawn(fmt::format(R"({{"components": {}}})", components));
    for (int shot = 0; shot < 60; ++shot) {
      // Even shots start on the right, odd ones on the left. Headings run from -60 to 58 degrees
      // and the distance grows by 0.007 a shot, so the steps meet the wall at many offsets. Shot 0
      // starts at x = 0.5 with velocity (-8, -13.9), shot 59 at x = -0.913 with (8.5, 13.6).
      const float side = shot % 2 == 0 ? 1 : -1;
      const float heading = static_cast<float>(shot * 2 - 60) * DegreesToRadians;
      RigidBody& ball = Ball({side * (0.5f + static_cast<float>(shot) * 0.007f), 0},
                             16.0f * Vector2(-side * std::cos(heading), std::sin(heading)));
      // Small enough to be clear of the wall on both sides of one step.
      ball.GetTransform().SetLocalScale(Vector3(0.2f));
      RunFrames(12);
      EXPECT_GT(ball.Position().x * side, 0) << components << ", shot " << shot;
      Destroy(ball.Owner());
      RunFrames();
    }
    Destroy(wall);
    RunFrames();
  }
}

TEST_F(PhysicsTest, AContactReachesTheCollidersObjectAndItsBodysButNoFurther) {
  ContactLog& floor = Listen(Floor());
  // The collider lies two levels below its body, with an object between them that has neither.
  // Being bouncy, the body leaves the floor again, which gives the "end" entries.
  SceneObject& top = Spawn(R"({"position": [0, 1], "children": [
    {"name": "Body", "components": {"RigidBody": {"material": "Bouncy"}}, "children": [
      {"name": "Between", "children": [{"name": "Foot", "components": {"CircleCollider": {}}}]}]}]})");
  const auto listenAt = [&](std::string_view path) { return &top.Find(path)->AddComponent<ContactLog>().entries; };
  const auto told = {listenAt("Body"), listenAt("Body/Between/Foot")};
  const auto untold = {listenAt("."), listenAt("Body/Between")};

  RunSeconds(0.6);

  EXPECT_THAT(floor.entries, ElementsAre("begin Foot", "end Foot"));
  for (const auto* entries : told) EXPECT_THAT(*entries, ElementsAre("begin Floor", "end Floor"));
  for (const auto* entries : untold) EXPECT_THAT(*entries, IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayRetypeDisableOrDestroyAnyBody) {
  const std::function<void(RigidBody&)> changes[] = {
      [](RigidBody& body) { body.SetKinematic(true); }, [](RigidBody& body) { body.SetEnabled(false); },
      [](RigidBody& body) { body.Owner().SetActive(false); }, [](RigidBody& body) { Destroy(body.Owner()); }};
  for (const auto& change : changes) {
    Restart();
    // Both balls are level and equally fast, and the handler changes both, so the second is
    // altered while its own contact may still be waiting to be delivered.
    const Handle<RigidBody> balls[] = {Ball({0, 0.5f}, {0, -5}), Ball({2, 0.5f}, {0, -5})};
    ContactLog& floor = Listen(Floor());
    floor.onBegin = [&](const Contact&) {
      for (const auto& ball : balls) change(*ball);
    };
    RunFrames(20);
    EXPECT_THAT(floor.entries, testing::Contains("begin Ball"));
  }
}

TEST_F(PhysicsTest, NothingIsDeliveredAboutADestroyedObject) {
  ContactLog& floor = Listen(Floor());
  RigidBody& ball = Ball({0, 0.3f}, {}, 1);
  RunFrames(30);
  Destroy(ball.Owner());
  RunFrames(5);
  EXPECT_THAT(floor.entries, ElementsAre("begin Ball"));
}

TEST_F(PhysicsTest, RetypingABodyNeitherEndsNorBeginsAContactThatStillTouches) {
  Floor();
  RigidBody& ball = Ball({0, 0.3f}, {}, 1);
  ContactLog& log = Listen(ball);
  RunFrames(30);
  // The last value is false, so the body is dynamic again when it is thrown upwards below and the
  // one real end is logged.
  for (const bool isKinematic : {true, false, true, false}) {
    ball.SetKinematic(isKinematic);
    RunFrames(5);
  }
  EXPECT_THAT(log.entries, ElementsAre("begin Floor"));

  ball.SetVelocity({0, 5});
  RunFrames(5);
  EXPECT_THAT(log.entries, ElementsAre("begin Floor", "end Floor"));
}

TEST_F(PhysicsTest, PausingABallAtEveryHitCountsEachTouchOnce) {
  Spawn(R"({"name": "Peg", "components": {"CircleCollider": {"radius": 0.3, "material": "Bouncy"}}})");
  for (int shot = 0; shot < 50; ++shot) {
    // Ball and peg touch when their centres are 0.25 + 0.3 = 0.55 apart, and the ball is at most
    // 0.5 off to the side, so all 50 shots hit. The changing height shifts the moment of the hit
    // within a step.
    RigidBody& ball = Ball({static_cast<float>(shot - 25) * 0.02f, 1 + static_cast<float>(shot) * 0.003f}, {0, -8});
    ContactLog& log = Listen(ball);
    ASSERT_TRUE(RunUntil([&] { return !log.entries.empty(); }));
    // Read after the hit, so this is already the rebound. With a bounciness of 1 and no gravity
    // its length is still 8, and it must be so after the pause too.
    const Vector2 velocity = ball.Velocity();
    ball.SetKinematic(true);
    ball.SetVelocity({});
    RunFrames(4);
    ball.SetVelocity(velocity);
    ball.SetKinematic(false);
    RunFrames(10);
    EXPECT_THAT(log.entries, ElementsAre("begin Peg", "end Peg")) << "shot " << shot;
    EXPECT_NEAR(glm::length(ball.Velocity()), 8, 0.1) << "shot " << shot;
    Destroy(ball.Owner());
    RunFrames();
  }
}

TEST_F(PhysicsTest, ATriggerReportsOneEntryAndStopsNothing) {
  auto& area = Spawn<Collider>(R"({"name": "Area", "components": {"BoxCollider": {"isTrigger": true}}})");
  RigidBody& ball = Ball({-2, 0}, {4, 0});
  const ContactLog& areaLog = Listen(area);
  const ContactLog& ballLog = Listen(ball);
  RunSeconds(1);
  EXPECT_THAT(areaLog.entries, ElementsAre("enter Ball"));
  EXPECT_THAT(ballLog.entries, ElementsAre("enter Area"));
  EXPECT_NEAR(ball.Position().x, 2, 1e-3);
}

TEST_F(PhysicsTest, ABodyPassesThroughTheLayersThatItsOwnIgnores) {
  Floor();
  RigidBody& solid = Ball({0, 1}, {0, -4});
  RigidBody& ghost = Ball({2, 1}, {0, -4});
  ghost.Owner().SetLayer(1);
  RunSeconds(1);
  EXPECT_GT(solid.Position().y, 0);
  EXPECT_LT(ghost.Position().y, -2);

  solid.Owner().SetLayer(1);
  solid.SetVelocity({0, -4});
  RunSeconds(1);
  EXPECT_LT(solid.Position().y, -2) << "a change of layer counts from the next step on";
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndExistOnlyWhileActive) {
  for (const char* body : {"", R"("RigidBody": {"isKinematic": true})"}) {
    SCOPED_TRACE(body);
    SceneObject& bar = Spawn(fmt::format(R"({{"scale": 0, "components": {{{}}}, "children": [
      {{"name": "Bar", "components": {{"BoxCollider": {{"size": [4, 0.2]}}}}}}]}})",
                                         body));
    Transform& transform = bar.GetTransform();
    RunFrames();
    EXPECT_THAT(Cast({1.5f, 0}), IsEmpty());
    transform.SetLocalScale(Vector3(1));
    // No frame has run since the scale changed, so the cast has to see the transform as it is now.
    // The bar reaches from -2 to 2 along x, which takes in 1.5; turned by 90 degrees it reaches as
    // far along y.
    EXPECT_THAT(Cast({1.5f, 0}), ElementsAre("Bar"));
    transform.SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(Cast({1.5f, 0}), IsEmpty());
    EXPECT_THAT(Cast({0, 1.5f}), ElementsAre("Bar"));
    transform.SetPosition(Vector2(5, 0));
    RunFrames();
    EXPECT_THAT(Cast({5, 1.5f}), ElementsAre("Bar"));
    bar.SetActive(false);
    EXPECT_THAT(Cast({5, 1.5f}), IsEmpty());
  }
}

TEST_F(PhysicsTest, ABodyBelowAnotherMovesOnItsOwn) {
  RigidBody& outer = Ball({0, 0}, {3, 0});
  outer.SetAngularVelocity(90);
  RigidBody& inner = Ball({0, 2}, {0, 1});
  // Were the inner body carried by its parent, it would drift to the right and swing round it.
  // Going by its own velocity alone, it gets from (0, 2) to (0, 3) in the second.
  inner.GetTransform().SetParent(outer.GetTransform());
  RunSeconds(1);
  EXPECT_NEAR(outer.Position().x, 3, 1e-3);
  EXPECT_LT(glm::distance(inner.Position(), Vector2(0, 3)), 1e-2);
  EXPECT_LT(glm::distance(Vector2(inner.GetTransform().Position()), Vector2(0, 3)), 0.03);
}

TEST_F(PhysicsTest, ImpulsesRespectMassConstraintsAndKind) {
  auto& body = Spawn<RigidBody>(R"({"components": {"RigidBody": {"mass": 2, "constraints": "FreezeY"}}})");
  body.AddForce({4, 4}, ForceMode::Impulse);
  RunSeconds(1);
  EXPECT_NEAR(body.Position().x, 2, 1e-3);
  EXPECT_EQ(body.Position().y, 0);

  body.SetKinematic(true);
  // An impulse on a kinematic body is dropped, not saved up: had it counted, the velocity found
  // afterwards would be 2 + 4 / 2 = 4.
  body.AddForce({4, 0}, ForceMode::Impulse);
  RunFrames();
  body.SetKinematic(false);
  RunFrames();
  EXPECT_EQ(body.Velocity().x, 2);
  EXPECT_THROW(body.SetVelocity({NAN, 0}), ArgumentError);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByPositionPushesARestingOne) {
  Floor();
  RigidBody& ball = Ball({0, 0.26f}, {}, 1);
  auto& pusher = Spawn<RigidBody>(
      R"({"position": [-1, 0.5], "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}})");
  RunSeconds(2);
  for (int step = 0; step < 60; ++step) {
    pusher.SetPosition(pusher.Position() + Vector2(0.05f, 0));
    RunFrames();
  }
  EXPECT_NEAR(pusher.Position().x, 2, 1e-3);
  EXPECT_GT(ball.Position().x, 2.7f);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyBetweenItsSteps) {
  const Transform& shown = Ball({0, 0}, {6, 0}).GetTransform();
  RunFrames(2);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = shown.Position().x;
    // At 6 units a second, 0.005 s is worth 0.03. If the transform changed at the physics steps
    // alone, some frames would show no movement and others a jump.
    RunFrames(1, 0.005);
    EXPECT_NEAR(shown.Position().x - before, 0.03, 1e-3) << "frame " << frame;
  }
}

TEST_F(PhysicsTest, ACastFillsItsBufferNearestFirstWithEachColliderOnce) {
  // The farthest is spawned first, so the order of the result cannot come from that of spawning.
  // The line y = 0 crosses the zigzag at x = 5.25 and again at 5.75, yet it is named once. A
  // trigger counts as a hit.
  Spawn(R"({"children": [
    {"name": "Far", "position": [9, 0], "layer": "Ghost", "components": {"PolygonCollider": {}}},
    {"name": "Zigzag", "position": [5, 0], "components": {"ChainCollider": {"points": [[0, -1], [0.5, 1], [1, -1]]}}},
    {"name": "Near", "position": [2, 0], "components": {"CircleCollider": {"isTrigger": true}}},
    {"name": "Aside", "position": [3, 2], "components": {"CircleCollider": {}}}]})");
  EXPECT_THAT(Cast({}, {1, 0}), ElementsAre("Near", "Zigzag", "Far"));
  EXPECT_THAT(Cast({}, {1, 0}, 2), ElementsAre("Near", "Zigzag"));
  EXPECT_THAT(Cast({}, {1, 0}, 8, {0b10}), ElementsAre("Far"));
  EXPECT_THAT(Cast({}, {-1, 0}), IsEmpty());
}

TEST_F(PhysicsTest, APolygonMustBeConvex) {
  // The third point, (1, 0.5), lies inside the triangle of the other three and so dents the
  // outline.
  EXPECT_THROW(Spawn(R"({"components": {"PolygonCollider": {"points": [[0, 0], [2, 0], [1, 0.5], [1, 2]]}}})"),
               JsonError);
}

}  // namespace
}  // namespace Engine
