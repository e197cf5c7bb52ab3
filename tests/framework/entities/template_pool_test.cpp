/*
 * Tests the keyed object pools: how instances are issued, returned, warmed ahead, trimmed and
 * deleted. The pools are global, so the fixture initialises them for each test and hands them a
 * dormant original as the template. Destruction shows in the instance count only after a frame,
 * hence the RunFrames calls before such counts.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/entities/qn_template_pool.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

using namespace Engine;
namespace Pools = QnTemplatePool;

class Spark final : public Component {
 public:
  static inline bool deletesPools = false;

 private:
  void OnCreated() override {
    if (deletesPools) Pools::DeleteAllPool();
  }
};

struct TemplatePoolTest : Testing::EngineTest {
  TemplatePoolTest() {
    Spark::deletesPools = false;
    original->GetTransform().SetLocalPosition({1, 2, 3});
    Pools::Initialize();
  }

  static size_t InstanceCount() { return Scenes::FindComponents<Spark>(Search::IncludeInactive).size(); }

  // An allowance as large as the count lets a single step finish the routine, so Step returns
  // false.
  static void Fill(int key, int count) { EXPECT_FALSE(Pools::Warm(key, count, count).Step()); }

  std::shared_ptr<SceneObject> original = SceneObject::CreateDormant("Spark", TypeOf<Transform>());
  Handle<Spark> spark = original->AddComponent<Spark>();
};

TEST_F(TemplatePoolTest, ALimitedPoolReusesWhatIsReturnedAndReplacesWhatIsDestroyed) {
  Pools::CreatePool(1, spark, 2, /*isLimited=*/true);
  // The key is taken, so this changes nothing: the limit stays 2 and the third request comes back
  // empty.
  Pools::CreatePool(1, spark, 9, /*isLimited=*/false);
  const auto a = Pools::Issue<Spark>(1);
  const auto b = Pools::Issue<Spark>(1);
  EXPECT_TRUE(a->IsActiveAndEnabled());
  EXPECT_EQ(a->GetTransform().Position(), Vector3(0));
  EXPECT_FALSE(Pools::Issue<Spark>(1));
  EXPECT_FALSE(Pools::Issue<Spark>(2));

  // Returning has to detach b, or destroying a further down would take b with it.
  b->GetTransform().SetParent(a->GetTransform());
  Pools::Return(b);
  EXPECT_FALSE(b->Owner().Parent());
  EXPECT_FALSE(Pools::Issue<Transform>(1));
  EXPECT_EQ(Pools::Issue<Spark>(1), b);

  Destroy(a->Owner());
  RunFrames();
  EXPECT_TRUE(Pools::Issue<Spark>(1));
  EXPECT_EQ(InstanceCount(), 2);
}

TEST_F(TemplatePoolTest, TheSearchGoesRound) {
  Pools::CreatePool(1, spark, 3, true);
  Fill(1, 3);
  const auto instances = Scenes::FindComponents<Spark>(Search::IncludeInactive);
  // Each instance is returned before the next request, so a search from the start would give 0
  // every time.
  for (const int expected : {0, 1, 2, 0}) {
    const auto issued = Pools::Issue<Spark>(1);
    EXPECT_EQ(issued, instances[expected]);
    Pools::Return(issued);
  }
}

TEST_F(TemplatePoolTest, EachUpdateTrimsTheFreeSurplusOfOneUnlimitedPool) {
  for (const int key : {0, 1, 2}) Pools::CreatePool(key, spark, 1, /*isLimited=*/key == 1);
  for (const int key : {0, 1, 2}) Fill(key, 3);
  const std::array issued{Pools::Issue<Spark>(2), Pools::Issue<Spark>(2)};
  EXPECT_EQ(InstanceCount(), 7);
  // Pool 0 drops from 3 to 1, the limited pool is passed over, and pool 2 loses only its one free
  // instance because two are issued.
  for (const size_t left : {5, 5, 4, 4}) {
    Pools::OnUpdate();
    RunFrames();
    EXPECT_EQ(InstanceCount(), left);
  }
  EXPECT_TRUE(issued[0] && issued[1]);

  Pools::Dispose();
  RunFrames();
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_THROW(Pools::IsCreated(0), NotSupportedError);
}

TEST_F(TemplatePoolTest, WarmingIsSpreadOverStepsAndKeepsToTheLimit) {
  Pools::CreatePool(1, spark, 0, false);
  Routine warm = Pools::Warm(1, 5, 1);
  // A step stops once it has made more than its allowance of 1, hence two at a time.
  for (const size_t made : {2, 4, 5}) {
    EXPECT_EQ(warm.Step(), made < 5);
    EXPECT_EQ(InstanceCount(), made);
  }

  Pools::CreatePool(2, spark, 3, true);
  warm = Pools::Warm(2, 9, 0);
  warm.Step();
  for (int i = 0; i < 3; ++i) Pools::Issue<Spark>(2);
  // The first step made one and the requests two more, so the limit of 3 ends the routine.
  EXPECT_FALSE(warm.Step());
  EXPECT_EQ(InstanceCount(), 8);
}

TEST_F(TemplatePoolTest, DeletingAPoolEndsItsWarmingEvenFromWithin) {
  for (const bool isFromWithin : {false, true}) {
    Pools::CreatePool(1, spark, 0, false);
    Routine warm = Pools::Warm(1, 50, 1);
    EXPECT_TRUE(warm.Step());
    Spark::deletesPools = isFromWithin;
    if (!isFromWithin) Pools::DeletePool(1);
    // In the second pass the pools vanish while this step is creating an instance, which must go
    // too.
    EXPECT_FALSE(warm.Step());
    RunFrames();
    EXPECT_EQ(InstanceCount(), 0);
  }
}

}  // namespace
}  // namespace Quarn::Core
