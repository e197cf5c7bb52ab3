/*
 * Renders effects to a small offscreen display and compares single pixels with colours worked out
 * by hand. Most tests run the same settings twice, as an effect in the world and as one in a
 * canvas, and expect the same picture, so a difference between the two shader paths shows up. The
 * textures are tiny images of flat areas, sampled well inside each area to keep filtering at the
 * edges out of the result. Custom particle data stands in for animated parameters.
 */
#include "effects/effect_test.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using Engine::SceneObject;
using Rgb = std::array<int, 3>;

// This is the camera's clear colour, 0x66 = 102, so a pixel that shows it was left untouched by
// the effect.
constexpr Rgb Background{102, 102, 102};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Black{0, 0, 0};

MATCHER_P(Shows, expected, "") {
  // Blending and 8-bit rounding shift channels slightly, so each may be off by up to 6.
  return std::ranges::equal(arg, expected, [](int left, int right) { return std::abs(left - right) <= 6; });
}

/// Draws off screen. A unit of the world is 100 of the canvas, so both kinds of effect are looked at alike.
class DrawingTest : public Testing::EffectTest {
 protected:
  DrawingTest() {
    Spawn(
        R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 6.67, "background": "#666666"}}})");
    // Red and green above blue and black; and dark grey beside light grey.
    WriteImage("Quarters",
               R"(<rect width="8" height="8" fill="#ff0000"/><rect x="8" width="8" height="8" fill="#00ff00"/>
      <rect y="8" width="8" height="8" fill="#0000ff"/><rect x="8" y="8" width="8" height="8" fill="#000000"/>)");
    WriteImage("Greys",
               R"(<rect width="8" height="16" fill="#404040"/><rect x="8" width="8" height="16" fill="#c0c0c0"/>)");
  }

  // Writes the drawing and the texture asset that refers to it. Effects name the asset, without an
  // extension.
  void WriteImage(const std::string& name, const char* shapes) const {
    WriteAsset(name + ".svg", fmt::format(R"(<svg width="16" height="16" viewBox="0 0 16 16">{}</svg>)", shapes));
    WriteAsset(name + ".json", fmt::format(R"({{"image": "{}"}})", name));
  }

  /// In world units from the middle of the screen.
  Rgb At(float x, float y) const {
    const Engine::Bitmap frame = display.ReadPixels();
    // The display is 150 by 267 pixels, and the camera shows 13.34 units of height, which makes 20
    // pixels a unit around a middle of (75, 133.5). Rows count from the bottom, so y grows upwards
    // as in the world.
    const auto [r, g, b, a] = frame.At(static_cast<int>(75 + 20 * x), static_cast<int>(133.5f + 20 * y));
    return {r, g, b};
  }

  /// The quarters of a particle of size 4, in reading order.
  std::array<Rgb, 4> Quarters() const { return {At(-1, 1), At(1, 1), At(-1, -1), At(1, -1)}; }

  /// Shows the effect in the world and then in the canvas, for a frame each.
  void InBothKinds(Testing::EffectParts parts, const std::function<void()>& check) {
    // The parts were passed by value, so these additions stay out of the caller's copy, which may
    // be used again.
    parts.particles += parts.particles.empty() ? R"("size": 4)" : R"(, "size": 4)";
    for (const bool isInCanvas : {false, true}) {
      SCOPED_TRACE((isInCanvas ? "in the canvas: " : "in the world: ") + parts.core);
      // A scale of 100 turns the 4 unit particle into 400 canvas units, the same area of the
      // screen as in the world. The change stays in the parts, which is why the world has to come
      // first.
      if (isInCanvas) parts.core += (parts.core.empty() ? "" : ", ") + std::string(R"("UIModifier": {"_scale": 100})");
      SceneObject& effect = isInCanvas ? SpawnInCanvas(canvas, parts) : SpawnInWorld(parts);
      RunFrames();
      check();
      // The effect must be gone before the next one is drawn, or both would blend into the same
      // pixels.
      effect.SetActive(false);
    }
  }

  void ExpectQuarters(const Testing::EffectParts& parts, std::array<Rgb, 4> expected) {
    InBothKinds(parts, [&] {
      EXPECT_THAT(Quarters(),
                  testing::ElementsAre(Shows(expected[0]), Shows(expected[1]), Shows(expected[2]), Shows(expected[3])));
    });
  }

  // One fifth of the 750 by 1334 canvas in each direction, so few pixels are drawn.
  Engine::OffscreenDisplay& display = host.AddDisplay({150, 267});
  SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}}})");
};

