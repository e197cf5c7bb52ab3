/*
 * Checks single modifiers by feeding them JSON and reading back what they put into a material. The
 * fixture supplies a payload with a bare particle system, renderer and material, with no
 * customizer or slot around them. Each validation clears the material's properties, reads the
 * modifier's fields and then lets it write, so the values found afterwards come from that call
 * alone. Blend settings are also checked for the key text they contribute, and gradation maps for
 * the texture they bake and own.
 */
#include "effects/effect_test.h"
#include "effects/modifiers/albedo_modifier.h"
#include "effects/modifiers/blend_setting_modifier.h"
#include "effects/modifiers/gradation_modifiers.h"
#include "effects/modifiers/texture_modifiers.h"
#include "effects/modifiers/texture_sheet_animation_modifier.h"
#include "effects/slots/payload.h"
#include "engine/core/json_records.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using Engine::Vector4;
using enum ParticleCustomDataUsage;

/// Runs single modifiers on a slot that writes everything into its material.
class ModifierTest : public Testing::EffectTest {
 protected:
  // The payload's initializer leaves the material out, so it is set here before any test validates
  // a modifier.
  ModifierTest() { payload.Material = Engine::Assets::Create<Engine::Material>(); }

  // Takes temporaries as well as named modifiers. A test that needs the same modifier again, as
  // the baked texture does, must pass a named one. Only the material's properties are cleared
  // beforehand.
  template <class T>
  void Validate(T&& modifier, const std::string& json) {
    payload.Material->Properties().Clear();
    Engine::ReadFields(Engine::TypeOf<T>(), &modifier,
                       Engine::JsonReader(Engine::Json::Parse(json), {.isStrict = true}));
    modifier.OnValidate(payload);
  }

  // An empty result means that no value of this type was written, which is different from a
  // written 0. Tests rely on this to tell a switched-off option from an untouched one.
  template <class T = float>
  std::optional<T> Written(const char* name) const {
    const T* value = payload.Material->Properties().Find<T>(name);
    return value ? std::optional(*value) : std::nullopt;
  }

  // Must stay ahead of the payload, whose initializer adds components to this object. Members are
  // initialized in the order of their declaration.
  Engine::SceneObject& object = Engine::SceneObject::Create("Effect");
  Payload payload{
      "", object.AddComponent<Engine::ParticleSystem>(), object.AddComponent<Engine::MeshRenderer>(), "", 0, false};
};

TEST_F(ModifierTest, BlendSettingsGiveTheRenderStateAndTheKey) {
  // The order matches the state array of each case below, index by index.
  const std::array names{"_BlendOpColor",  "_BlendOpAlpha",  "_ZWrite",        "_Opacity",      "_Cull",
                         "_BlendSrcColor", "_BlendDstColor", "_BlendSrcAlpha", "_BlendDstAlpha"};
  // The key joins opacity, culling, blend type, colour operation, alpha operation, depth writing
  // and queue offset. Transparent queues start from 3000, so an offset of 7 gives 3007, and the
  // opaque case with -10 gives 2490. That opaque case also shows that its blend operation is not
  // interpreted: 9 appears in the key as a number, yet the written operation is 0 and nothing
  // throws.
  const struct {
    const char* json;
    const char* key;
    int queue;
    std::array<float, 9> state;
  } cases[] = {
      {"{}", "TransparentBackAlphaAddAddZWriteOffQueueOffset0", 3000, {0, 0, 0, 1, 2, 5, 10, 0, 1}},
      {R"({"_blendControlType": "Add", "_blendOpColor": "Sub", "_blendOpAlpha": "RevSub", "_cullMode": "Off"})",
       "TransparentOffAddSubRevSubZWriteOffQueueOffset0",
       3000,
       {1, 2, 0, 1, 0, 5, 1, 0, 1}},
      {R"({"_blendControlType": "Multiplicative", "_blendOpColor": "Min", "_blendOpAlpha": "Max", "_queueOffset": 7})",
       "TransparentBackMultiplicativeMinMaxZWriteOffQueueOffset7",
       3007,
       {3, 4, 0, 1, 2, 2, 0, 0, 1}},
      {R"({"_opacityType": "Opaque", "_blendOpColor": 9, "_cullMode": "Front", "_queueOffset": -10})",
       "OpaqueFrontAlpha9AddZWriteONQueueOffset-10",
       2490,
       {0, 0, 1, 0, 1, 1, 0, 0, 1}},
  };
  for (const auto& [json, expectedKey, queue, state] : cases) {
    BlendSettingModifier blend;
    Validate(blend, json);
    std::string key;
    blend.AddMaterialKeyword(key, "");
    EXPECT_EQ(key, expectedKey);
    EXPECT_EQ(payload.Material->RenderQueue(), queue);
    // Comparing with the optional also fails when a property was never written, not just when its
    // value differs.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Written(names[i]), state[i]) << names[i] << " of " << json;
  }
  EXPECT_TRUE(payload.Material->Keywords().empty());
}

