/*
 * Follows whole effects through spawning, updating, disabling and storing. A world effect takes
 * its materials from the shared pool by key and keeps its values as overrides on the renderer,
 * while a canvas effect writes into materials of its own. Changed settings take effect when the
 * customizer updates, and disabling gives the materials back. The last tests work on effect
 * objects directly, where stored modifiers are matched with those that the shader's descriptor
 * defines.
 */
#include "effects/effect_test.h"
#include "effects/modifiers/particle_stream_modifier.h"
#include "effects/pools/sharable_material_pool.h"
#include "effects/registry/effect_material_generator_system.h"
#include "engine/core/json_records.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SlotTest = Testing::EffectTest;

// Supplies a texture along with the tiling, because tiling is not written without one.
std::string Albedo(int tiling) {
  return fmt::format(R"("AlbedoModifier": {{"_albedoComponent": {{"_texture": {{}}, "_textureTiling": {}}}}})", tiling);
}

TEST_F(SlotTest, WorldSlotsOfOneKeyShareAMaterialAndKeepTheirOwnValues) {
  Engine::Renderer& first = RendererOf(SpawnInWorld({.core = Albedo(2)}));
  Engine::Renderer& second = RendererOf(SpawnInWorld({.core = Albedo(3)}));
  // Tiling is not part of the key, so values 2 and 3 still share one material. They must live in
  // each renderer's overrides, since writing them into the material would change both effects.
  EXPECT_THAT(first.Materials(), ElementsAre(second.MaterialAt(0)));
  EXPECT_EQ(first.MaterialAt(0)->Name(), "SpatialSample_TransparentBackAlphaAddAddZWriteOffQueueOffset0");
  EXPECT_EQ(first.Overrides(0).Find<Engine::Vector4>("_MainTex_ST")->x, 2);
  EXPECT_EQ(second.Overrides(0).Find<Engine::Vector4>("_MainTex_ST")->x, 3);
  EXPECT_EQ(first.MaterialAt(0)->Properties().Find<Engine::Vector4>("_MainTex_ST"), nullptr);
}

TEST_F(SlotTest, AChangedKeyExchangesTheMaterialAndDisablingReleasesAll) {
  // An empty trail text enables the trail slot, so this effect holds two keys. It also switches
  // the particle system's trails on, which the JSON does not do.
  Engine::SceneObject& effect = SpawnInWorld({.trail = ""});
  const auto customizer = effect.GetComponent<PropertyCustomizer>();
  EXPECT_TRUE(customizer->ParticleSystem()->trails.isEnabled);
  Engine::OverwriteFromJson(R"({"_coreEffectSettings": {"_modifiers": {"BlendSettingModifier": {"_queueOffset": 5}}}})",
                            *customizer->EffectType());
  // Overwriting the settings changes only the data, and this call applies it. The old core key is
  // released in exchange for the new one, so the count stays at 2 with the trail's.
  customizer->UpdateParameters();
  EXPECT_THAT(RendererOf(effect).MaterialAt(0)->Name(), testing::EndsWith("QueueOffset5"));
  EXPECT_EQ(SharableMaterialPool::LiveKeyCount(), 2);

  effect.SetActive(false);
  EXPECT_THAT(RendererOf(effect).Materials(), ElementsAre(nullptr, nullptr));
  EXPECT_EQ(SharableMaterialPool::LiveKeyCount(), 0);
  effect.SetActive(true);
  // The copy holds the same keys, so it does not raise the count. If it had no count of its own,
  // destroying it would release the materials of the original.
  Destroy(Instantiate(effect));
  RunFrames();
  EXPECT_EQ(SharableMaterialPool::LiveKeyCount(), 2) << "a copy of a running effect holds its own count";
  Destroy(effect);
  RunFrames();
  EXPECT_EQ(SharableMaterialPool::LiveKeyCount(), 0);
}

TEST_F(SlotTest, AWorldEffectWithoutAGradationPulsesWithoutAllocating) {
  Engine::SceneObject& effect = SpawnInWorld({.core = Albedo(2)});
  const auto pulse = [&] {
    effect.SetActive(false);
    RunFrames();
    effect.SetActive(true);
    RunFrames();
  };
  // Two unmeasured rounds let pools and buffers reach their lasting size. The counter starts after
  // them, so the third round must manage with what exists.
  pulse();
  pulse();
  const Testing::AllocationCounter allocations;
  pulse();
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(RendererOf(effect).Overrides(0).Find<Engine::Vector4>("_MainTex_ST")->x, 2);
}

TEST_F(SlotTest, ADisabledTrailSlotSwitchesTrailsOff) {
  // The particle system asks for trails here, but the disabled slot overrules it and leaves the
  // renderer a single material.
  const Engine::SceneObject& effect = SpawnInWorld({.particles = R"("trails": {"enabled": true})"});
  EXPECT_FALSE(effect.GetComponent<Engine::ParticleSystem>()->trails.isEnabled);
  EXPECT_EQ(RendererOf(effect).Materials().size(), 1u);
}

