/*
 * Exercises the two material pools against real engine objects. The shared pool hands one material
 * to all holders of a key and counts them, while the unique pool gives a different material to
 * each caller. Both take released materials back for later use, so the tests check identity,
 * leftover state and destroyed objects. Destruction is followed by a run of frames before its
 * effect is checked.
 */
#include "effects/effect_test.h"
#include "effects/pools/sharable_material_pool.h"
#include "effects/pools/unique_material_pool.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

class MaterialPoolTest : public Testing::EffectTest {
 protected:
  // Two shaders let a test see that a reused material is bound to the newly requested one.
  Engine::Handle<Engine::Shader> shader = Engine::Assets::Create<Engine::Shader>();
  Engine::Handle<Engine::Shader> otherShader = Engine::Assets::Create<Engine::Shader>();
};

TEST_F(MaterialPoolTest, ASharedMaterialIsRecycledOldestFirstWhenItsLastHolderLetsGo) {
  namespace Pool = SharableMaterialPool;
  const auto first = Pool::Get(shader, "a");
  const auto second = Pool::Get(shader, "b");
  // Leaves state behind that must be gone when the material is handed out again.
  first->SetKeyword("GLOW", true);
  EXPECT_EQ(Pool::Get(shader, "a"), first);
  Pool::Release(first);
  EXPECT_EQ(Pool::LiveKeyCount(), 2);
  // Key "a" was requested twice, so the first release left both keys live. This second one ends
  // it, and a third is refused.
  Pool::Release(first);
  Pool::Release(second);
  EXPECT_THAT([&] { Pool::Release(first); }, testing::ThrowsMessage<Engine::InvalidOperationError>(
                                                 "プール未登録のマテリアル a を解放しようとしました"));

  // "a" was freed before "b", so its material is reused first, under a new name and shader.
  EXPECT_EQ(Pool::Get(otherShader, "c"), first);
  EXPECT_EQ(first->Name(), "c");
  EXPECT_EQ(first->GetShader(), otherShader);
  EXPECT_TRUE(first->Keywords().empty());
  // Only "c" is live now, while the peak stays at 2 from when "a" and "b" were held together.
  EXPECT_EQ(std::pair(Pool::LiveKeyCount(), Pool::MostLiveKeyCount()), std::pair(1, 2));
}

TEST_F(MaterialPoolTest, BothPoolsReplaceMaterialsThatWereDestroyedFromOutside) {
  const auto live = SharableMaterialPool::Get(shader, "a");
  const auto recycled = SharableMaterialPool::Get(shader, "b");
  const auto unique = UniqueMaterialPool::Get(shader, "u");
  SharableMaterialPool::Release(recycled);
  UniqueMaterialPool::Release(unique);
  for (const auto& material : {live, recycled, unique}) Destroy(material);
  RunFrames();
  // One handle was still held and the other already released when they were destroyed. Releasing
  // either must not throw, unlike the second release of a living unique material.
  SharableMaterialPool::Release(live);
  UniqueMaterialPool::Release(unique);
  EXPECT_TRUE(SharableMaterialPool::Get(shader, "a"));
  EXPECT_TRUE(UniqueMaterialPool::Get(shader, "u"));
}

TEST_F(MaterialPoolTest, AUniqueMaterialComesBackFirstAndClean) {
  namespace Pool = UniqueMaterialPool;
  const auto material = Pool::Get(shader, "a");
  // Counted after the first request, so the rest of the default capacity must come from materials
  // that already exist. The loop starts at 1 for the one taken above.
  const int objects = Engine::Object::InstanceCount();
  for (int i = 1; i < Pool::DefaultCapacity; ++i) EXPECT_NE(Pool::Get(shader, "a"), material);
  EXPECT_EQ(Engine::Object::InstanceCount(), objects);

  material->Properties().SetFloat("_Glow", 1);
  material->SetRenderQueue(1);
  Pool::Release(material);
  EXPECT_THROW(Pool::Release(material), Engine::InvalidOperationError);
  EXPECT_EQ(Pool::Get(otherShader, "b"), material);
  EXPECT_TRUE(material->Properties().IsEmpty());
  EXPECT_EQ(material->RenderQueue(), Engine::Material::TransparentQueue);
  EXPECT_EQ(material->GetShader(), otherShader);
}

TEST_F(MaterialPoolTest, UniqueMaterialsBeyondTheLimitAreDestroyed) {
  std::vector<Engine::Handle<Engine::Material>> materials;
  // Takes one more than the limit. Once all are released, the last finds no room and is destroyed,
  // while the one at index MaxFreeCount - 1 is kept.
  for (int i = 0; i <= UniqueMaterialPool::MaxFreeCount; ++i) materials.push_back(UniqueMaterialPool::Get(shader, "a"));
  for (const auto& material : materials) UniqueMaterialPool::Release(material);
  RunFrames();
  EXPECT_FALSE(materials.back());
  EXPECT_TRUE(materials[UniqueMaterialPool::MaxFreeCount - 1]);
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
