/*
 * Checks how the plug-in found among the registered types becomes lists of shaders, default
 * descriptors and modifiers. Most tests restart the engine with other type tables, because the
 * order of those tables decides which plug-in is used. The rest work on the running registry,
 * replacing its shader table or following keywords into a spawned effect's material.
 */
#include "effects/effect_test.h"
#include "effects/plugin/sample_shader_descriptors.h"
#include "effects/registry/effect_material_generator_system.h"
#include "support/log_capture.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

namespace Generator = EffectMaterialGeneratorSystem;
using testing::ElementsAre;
using testing::ThrowsMessage;

// Each set of descriptors makes a separate plug-in type with its own table, so a test can offer
// exactly the shaders it needs.
template <class... Descriptors>
struct PluginOf : IEffectPlugin {
  static const Engine::TypeTable* Table() {
    // Static, because the engine is given a pointer to the table, which must outlive this call.
    static const auto table = Engine::TypeTable::Of<IEffectPlugin, PluginOf>("test");
    return &table;
  }

  ShaderDescriptorList ShaderDescriptors() const override { return {std::make_shared<Descriptors>()...}; }
  bool UseShaderKeywords() const override { return true; }
};

using Spatial = Sample::SpatialSampleEffectShaderDescriptor;
using RegistryTest = Testing::EffectTest;

TEST_F(RegistryTest, FindsTheGamesPluginAndSortsItsShadersByKind) {
  EXPECT_THAT(Generator::AvailableCoreShaderLabels(), ElementsAre("SpatialSample"));
  EXPECT_EQ(Generator::GetDefaultTrailShaderDescriptor()->ShaderName(), "SpatialTrailSample");
  EXPECT_EQ(Generator::GetDefaultUICoreShaderDescriptor()->ShaderName(), "UISample");
  EXPECT_EQ(Generator::GetDefaultUITrailShaderDescriptor()->ShaderName(), "UITrailSampleEffect");
  // A descriptor's short name must lead to the shader asset that carries its full name.
  for (const auto& descriptor : Generator::ShaderDescriptors()) {
    EXPECT_EQ(ShaderManager::GetShader(descriptor->ShaderName(), "")->Name(), descriptor->ShaderAssetFullName());
  }

  const auto first = Generator::GetModifiers("SpatialSample").value();
  const auto second = Generator::GetModifiers("SpatialSample").value();
  // The first modifier is made anew for each request, but the last is one shared object. Code that
  // stores values in such a list must not write them into that shared one.
  EXPECT_NE(first.front(), second.front());
  EXPECT_EQ(first.back(), second.back());
}

TEST_F(RegistryTest, TakesOnlyTheFirstPlugin) {
  // The test plug-in's table comes before the game's, so only its single world shader is known,
  // although both plug-ins are registered.
  Restart(WithEffects({PluginOf<Spatial>::Table()}));
  Testing::LogCapture log;
  EXPECT_TRUE(Generator::UseShaderKeywords());
  // Missing defaults behave differently: a trail lookup returns null, while a core lookup throws.
  // Neither logs anything, as the single error below shows.
  EXPECT_EQ(Generator::GetDefaultTrailShaderDescriptor(), nullptr);
  EXPECT_THROW(Generator::GetDefaultUICoreShaderDescriptor(), Engine::OutOfRangeError);
  EXPECT_FALSE(Generator::GetModifiers("UISample"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("UISample は利用可能なシェーダ一覧に存在しません"));
}

TEST_F(RegistryTest, KnowsNoNameWithoutAPluginAndRefusesOneThatComesTwice) {
  Restart();
  Testing::LogCapture log;
  Generator::LoadShaders();
  EXPECT_FALSE(Generator::UseShaderKeywords());
  EXPECT_EQ(Generator::GetValidDescriptor("X"), nullptr);
  // Three calls run without a plug-in, yet its absence is reported once. The other error belongs
  // to the unknown name.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("IEffectPluginの実装が見つかりません", testing::StartsWith("X ")));

  // Without an onLoad step nothing loads shaders during the restart, so the exception comes from
  // the explicit call below. The same descriptor listed twice gives the same name twice.
  Restart({.types = {PluginOf<Spatial, Spatial>::Table()}});
  EXPECT_THROW(Generator::Initialize(), Engine::ArgumentError);
}

TEST_F(RegistryTest, ReplacesTheShaderTableAndDropsWhatCannotDraw) {
  WriteAsset("Shaders/Hidden/InternalErrorShader.glsl", "");
  // Covers three ways to have no shader: SpatialSample is missing from the new table, UISample has
  // the engine's error shader and Absent is null. The message names the full name passed by the
  // caller, not the lookup name.
  Generator::SetupShaders({{"UISample", Engine::Shader::Find("Hidden/InternalErrorShader")}, {"Absent", nullptr}});
  for (const char* name : {"SpatialSample", "UISample", "Absent"}) {
    EXPECT_THAT([&] { ShaderManager::GetShader(name, "Full/Name"); },
                ThrowsMessage<Engine::InvalidOperationError>("Failed to get shader object named Full/Name"));
  }
  Generator::LoadShaders();
  EXPECT_TRUE(ShaderManager::GetShader("UISample", ""));
}

TEST_F(RegistryTest, KeywordsEnterMaterialsAndTheirKeysWhenThePluginAsks) {
  Restart(WithEffects({PluginOf<Spatial, Sample::SpatialTrailSampleEffectShaderDescriptor>::Table()}));
  // A keyword needs both the in-use flag and something to show. Flow has no texture and the first
  // switch mask is not in use, so neither adds one. The suffix "#2" addresses the second modifier
  // of that type.
  const auto material = RendererOf(SpawnInWorld({.core = R"(
    "GradationMapModifier": {"_inUse": true, "_gradationMapComponent": {"_gradationList": [{}]}},
    "FlowModifier": {"_inUse": true},
    "SwitchMaskModifier": {"_maskComponent": {"_texture": {}}},
    "SwitchMaskModifier#2": {"_inUse": true, "_maskComponent": {"_texture": {}}})"}))
                            .MaterialAt(0);
  // The name lists keywords in modifier order, while the material returns them sorted. The opacity
  // keyword is not repeated at the end of the name.
  EXPECT_THAT(material->Name(), testing::EndsWith("QueueOffset0_ALBEDOGRADATIONTEX_ON_ADDITIONALSWITCHMASKTEX_ON"));
  EXPECT_THAT(material->Keywords(),
              ElementsAre("_ADDITIONALSWITCHMASKTEX_ON", "_ALBEDOGRADATIONTEX_ON", "_OPACITY_TRANSPARENT"));
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