TEST_F(DrawingTest, BlendsAndCulls) {
  // The particle is (204, 0, 0) at about half opacity over 102. Plain blending gives red 0.5 * 204
  // + 0.5 * 102 = 153, and Add gives 102 + 0.5 * 204 = 204. Multiplicative mixes the colour with
  // white first: 102 * (0.5 + 0.5 * 0.8) is about 92. Opaque ignores alpha, and culling the front
  // leaves nothing, since particles face the camera.
  for (const auto& [settings, expected] : {
           std::pair{"", Rgb{153, 51, 51}},
           {R"("_blendControlType": "Add")", {204, 102, 102}},
           {R"("_blendControlType": "Add", "_blendOpColor": "RevSub")", {0, 102, 102}},
           {R"("_blendControlType": "Multiplicative")", {92, 51, 51}},
           {R"("_blendOpColor": "Max")", {204, 102, 102}},
           {R"("_opacityType": "Opaque")", {204, 0, 0}},
           {R"("_cullMode": "Front")", Background},
       }) {
    InBothKinds(
        {.core = fmt::format(R"("BlendSettingModifier": {{{}}})", settings), .particles = R"("colors": ["#cc000080"])"},
        [&] { EXPECT_THAT(At(0, 0), Shows(expected)); });
  }
}

TEST_F(DrawingTest, ACameraOffsetBringsParticlesInFrontOfWhatWroteDepth) {
  // The camera looks from z = -10, so the red particles at z = 1 lie behind this white one, which
  // writes depth at 0. An offset of 2 brings the second red particle to about z = -1, in front of
  // it.
  SpawnInWorld({.core = R"("BlendSettingModifier": {"_opacityType": "Opaque"})", .particles = R"("size": 4)"});
  const char* red = R"("colors": ["#ff0000"])";
  SpawnInWorld({.particles = red, .object = R"("position": [-1, 0, 1])"});
  SpawnInWorld({.core = R"("GeneralSettingsModifier": {"_emitterCameraOffset": 2})",
                .particles = red,
                .object = R"("position": [1, 0, 1])"});
  RunFrames();
  EXPECT_THAT(At(-1, 0), Shows(White));
  EXPECT_THAT(At(1, 0), Shows(Red));
}

TEST_F(DrawingTest, TurnsTilesScrollsAndWrapsTheAlbedo) {
  const char* halfAlong = R"("custom1": {"components": [[[0, 0.5]]]})";
  // Expected colours are in reading order. A turn by 90 degrees is clockwise, and tiling by 0.4
  // keeps u at 0.1 and 0.3, both in the left half. Custom data of 0.5 shifts both axes: Repeat
  // wraps round to the opposite quarter, whereas Clamp holds everything in the top right.
  // MirrorOnce reflects u over -1 to 0, but v, at -3 to -2, is past its single reflection and
  // sticks to the top row.
  for (const auto& [settings, particles, expected] : {
           std::tuple{R"("_textureRotation": 0)", "", std::array{Red, Green, Blue, Black}},
           {R"("_textureRotation": 90)", "", {Blue, Red, Black, Green}},
           {R"("_textureTiling": [0.4, 1])", "", {Red, Red, Blue, Blue}},
           {R"("_textureWrapMode": "Repeat")", halfAlong, {Black, Blue, Green, Red}},
           {R"("_textureWrapMode": "Clamp")", halfAlong, {Green, Green, Green, Green}},
           {R"("_textureWrapMode": "Mirror", "_textureOffset": [1, 0])", "", {Green, Red, Black, Blue}},
           {R"("_textureWrapMode": "MirrorOnce", "_textureOffset": [-1, -3])", "", {Green, Red, Green, Red}},
       }) {
    ExpectQuarters(
        {.core = fmt::format(R"("AlbedoModifier": {{"_albedoComponent": {{"_texture": "Quarters", {}}}}})", settings),
         .particles = particles},
        expected);
  }
}

TEST_F(DrawingTest, ASoftImageMakesASmallerTextureThatShowsTheSame) {
  WriteAsset("Soft.svg", R"(<svg width="16" height="16" viewBox="0 0 16 16" data-resolution="0.5">
    <rect width="8" height="8" fill="#ff0000"/><rect x="8" width="8" height="8" fill="#00ff00"/>
    <rect y="8" width="8" height="8" fill="#0000ff"/><rect x="8" y="8" width="8" height="8" fill="#000000"/></svg>)");
  WriteAsset("Soft.json", R"({"image": "Soft"})");
  ExpectQuarters({.core = R"("AlbedoModifier": {"_albedoComponent": {"_texture": "Soft"}})"},
                 {Red, Green, Blue, Black});
  // Half the resolution of a 16 unit view box gives 8 pixels, though the image still fills the
  // same particle.
  EXPECT_EQ(Engine::Assets::Load<Engine::Texture>("Soft")->Size(), Engine::PixelSize(8));
}

TEST_F(DrawingTest, GradesByBrightnessAlongTheRowThatCustomDataPicks) {
  // The greys are about 0.25 and 0.75, outside the keys at 0.4 and 0.6, so each half shows a pure
  // end colour and no mixture. The second row ends in a transparent key, which lets the background
  // through.
  const std::string core = R"("AlbedoModifier": {"_albedoComponent": {"_texture": "Greys"}},
    "GradationMapModifier": {"_inUse": true, "_gradationMapComponent": {"_gradationList": [
      {"keys": [{"time": 0.4, "color": "#ff0000"}, {"time": 0.6, "color": "#00ff00"}]},
      {"keys": [{"time": 0.4, "color": "#0000ff"}, {"time": 0.6, "color": "#00000000"}]}]}})";
  ExpectQuarters({.core = core}, {Red, Green, Red, Green});
  // The second component of custom1 is a constant 1, which picks the second row. The first
  // component has no keys.
  ExpectQuarters({.core = core, .particles = R"("custom1": {"components": [[], [[0, 1]]]})"},
                 {Blue, Background, Blue, Background});
}