TEST_F(ModifierTest, ASettingOutsideItsEnumerationIsRefused) {
  // Enumerations can arrive as plain numbers, so a value without a name can get as far as the
  // modifier. These cases keep the default transparent type unless they set the opacity itself, so
  // the blend values do matter here.
  for (const auto [json, message] : {std::pair{R"({"_opacityType": 2})", ""},
                                     {R"({"_blendControlType": 3})", ""},
                                     {R"({"_blendOpAlpha": 5})", "未定義のBlendOption 5 が利用されました"}}) {
    EXPECT_THAT([&] { Validate(BlendSettingModifier(), json); },
                testing::ThrowsMessage<Engine::OutOfRangeError>(message));
  }
  EXPECT_THROW(Validate(AlbedoModifier("T"), R"({"_albedoComponent": {"_texture": {}, "_textureWrapMode": 6}})"),
               Engine::OutOfRangeError);
}

TEST_F(ModifierTest, ATextureWritesOnlyTheOptionsThatItsShaderHas) {
  const std::string json =
      R"({"_albedoComponent": {"_texture": {}, "_textureTiling": [2, 3], "_textureOffset": [0.5, 0],
    "_textureRotation": 90, "_textureWrapMode": "PerAxis", "_textureWrapModeU": "Mirror", "_textureWrapModeV": "Clamp"}})";
  // All options are on. The custom data value has the component in its tens digit, counted from X
  // as 0, and the stream in its units digit, so _2Z is written as 22.
  Validate(AlbedoModifier("_MainTex", {true, true, true, _1X, _2Z}), json);
  EXPECT_EQ(Written("_Use_MainTex"), 1);
  EXPECT_EQ(Written<Vector4>("_MainTex_ST"), Vector4(2, 3, 0.5f, 0));
  EXPECT_EQ(Written<Vector4>("_MainTexSamplerState"), Vector4(3, 2, 0, 0));
  // The vector holds cos, -sin, sin and cos of the angle, which is (0, -1, 1, 0) for 90 degrees.
  // The cosine is not exactly zero in floating point, hence the tolerance.
  EXPECT_LT(glm::distance(Written<Vector4>("_MainTexRotationVector").value(), Vector4(0, -1, 1, 0)), 1e-6f);
  EXPECT_EQ(Written("_MainTexScrollVCustomData"), 22);

  // The same JSON without the options writes neutral values: tiling 1 with no offset, and the
  // identity rotation.
  Validate(AlbedoModifier("_MainTex"), json);
  EXPECT_EQ(Written<Vector4>("_MainTex_ST"), Vector4(1, 1, 0, 0));
  EXPECT_EQ(Written<Vector4>("_MainTexRotationVector"), Vector4(1, 0, 0, 1));

  // Without a texture the use flag is written as 0, but the tiling is not written at all.
  Validate(AlbedoModifier("_MainTex"), "{}");
  EXPECT_EQ(Written("_Use_MainTex"), 0);
  EXPECT_EQ(Written<Vector4>("_MainTex_ST"), std::nullopt);
}