TEST_F(SlotTest, CanvasSlotsOwnTheirMaterialsAndCleanThemAtEveryUpdate) {
  Engine::SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}}})");
  const Engine::SceneObject& effect = SpawnInCanvas(canvas, {.core = Albedo(2)});
  const auto material = RendererOf(effect).MaterialAt(0);
  // Equal settings still give two canvas effects different materials.
  EXPECT_NE(RendererOf(SpawnInCanvas(canvas, {.core = Albedo(2)})).MaterialAt(0), material);

  // Stands for a leftover value. The update must remove it and write the current values again
  // while keeping the same material object.
  material->Properties().SetFloat("_Stray", 1);
  effect.GetComponent<PropertyCustomizer>()->UpdateParameters();
  EXPECT_EQ(RendererOf(effect).MaterialAt(0), material);
  EXPECT_EQ(material->Properties().Find<float>("_Stray"), nullptr);
  EXPECT_EQ(material->Properties().Find<Engine::Vector4>("_AlbedoTex_ST")->x, 2);
  EXPECT_TRUE(RendererOf(effect).Overrides(0).IsEmpty());
}

TEST_F(SlotTest, WithoutAShaderNothingIsPlaced) {
  Testing::LogCapture log;
  // A customizer with no settings and no particle system must survive being enabled and disabled.
  // It adds nothing to the errors expected below.
  Spawn(R"({"components": {"PropertyCustomizer": {}}})").SetActive(false);
  Engine::SceneObject& unknown = Spawn(R"({"components": {"ParticleSystem": {}, "ParticleSystemRenderer": {},
    "PropertyCustomizer": {"_effectType": {"$type": "NormalEffect",
      "_coreEffectSettings": {"_shaderName": "Lost", "_modifiers": [{"$type": "MaterialModifier"}]}}}}})");
  unknown.SetActive(false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Lost は"), HasSubstr("Lost は")));
  EXPECT_FALSE(RendererOf(unknown).MaterialAt(0));

  // Now the descriptors are known but their shaders are not. Both slots are enabled, yet one error
  // is logged and the trail's place stays empty.
  EffectMaterialGeneratorSystem::SetupShaders({});
  EXPECT_FALSE(RendererOf(SpawnInWorld({.trail = ""})).MaterialAt(1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to get shader object named Pavik/Sample/SpatialEffect")));
}

TEST_F(SlotTest, ARebuildKeepsValuesPairsModifiersInOrderAndTakesTheDescriptorsNames) {
  // The list has a null entry and a different modifier between the two switch masks, so pairing by
  // position alone would go wrong.
  auto effect =
      Engine::FromJson<NormalEffect>(R"({"_coreEffectSettings": {"_shaderName": "SpatialSample", "_modifiers": [
    {"$type": "SwitchMaskModifier", "_inUse": true, "_textureName": "_Old", "_maskThreshold": {"_usage": "_1X"}},
    {"$type": "MaskModifier", "_inUse": true},
    null,
    {"$type": "SwitchMaskModifier", "_inUse": true, "_maskThreshold": {"_usage": "_2W"}},
    {"$type": "BlendSettingModifier", "_queueOffset": 9}]}})");
  // Before the rebuild the label still uses the stored texture name.
  EXPECT_THAT(effect.GetValidCustomDataLabels()[ParticleCustomDataUsage::_1X], ElementsAre("_Old:MaskThreshold"));
  Testing::LogCapture log;
  effect.RebuildModifiers();
  EXPECT_EQ(log.TakeErrors().size(), 1u) << "the trail slot names no shader";

  EXPECT_EQ(effect.CoreSettings().Modifiers().size(), 9u);
  EXPECT_THAT(effect.CoreSettings().GetMaterialFlagSettings(), testing::EndsWith("QueueOffset9"));
  // Modifiers are paired by type in order of appearance, so the first switch mask keeps _1X and
  // the second keeps _2W. Their texture names come from the descriptor, which replaces "_Old". The
  // two scroll labels belong to a modifier that was not stored and so has its default usage.
  const CustomDataLabels expected{
      {ParticleCustomDataUsage::_1X, {"_MainTex:ScrollU", "_MainTex:ScrollV", "_SwitchMaskTex:MaskThreshold"}},
      {ParticleCustomDataUsage::_2W, {"_AdditionalSwitchMaskTex:MaskThreshold"}}};
  EXPECT_EQ(effect.GetValidCustomDataLabels(), expected);
}

TEST_F(SlotTest, StoredValuesSurviveAndNeverReachTheSharedModifier) {
  UIEffect effect(EffectMaterialGeneratorSystem::GetDefaultUICoreShaderDescriptor(),
                  EffectMaterialGeneratorSystem::GetDefaultUITrailShaderDescriptor());
  EXPECT_EQ(effect.CalcAdditionalChannels(), 8);
  Engine::OverwriteFromJson(
      R"({"_coreEffectSettings": {"_modifiers": {"ParticleStreamModifier": {"_custom2Count": 1}}}})", effect);
  // The effect's stored count changes its own channels from 8 to 5, but the common modifier must
  // still report 8, because other effects use it too.
  EXPECT_EQ(ParticleStreamUtility::CommonParticleStreamUIModifier()->AdditionalChannels(), 8);

  auto restored = Engine::FromJson<UIEffect>(Engine::ToJson(effect));
  EXPECT_EQ(restored.CalcAdditionalChannels(), 5);
  EXPECT_EQ(Engine::ToJson(restored), Engine::ToJson(effect));
  // The shader defines two switch masks, so addressing a third fails while the asset loads instead
  // of being ignored.
  EXPECT_THROW(SpawnInWorld({.core = R"("SwitchMaskModifier#3": {})"}), Engine::AssetError);
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