TEST_F(DrawingTest, EitherMaskDissolvesAsItsCustomDataRises) {
  // Each modifier reads a component of custom2 of its own, the second for the first mask and the
  // fourth for the other. The empty lists put the rising curve in the right place.
  for (const auto [modifier, before] :
       {std::pair{"SwitchMaskModifier", "[]"}, {"SwitchMaskModifier#2", "[], [], []"}}) {
    const Testing::EffectParts parts{
        .core = fmt::format(
            R"("{}": {{"_inUse": true, "_maskType": "Dissolve", "_maskComponent": {{"_texture": "Greys"}}}})",
            modifier),
        .particles = fmt::format(R"("lifetime": 0.2, "custom2": {{"components": [{}, [[0, 0], [1, 1]]]}})", before)};
    InBothKinds(parts, [&] {
      // The value climbs from 0 to 1 over the particle's life. It passes the dark half at about
      // 0.25 and the light half at about 0.75, so the left side vanishes before the right.
      for (const auto& [left, right] : {std::pair{White, White}, {Background, White}, {Background, Background}}) {
        EXPECT_THAT(At(-1, 0), Shows(left));
        EXPECT_THAT(At(1, 0), Shows(right));
        RunFrames(5);
      }
    });
  }
}

TEST_F(DrawingTest, TheOtherKindsOfMaskFade) {
  // White over 102 at three quarters opacity is 102 + 0.75 * 153, about 217, and at half opacity
  // about 179. The sample lies in the light half of the mask.
  for (const auto [type, grey] : {std::pair{"Simple", 217}, {"Alpha", 179}}) {
    InBothKinds({.core = fmt::format(R"("SwitchMaskModifier": {{"_inUse": true, "_maskType": "{}",
                   "_maskThreshold": {{"_offset": 0.25}}, "_maskComponent": {{"_texture": "Greys"}}}})",
                                     type)},
                [&] { EXPECT_THAT(At(1, 0), Shows(Rgb{grey, grey, grey})); });
  }
}

