/*
 * Checks which differences between two censuses count as growth, that is, as something left
 * behind. Effects draw materials from a pool that keeps them, so a higher object count alone
 * proves nothing. The tests play real sparks to fill the pool, then leave things behind or alter
 * the numbers directly.
 */
#include "playtest/census.h"

#include "effects/effect_test.h"
#include "effects/pools/sharable_material_pool.h"
#include "effects/registry/shader_manager.h"

namespace Playtest {
namespace {

using namespace Engine;
namespace Pool = Pavik::EffectMaterialGenerator::SharableMaterialPool;

class CensusTest : public Testing::EffectTest {
 protected:
  /// Sparks with a trail, as a ball's hit leaves them.
  Handle<Template> sparks = Assets::Load<Template>("Effects/Emitters/Sparks");
};

TEST_F(CensusTest, TheMaterialsThatAnEffectMakesWhenItFirstPlaysAreNoGrowth) {
  const int objects = Object::InstanceCount();
  const Census before = Census::Take();
  Destroy(Instantiate(sparks->Root()));
  RunFrames();
  EXPECT_GT(Object::InstanceCount(), objects) << "the pool keeps the materials of the core and the trail";
  EXPECT_FALSE(HasGrown(before, Census::Take()));
}

TEST_F(CensusTest, WhatIsLeftBehindIsGrowthAlsoWhenItTakesAKeptMaterial) {
  // One round beforehand fills the pool, so the census below already includes the materials that
  // wait there.
  Destroy(Instantiate(sparks->Root()));
  RunFrames();
  const Census before = Census::Take();
  SceneObject& left = Instantiate(sparks->Root());
  RunFrames();
  EXPECT_TRUE(HasGrown(before, Census::Take())) << "sparks left playing";
  Destroy(left);
  RunFrames();

  // A waiting material can be handed out without a new object, so the object count alone might
  // miss it. Giving it back restores the balance.
  const auto shader = Pavik::EffectMaterialGenerator::ShaderManager::GetShader("SpatialSample", "");
  const auto taken = Pool::Get(shader, "never given back");
  EXPECT_TRUE(HasGrown(before, Census::Take())) << "a material taken from the pool and kept";
  Pool::Release(taken);
  EXPECT_FALSE(HasGrown(before, Census::Take()));
}

TEST_F(CensusTest, MoreMaterialsWaitingThanWereEverInUseAtOnceAreGrowth) {
  Destroy(Instantiate(sparks->Root()));
  RunFrames();
  const Census before = Census::Take();
  ASSERT_GT(before.waitingMaterials, 0);
  EXPECT_EQ(before.waitingMaterials, before.keptMaterials);

  // Edited by hand to set the counts apart. If 3 were kept and 3 waiting, 5 waiting against 3 kept
  // would be growth, while 5 against 5 means that as many were once in use together.
  Census now = before;
  now.objects += 2;
  now.waitingMaterials += 2;
  EXPECT_TRUE(HasGrown(before, now)) << "a pool that made materials although others waited";
  now.keptMaterials += 2;
  EXPECT_FALSE(HasGrown(before, now)) << "a pool that made them for more effects at once";
}

}  // namespace
}  // namespace Playtest
