/*
 * Checks where UI objects lie and which of them the pointer reaches, starting from one overlay
 * canvas that each test gets afresh. Tests spawn tiles under it, hand screen and pointer events to
 * the host and run frames so that layout and event delivery catch up. Results are read from
 * transforms, from a raycast by name or from a handler's log.
 */
#include "engine/ui/canvas.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Spawn;

// Keeps the callbacks in call order, so a test compares the whole sequence and notices an extra
// one as well as a missing one.
struct PointerLog : Component, IPointerHandler {
  std::vector<std::string> entries;

  static void Describe(TypeBuilder<PointerLog>& type) { type.Base<Component>(); }

  void OnPointerPressed(Vector2 at) override { entries.push_back(fmt::format("press {} {}", at.x, at.y)); }
  void OnPointerDragged(Vector2 at) override { entries.push_back(fmt::format("drag {} {}", at.x, at.y)); }
  void OnPointerReleased(Vector2 at) override { entries.push_back(fmt::format("release {} {}", at.x, at.y)); }
  void OnPointerLeft() override { entries.emplace_back("left"); }
};

class CanvasTest : public Testing::EngineTest {
 protected:
  /// A raycast target of 100 by 100, whose middle is measured from the bottom left of its parent.
  static SceneObject& Tile(std::string_view name, Vector2 middle, const SceneObject& parent) {
    // Doubled braces are fmt's escape for the JSON's own; the single pairs take the name and the
    // position. The name goes in unescaped, so it must hold no quote or backslash.
    return Spawn(fmt::format(R"({{"name": "{}", "rect": {{"anchor": 0, "size": 100}}, "position": [{}, {}],
                                  "components": {{"Image": {{"raycastTarget": true}}}}}})",
                             name, middle.x, middle.y),
                 parent.GetTransform());
  }

  static std::string NameAt(Vector2 point) {
    const auto object = Pointer::Raycast(point);
    return object ? object->Name() : "";
  }

  SceneObject& canvas =
      Spawn(R"({"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}})");
};

TEST_F(CanvasTest, WorldPositionsUnderAnOverlayAreScreenPositionsAtAnyScale) {
  const SceneObject& tile = Tile("Tile", {100, 200}, canvas);
  EXPECT_EQ(tile.GetTransform().Position(), Vector3(100, 200, 0));
  host.SetScreen({{1500, 3000}});
  RunFrames();
  // The canvas is now 750 by 1500 units on a screen of 1500 by 3000, a scale of 2. The tile's 100
  // units cover 200 pixels, up to (300, 500), so (295, 495) is still a hit.
  EXPECT_EQ(tile.GetTransform().Position(), Vector3(200, 400, 0));
  EXPECT_EQ(canvas.GetComponent<RectTransform>()->LocalRect().size, Vector2(750, 1500));
  EXPECT_EQ(NameAt({295, 495}), "Tile");
}

TEST_F(CanvasTest, TheDragAndTheReleaseGoToWhatWasPressed) {
  SceneObject& pressed = Tile("Pressed", {100, 100}, canvas);
  // Icon covers Pressed exactly, from 50 to 150 both ways, but has no handler, so the press must
  // climb to its parent.
  Tile("Icon", {50, 50}, pressed);
  const auto& log = pressed.AddComponent<PointerLog>();
  const auto& other = Tile("Other", {300, 100}, canvas).AddComponent<PointerLog>();
  host.Move({90, 90});
  host.Press({100, 100});
  // Other spans 250 to 350 and lies under the pointer here, yet hears nothing because the press
  // began elsewhere.
  host.Move({300, 100});
  host.Release({-40, 2000});
  host.Move({100, 100});
  RunFrames();
  EXPECT_THAT(log.entries, ElementsAre("press 100 100", "left", "drag 300 100", "drag -40 2000", "release -40 2000"));
  EXPECT_THAT(other.entries, testing::IsEmpty());
}

TEST_F(CanvasTest, APressedObjectIsLeftWhenSomethingComesToCoverIt) {
  const auto& log = Tile("Pressed", {100, 100}, canvas).AddComponent<PointerLog>();
  host.Press({100, 100});
  RunFrames();
  // Takes the point (100, 100) away without any pointer movement; the extra frames show that the
  // leave is reported just once.
  Tile("Cover", {120, 120}, canvas);
  RunFrames(3);
  EXPECT_THAT(log.entries, ElementsAre("press 100 100", "left"));
}