TEST_F(DrawingTest, AFlowMovesTheAlbedoAndOnRequestTheMasks) {
  // The dark half of the flow pushes down and left, and its light half up and right.
  const auto flowing = [](const char* flow, const char* other) {
    return Testing::EffectParts{
        .core = fmt::format(R"("FlowModifier": {{"_inUse": true, {}"_flowComponent": {{"_texture": "Greys"}}}}, {})",
                            flow, other),
        .particles = R"("custom1": {"components": [[], [], [], [[0, -2]]]})"};
  };
  const char* mask =
      R"("SwitchMaskModifier": {"_inUse": true, "_maskType": "Simple", "_maskComponent": {"_texture": "Quarters"}})";
  // The flow moves the samples of the left half into the green corner and those of the right half
  // into the blue one, so rows no longer differ.
  ExpectQuarters(flowing("", R"("AlbedoModifier": {"_albedoComponent": {"_texture": "Quarters"}})"),
                 {Green, Blue, Green, Blue});
  // The mask follows the red channel, so just the red quarter lets the particle show. Once the
  // flow also moves the mask, the samples land on green and blue, which have no red, and nothing
  // is left.
  ExpectQuarters(flowing("", mask), {White, Background, Background, Background});
  ExpectQuarters(flowing(R"("_flowChangeMasks": true, )", mask), {Background, Background, Background, Background});
}

TEST_F(DrawingTest, TrailsHaveAMaterialOfTheirOwn) {
  InBothKinds({.trail = R"("BlendSettingModifier": {"_opacityType": "Opaque"}, "GradationMapModifier": {"_inUse": true,
                 "_gradationMapComponent": {"_gradationList": [{"keys": [{"color": "#00ff00"}]}]}})",
               .particles = R"("speed": 20, "shape": {"spread": 0}, "trails": {"seconds": 0.5})"},
              [&] {
                // The particle has to travel far enough upwards to uncover its trail. At 1.6 the
                // sample is below the particle's lower edge, so the colour there comes from the
                // trail's own gradation.
                RunFrames(12);
                EXPECT_THAT(At(0, 4), Shows(White));
                EXPECT_THAT(At(0, 1.6f), Shows(Green));
              });
}

TEST_F(DrawingTest, AMaskConfinesParticlesUntilTheyLeaveItAndAGroupFadesThem) {
  // The mask covers canvas x from -200 to 0, in world units -2 to 0. The effect's offset of 100
  // cancels the mask's -100, so the particle is centred and reaches past the mask on the right.
  // The mask's own image is hidden and cannot be mistaken for the particle.
  SceneObject& mask = Spawn(R"({"rect": {"size": [200, 600]}, "position": [-100, 0],
    "components": {"Image": {}, "Mask": {"showsGraphic": false}}})",
                            canvas.GetTransform());
  const SceneObject& effect = SpawnInCanvas(mask, {.particles = R"("size": 400)", .object = R"("position": [100, 0])"});
  RunFrames();
  EXPECT_THAT(At(-1, 0), Shows(White));
  EXPECT_THAT(At(1, 0), Shows(Background));

  // Under its new parent the effect must drop the stencil test it had inside the mask, or this
  // side would stay empty.
  effect.GetTransform().SetParent(canvas.GetTransform());
  canvas.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
  RunFrames();
  // The group's alpha of 0.5 gives 102 + 0.5 * 153, about 179.
  EXPECT_THAT(At(1, 0), Shows(Rgb{179, 179, 179}));
}

}  // namespace
}  // namespace Pavik::EffectMaterialGenerator
