/*
 * Checks how views, images and cameras fit a tall screen whose safe area is smaller and off
 * centre, and how points convert between world, UI and screen. The fixture sets that screen, and
 * each test places objects from JSON, runs a frame so that the adjusters can act, and then
 * compares positions in screen pixels or sizes. The safe area's uneven margins make a fit to the
 * wrong rectangle show up as a wrong corner.
 */
#include <fmt/format.h>

#include "app/ui/ks_canvas_util.h"
#include "app/ui/ks_point_convert.h"
#include "app/ui/ks_ui_def.h"
#include "app/ui/ui_test.h"
#include "engine/ui/canvas.h"

namespace Kesto::UI {
namespace {

testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
  if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                    expected.y);
}

class ScreenFit : public UiTest {
 protected:
  static inline const Rect WholeScreen{{0, 0}, {750, 1600}};
  static inline const Rect SafeArea{{10, 60}, {720, 1440}};

  // The base class has already built the canvas for another screen size, so layout is out of date
  // until the tests run a frame.
  ScreenFit() { host.SetScreen({WholeScreen.size, SafeArea}); }

  static void ExpectCovers(const Handle<SceneObject>& object, const Rect& area) {
    const Rect actual = KsPointConvert::LocalToScreenRect(*object->GetComponent<RectTransform>());
    EXPECT_TRUE(Near(actual.Min(), area.Min())) << object->Name();
    EXPECT_TRUE(Near(actual.Max(), area.Max())) << object->Name();
  }
};

TEST_F(ScreenFit, AViewFitsTheSafeAreaAndItsBackdropTheWholeScreen) {
  // The backdrop is a grandchild of the view and must cover the whole screen even where its
  // parents shrink. Naming a custom target moves the fit from the view to its content, and a null
  // entry among the cancelled targets is tolerated.
  const struct {
    const char* component;
    Rect view, content;
  } cases[] = {
      {R"("KsSafeAreaAdjuster": {"cancelSafeAreaTargets": ["Content/Backdrop", null]})", SafeArea, SafeArea},
      {R"("KsProtoWindow": {"enableSafeArea": true, "cancelSafeAreaTargets": ["Content/Backdrop"]})", SafeArea,
       SafeArea},
      {R"("KsProtoWindow": {"enableSafeArea": true, "customSafeAreaTarget": "Content",
                            "cancelSafeAreaTargets": ["Content/Backdrop"]})",
       WholeScreen, SafeArea},
      {R"("KsProtoWindow": {"cancelSafeAreaTargets": ["Content/Backdrop"]})", WholeScreen, WholeScreen},
  };
  for (const auto& [component, viewArea, contentArea] : cases) {
    SCOPED_TRACE(component);
    SceneObject& view = Place(fmt::format(R"({{{0}, "components": {{{1}}},
      "children": [{{"name": "Content", {0}, "children": [{{"name": "Backdrop", {0}}}]}}]}})",
                                          R"("rect": {"anchorMin": 0, "anchorMax": 1})", component));
    RunFrames();
    ExpectCovers(view, viewArea);
    ExpectCovers(view.Find("Content"), contentArea);
    ExpectCovers(view.Find("Content/Backdrop"), WholeScreen);
  }
}

TEST_F(ScreenFit, AnAdjusterFitsInsideTheScreenOrCoversItInItsOwnProportions) {
  // The object is 100 by 200 and the screen 750 by 1600, so the scales that fit each side are 7.5
  // and 8. Inscribed takes the smaller, giving 750 by 1500, and Circumscribed the larger, giving
  // 800 by 1600.
  for (const auto& [type, size] : {std::pair{"Inscribed", Vector2(750, 1500)}, {"Circumscribed", {800, 1600}}}) {
    SceneObject& object = Place(fmt::format(
        R"({{"rect": {{"size": [100, 200]}}, "components": {{"KsUIScreenAdjuster": {{"adjustType": "{}"}}}}}})", type));
    RunFrames();
    EXPECT_TRUE(Near(object.GetComponent<RectTransform>()->LocalRect().size, size)) << type;
  }
}

TEST_F(ScreenFit, TheCameraKeepsItsWorldRectangleCentredAndWhollyInView) {
  // The world rectangle is 9 by 16 units. In the safe area the width decides: 720 / 9 is 80 pixels
  // a unit, so the height is 1280 of 1440, and the spare 160 is split into 80 below and above,
  // which puts the bottom at 60 + 80 = 140.
  const struct {
    const char* type;
    Vector2 bottomLeft, topRight;
  } cases[] = {{"Screen", {0, 133.333f}, {750, 1466.667f}}, {"SafeArea", {10, 140}, {730, 1420}}};
  for (const auto& [type, bottomLeft, topRight] : cases) {
    SceneObject& camera = Place(fmt::format(R"({{"tag": "MainCamera", "position": [3, 3, -10], "components":
      {{"Camera": {{}}, "KsOrthographicCameraAdjuster": {{"adjustType": "{}"}}}}}})",
                                            type));
    camera.GetTransform().SetParent(nullptr, false);
    RunFrames();
    EXPECT_TRUE(Near(KsPointConvert::WorldToScreenPoint({-4.5f, -8, 0}), bottomLeft)) << type;
    EXPECT_TRUE(Near(KsPointConvert::WorldToScreenPoint({4.5f, 8, 0}), topRight)) << type;
    // The camera stands at z = -10, so a depth of 10 reaches the plane where z is 0.
    EXPECT_TRUE(Near(KsPointConvert::ScreenToWorldPoint({topRight, 10}), {4.5f, 8})) << type;
    EXPECT_EQ(camera.GetTransform().Position().z, -10);
    // The next case adds another camera with the same tag, and this one must not be found in its
    // place.
    camera.SetActive(false);
  }
}

TEST_F(ScreenFit, UiPointsGoThroughTheCameraWithTheUiTag) {
  const auto panel = Place(R"({"rect": {}, "position": [50, -20]})").GetComponent<RectTransform>();
  // The panel sits at (50, -20) from the canvas middle, which is (375, 800) on this screen, hence
  // (425, 780). The same numbers must hold with an overlay canvas and with one drawn through a
  // camera.
  const auto expectInPlace = [&] {
    RunFrames();
    EXPECT_TRUE(Near(KsPointConvert::UIToScreenPoint(panel->Position()), {425, 780}));
    EXPECT_TRUE(Near(KsPointConvert::ScreenToUIPoint(*panel, {430, 790}), {5, 10}));
  };
  EXPECT_FALSE(KsCameraUtil::FindUICamera());
  expectInPlace();

  SceneObject& camera = SceneObject::Create("Camera");
  camera.SetTag(KsUIDef::UICameraTag());
  const auto onCanvas = canvas->Owner().GetComponent<Canvas>();
  onCanvas->renderMode = RenderMode::ScreenSpaceCamera;
  onCanvas->worldCamera = camera.AddComponent<Camera>();
  EXPECT_EQ(KsCameraUtil::FindUICamera(), onCanvas->worldCamera);
  EXPECT_TRUE(KsCameraUtil::FindCameraAll("Other").empty());
  expectInPlace();
}

}  // namespace
}  // namespace Kesto::UI