TEST_F(ModifierTest, EachKindWritesItsValuesUnderItsOwnNames) {
  // The texture name "T" does not appear in the flow and mask property names below, whereas the
  // switch and editable masks use it as their prefix.
  Validate(FlowModifier("T", {}, _1W), R"({"_flowChangeMasks": true})");
  EXPECT_EQ(Written("_FlowPowerCustomData"), 31);
  EXPECT_EQ(Written("_FlowChangeMasks"), 1);
  Validate(MaskModifier("T"), R"({"_maskThreshold": {"_scale": 4}})");
  EXPECT_EQ(Written("_MaskThresholdScale"), 4);
  Validate(SwitchMaskModifier("T", {}, _2Y), R"({"_maskType": "Simple"})");
  EXPECT_EQ(Written("TThresholdCustomData"), 12);
  EXPECT_EQ(Written("TMaskType"), 2);
  Validate(EditableMaskModifier("T"), "{}");
  EXPECT_EQ(Written("TThresholdOffset"), 0);
  EXPECT_EQ(Written("TSharpnessOffset"), 1);
  // Being in use is not enough to turn the rim gradation's own flag on, though its types are still
  // written.
  Validate(RimGradationModifier("M"), R"({"_inUse": true})");
  EXPECT_EQ(Written("_UseM"), 0);
  EXPECT_EQ(Written<Vector4>("MTypesVector"), Vector4(1, 2, 0, 0));
  Validate(TextureSheetAnimationModifier("T", "", _1Z), R"({"_inUse": true, "_textureSheetAnimationComponent": {
    "_tiles": {"columns": 4, "rows": 4}, "_range": {"first": 2, "last": 9}}})");
  // The range includes both ends, so frames 2 to 9 are written as first frame 2 and a count of 9 -
  // 2 + 1 = 8.
  EXPECT_EQ(Written<Vector4>("TTileSize"), Vector4(4, 4, 2, 8));
  EXPECT_EQ(Written("TChannelUsage"), 4);
  EXPECT_EQ(Written("TFrameOverTimeCustomData"), 21);
}

TEST_F(ModifierTest, AGradationMapHasARowForEachGradientAndStopsShortOfTheirEnd) {
  const auto map = Engine::FromJson<GradationMapComponent>(R"({"_resolution": "Size32",
    "_gradationList": [{}, {}, {"keys": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ff0000"}]}]})");
  const Engine::Bitmap bitmap = map.SampleGradients();
  EXPECT_EQ(bitmap.size, Engine::PixelSize(32, 3));
  // Column x is sampled at x / width, so the last of 32 columns lies at 31/32. The black to red
  // gradient therefore never quite reaches full red.
  EXPECT_EQ(bitmap.At(31, 2), Engine::Pixel::From({31.0f / 32, 0, 0, 1}));
}

TEST_F(ModifierTest, ABakedTextureLastsUntilItsSizeChangesOrTheSlotIsDisabled) {
  GradationMapModifier modifier("M");
  // Runs frames after validating, so a texture that the modifier has given up is gone before the
  // handles are checked. It throws if no texture was written.
  const auto bake = [&](const char* gradients) {
    Validate(modifier,
             fmt::format(R"({{"_inUse": true, "_gradationMapComponent": {{"_gradationList": {}}}}})", gradients));
    RunFrames();
    return Written<Engine::Handle<Engine::Texture>>("M").value();
  };
  const auto two = bake("[{}, {}]");
  // The size is still 16 by 2, so the existing texture is kept. A third gradient adds a row, which
  // forces a new texture and destroys the old one.
  EXPECT_EQ(bake("[{}, {}]"), two);
  const auto three = bake("[{}, {}, {}]");
  EXPECT_FALSE(two);
  EXPECT_EQ(three->Size(), Engine::PixelSize(16, 3));
  // The modifier owns the baked texture, so disabling must destroy it even though the material was
  // still given its handle.
  modifier.OnDisable(payload);
  RunFrames();
  EXPECT_FALSE(three);
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