TEST_F(CanvasTest, AButtonClicksOnlyForAPressThatStayedOnItWhileInteractable) {
  auto& button = Tile("Button", {100, 100}, canvas).AddComponent<Button>();
  int clicks = 0;
  const auto subscription = button.OnClick().Subscribe([&] { ++clicks; });
  const auto clicksWith = [&](const std::function<void()>& meanwhile) {
    host.Press({100, 100});
    RunFrames();
    meanwhile();
    host.Release({100, 100});
    RunFrames();
    return std::exchange(clicks, 0);
  };
  // (140, 60) is within the button's 50 to 150, so the press survives. At x = 160 it is lost, and
  // releasing back at the middle does not restore it.
  EXPECT_EQ(clicksWith([&] { host.Move({140, 60}); }), 1);
  EXPECT_EQ(clicksWith([&] { host.Move({160, 100}); }), 0);
  EXPECT_EQ(clicksWith([&] { button.SetInteractable(false); }), 0);
  // Relies on the case before, which left the button disabled: the press falls on a disabled
  // button, and enabling it before the release comes too late.
  EXPECT_EQ(clicksWith([&] { button.SetInteractable(true); }), 0);
  EXPECT_EQ(clicksWith([&] {
              Destroy(button.Owner());
              RunFrames();
            }),
            0);
}

TEST_F(CanvasTest, ThePointerMeetsTheTopmostTargetThatMasksAndGroupsLetThrough) {
  SceneObject& below = Tile("Below", {100, 100}, canvas);
  SceneObject& above = Tile("Above", {100, 100}, canvas);
  // Above begins at (50, 50), so this middle is (170, 100): the tile spans 120 to 220 and sticks
  // out past Above's edge at 150, where the mask will cut it.
  Tile("Overhang", {120, 50}, above);
  EXPECT_EQ(NameAt({100, 100}), "Above");
  EXPECT_EQ(NameAt({200, 100}), "Overhang");
  above.AddComponent<Mask>();
  EXPECT_EQ(NameAt({200, 100}), "");
  EXPECT_EQ(NameAt({140, 100}), "Overhang");

  auto& group = above.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(NameAt({140, 100}), "Below");
  group.blocksRaycasts = true;

  auto& raised = below.AddComponent<Canvas>();
  raised.overrideSorting = true;
  raised.SetSortingOrder(1);
  below.AddComponent<GraphicRaycaster>();
  EXPECT_EQ(NameAt({100, 100}), "Below");
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasViewAndLiesUnderOverlays) {
  SceneObject& rig = Spawn(R"({"position": [3, 4, -10], "components": {"Camera": {}}, "children": [
    {"name": "Canvas", "rect": {}, "components": {"GraphicRaycaster": {},
      "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "..", "sortingOrder": 9}}}]})");
  const SceneObject& tile = Tile("InWorld", {375, 1334}, *rig.Find("Canvas"));
  RunFrames();
  EXPECT_LT(glm::distance(Vector2(tile.GetTransform().Position()), Vector2(3, 9)), 1e-3);
  EXPECT_EQ(NameAt({375, 1300}), "InWorld");
  Tile("Overlay", {375, 1300}, canvas);
  // The overlay wins although the camera canvas has sorting order 9, so the mode counts before the
  // order.
  EXPECT_EQ(NameAt({375, 1300}), "Overlay");
}

TEST_F(CanvasTest, ARowClosesUpWhenAChildGoes) {
  SceneObject& row =
      Spawn(R"({"rect": {"size": [600, 100]}, "components": {"HorizontalLayoutGroup": {"spacing": 20}}})",
            canvas.GetTransform());
  SceneObject* tiles[] = {&Tile("A", {}, row), &Tile("B", {}, row), &Tile("C", {}, row)};
  RunFrames();
  // Three tiles of 100 and two gaps of 20 take 340, centred on the row, which puts the middles at
  // -120, 0 and 120. Without B the width is 220 and they move to -60 and 60.
  EXPECT_EQ(tiles[2]->GetTransform().LocalPosition(), Vector3(120, 0, 0));
  tiles[1]->SetActive(false);
  RunFrames();
  EXPECT_EQ(tiles[0]->GetTransform().LocalPosition(), Vector3(-60, 0, 0));
  EXPECT_EQ(tiles[2]->GetTransform().LocalPosition(), Vector3(60, 0, 0));
}

TEST_F(CanvasTest, TextWrapsAtSpacesAndCountersKeepTheirWidth) {
  EXPECT_EQ(MeasureText("pull down let go", {.wraps = true}, MeasureText("pull down", {}, 0).x + 1),
            MeasureText("pull down\nlet go", {}, 0));
  // With no space to break at, the word stays whole and overruns the limit of 10.
  EXPECT_EQ(MeasureText("unbreakable", {.wraps = true}, 10), MeasureText("unbreakable", {}, 0));
  EXPECT_LT(MeasureText("111", {}, 0).x, MeasureText("808", {}, 0).x);
  EXPECT_EQ(MeasureText("111", {.hasFixedDigits = true}, 0), MeasureText("808", {.hasFixedDigits = true}, 0));
}

}  // namespace
}  // namespace Engine
