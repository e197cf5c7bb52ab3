/*
 * Renders small scenes to an offscreen display and checks the pixels read back, together with the
 * textures, cached pictures and shader programs behind them. A case usually opens a display,
 * writes assets and spawns objects from JSON, then runs a frame and looks up points or counts
 * pixels in the picture last read, so a change shows only after another draw. The atlas, picture
 * cache, rasteriser and graphics counters are reached through global accessors, and many cases
 * depend on how many frames pass between steps. Work for pictures made ahead runs on another
 * thread, so those cases poll or wait on a promise before they check.
 */
#include <future>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_cache.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/spawn.h"
#include "support/temporary_folder.h"

namespace Engine {

// GoogleTest finds this by argument-dependent lookup, so it stands in Engine and not in the
// unnamed namespace below, where that lookup would miss it. Alpha is left out: two pixels that
// differ in alpha alone print alike in a failure.
void PrintTo(Pixel pixel, std::ostream* out) { *out << fmt::format("({}, {}, {})", pixel.r, pixel.g, pixel.b); }

namespace {

using Testing::Spawn;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Yellow{255, 255, 0, 255};

/// A picture that the cache has finished writing there: one is written aside under a name with a dot first.
std::optional<std::filesystem::path> KeptPicture(const std::filesystem::path& folder) {
  // The order of entries is unspecified, so with several pictures in the folder this may give
  // whichever comes first. Callers use it where one picture is expected, and poll it while another
  // thread may still be writing.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with('.')) return entry.path();
  }
  return std::nullopt;
}

// Allows for rounding in blending: the largest difference of the three colour channels may be 3,
// so 125 to 131 passes for a wanted 128. Alpha is not compared.
MATCHER_P(IsAbout, wanted, "") {
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// The camera shows a unit of the world as 100 of the screen, with the origin at the screen's bottom left.
class DrawingTest : public Testing::EngineTest {
 protected:
  DrawingTest() {
    WriteAsset("Disc.svg", R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#ffffff"/></svg>)");
    // The yellow rim is 10 units wide and lies within the 20 unit border, so a sliced image shows
    // yellow for its outer 10 units and blue from there inwards, however far it is stretched.
    WriteAsset("Frame.svg", R"(<svg width="60" height="60" data-border="20 20 20 20">
      <rect width="60" height="60" fill="#ffff00"/><rect x="10" y="10" width="40" height="40" fill="#0000ff"/></svg>)");
    // Half the height is 6.67 units, so the view is 13.34 units high and, in a window of 450 by
    // 800, about 7.5 wide. With its centre at (3.75, 6.67) the lower left corner falls on the
    // world's origin.
    Spawn(R"({"position": [3.75, 6.67, -10], "components": {"Camera": {"orthographicSize": 6.67}}})");
  }

  // Has to come before Draw, which reads through `display`; until then the pointer is null. Some
  // cases leave it out on purpose to run frames without a display.
  void Open(PixelSize size = {450, 800}) { display = &host.AddDisplay(size); }

  void Draw() {
    RunFrames();
    // The picture is a copy of this moment. At and Count read it and not the display, so whatever
    // changes afterwards needs another Draw to be seen.
    picture = display->ReadPixels();
  }

  /// At a point of the screen.
  Pixel At(Vector2 point) const {
    // Goes from screen units to pixels by the ratio of the two sizes. In a window 800 pixels high
    // over a screen of about 1334, the height 1000 lands near pixel row 600, and the same point
    // works for a larger window of the same shape.
    const PixelSize pixel = point / host.GetScreen().size * Vector2(picture.size);
    return picture.At(pixel.x, pixel.y);
  }

  int Count(const Rect& area, const std::function<bool(Pixel)>& matches) const {
    const Vector2 scale = Vector2(picture.size) / host.GetScreen().size;
    const PixelSize min = area.Min() * scale;
    const PixelSize max = area.Max() * scale;
    int count = 0;
    // The upper bounds are left out, so areas that touch do not count a pixel twice, and an area
    // that scales to less than a pixel may count nothing.
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) count += matches(picture.At(x, y));
    }
    return count;
  }

  int Count(const Rect& area, Pixel wanted) const {
    return Count(area, [wanted](Pixel pixel) { return pixel == wanted; });
  }

  /// A sprite too large for an atlas page over the middle of the screen, red above and blue below.
  SpriteRenderer& SpawnBackdrop() {
    // At 800 units the sprite covers 8 world units, more than the screen's width, and reaches from
    // about 267 to 1067 in height. The colours meet at 667, so (375, 1000) is in the red half and
    // (375, 400) in the blue one.
    WriteAsset("Backdrop.svg", R"(<svg width="800" height="800"><rect width="800" height="400" fill="#ff0000"/>
      <rect y="400" width="800" height="400" fill="#0000ff"/></svg>)");
    return Spawn<SpriteRenderer>(
        R"({"position": [3.75, 6.67], "components": {"SpriteRenderer": {"sprite": "Backdrop"}}})");
  }

  struct Hidden {
    SceneObject& panel;
    SpriteRenderer& backdrop;
  };

  /// The backdrop, hidden below a panel, drawn once with a picture cache kept in `cacheFolder`.
  Hidden HiddenBackdrop(const std::filesystem::path& cacheFolder) {
    // Set before anything is drawn, so that the pictures made from here on go to this folder.
    PictureCache::Current() = PictureCache(cacheFolder);
    SceneObject& panel = Spawn(R"({"name": "Panel"})");
    SpriteRenderer& backdrop = SpawnBackdrop();
    backdrop.GetTransform().SetParent(&panel.GetTransform());
    // Only the backdrop's own object is made inactive; the panel above it stays active. That is
    // the difference between what is prepared for showing now and what is prepared for later.
    backdrop.Owner().SetActive(false);
    Draw();
    return {panel, backdrop};
  }

  /// Of a sprite's own units, as the camera shows them in the window of `Open`.
  static constexpr float PixelsPerUnit = 800 / (2 * 6.67f) / Sprite::UnitsPerWorldUnit;

  OffscreenDisplay* display = nullptr;
  Bitmap picture;
};

/// One scene with a little of everything, in a small window and a large one.
class SampleSceneTest : public DrawingTest, public testing::WithParamInterface<PixelSize> {
 protected:
  SampleSceneTest() {
    // Both window sizes have the proportions 0.5625, so the screen has the same units in each and
    // the points in the tests name the same places.
    Open(GetParam());
    WriteAsset("Settings/Physics.json", R"({"gravity": [0, -10]})");
    WriteAsset("Peg.json", R"({"scale": 0.5, "components": {
      "SpriteRenderer": {"sprite": "Disc", "color": "#00ff00"}, "CircleCollider": {}}})");
    // The red disc comes first among the children yet overlaps the white one from 1.0 to 1.5, so
    // only its sorting order can put it in front. The ball starts 0.1 to the right of the middle
    // peg, which makes it bounce to the right. The mask's child is wider than the mask but lower,
    // 160 against 200, which leaves strips of the mask above and below it with nothing to show.
    Spawn(R"({"children": [
      {"position": [1, 12], "components": {"SpriteRenderer": {"sprite": "Disc", "color": "#ff0000", "sortingOrder": 1}}},
      {"position": [1.5, 12], "components": {"SpriteRenderer": {"sprite": "Disc"}}},
      {"position": [5.5, 12], "components": {"ParticleSystemRenderer": {"sprite": "Disc"}, "ParticleSystem": {
        "loop": true, "rate": 6, "speed": 1.5, "size": 0.25, "shape": {"direction": 0, "spread": 0},
        "trails": {"enabled": true, "seconds": 0.15, "color": "#ff0000"}}}},
      {"template": "Peg", "position": [2, 7]}, {"template": "Peg", "position": [3.75, 7]},
      {"template": "Peg", "position": [5.5, 7]},
      {"components": {"ChainCollider": {"points": [[1, 11], [1, 6], [6.5, 6], [6.5, 11]]}}},
      {"name": "Ball", "position": [3.85, 9], "scale": 0.6, "components": {
        "RigidBody": {"material": {"bounciness": 1}}, "CircleCollider": {},
        "SpriteRenderer": {"sprite": "Disc", "color": "#ffff00"}}},
      {"rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"rect": {"anchor": 0, "size": 200}, "position": [150, 400],
         "components": {"Image": {"sprite": "Disc"}, "Mask": {"showsGraphic": false}}, "children": [
           {"rect": {"size": [400, 160]}, "components": {"Image": {"color": "#ff0000"}}}]},
        {"rect": {"anchor": 0, "size": [200, 40]}, "position": [550, 400],
         "components": {"Image": {"color": "#00ff00", "fillAmount": 0.25}}},
        {"rect": {"anchor": 0, "size": [400, 120]}, "position": [375, 150],
         "components": {"Image": {"sprite": "Frame", "raycastTarget": true}, "Button": {}}, "children": [
           {"rect": {"anchorMin": 0, "anchorMax": 1},
            "components": {"Text": {"text": "Play again", "style": {"size": 56, "outline": 4}}}}]}]}]})");
  }
};

TEST_P(SampleSceneTest, ShowsEachThingInItsPlace) {
  // The simulation runs without drawing, and drawing has to be on again before Draw, which reads
  // the pixels of the last frame.
  display->SetDrawing(false);
  RunSeconds(0.9);
  display->SetDrawing(true);
  Draw();

  // World x 1.25 is inside both discs, while 1.75 on the next line is inside the white one alone.
  EXPECT_EQ(At({125, 1200}), Red) << "the higher sorting order is in front";
  EXPECT_EQ(At({175, 1200}), White);
  EXPECT_EQ(At({375, 700}), Green);
  const Vector2 ball = Scenes::FindObject("Ball")->GetTransform().Position();
  EXPECT_GT(ball.x, 4.2f) << "it has bounced off the peg";
  EXPECT_EQ(At(ball * 100.0f), Yellow);

  EXPECT_GT(Count({{550, 1180}, {200, 40}}, White), 0) << "particles";
  // The particles are white, so a pixel with some red and no green at all can come only from a
  // trail, even where it has faded over the black background.
  EXPECT_GT(Count({{550, 1180}, {200, 40}}, [](Pixel pixel) { return pixel.r > 60 && pixel.g == 0; }), 0) << "trails";

  EXPECT_EQ(At({150, 400}), Red);
  // The mask is a disc of radius 100 around (150, 400). This point is 85 and 75 away from the
  // centre, inside the 200 unit square, but about 113 away in a straight line.
  EXPECT_EQ(At({235, 475}), Black) << "in the mask's rectangle, but outside its shape";
  // 90 above the centre is inside the disc, but the red child ends at 80, so white here would be
  // the mask's own image.
  EXPECT_EQ(At({150, 490}), Black) << "the mask itself is hidden";
  // The bar reaches from 450 to 650, and a quarter of it ends at 500, between the two points.
  EXPECT_EQ(At({495, 400}), Green);
  EXPECT_EQ(At({505, 400}), Black);

  // The button's left edge is at 175, so the rim ends at 185. Stretched as a whole, from 60 units
  // to 400, the rim would be about 67 wide and 189 would still be yellow.
  EXPECT_EQ(At({181, 150}), Yellow);
  EXPECT_EQ(At({189, 150}), Blue) << "a sliced border keeps its width";
  const Rect caption{{225, 110}, {300, 80}};
  EXPECT_GT(Count(caption, White), 300);
  // The button's blue and the text's white both have full blue, so inside the caption only the
  // dark outline falls below 64.
  EXPECT_GT(Count(caption, [](Pixel pixel) { return pixel.b < 64; }), 300) << "the outline";
  // The larger area has the same centre and reaches 50 further to the sides and 20 further up and
  // down. Equal counts mean that no white lies outside the caption.
  EXPECT_EQ(Count({{175, 90}, {400, 120}}, White), Count(caption, White)) << "the text is centred";

  host.Press({375, 150});
  Draw();
  // The point is right of the rim, which ends at 185, and left of the caption, which starts at
  // 225, so it shows plain blue: 0.8 of 255 is 204.
  EXPECT_THAT(At({200, 150}), IsAbout(Pixel{0, 0, 204})) << "a pressed button darkens";
}

TEST_P(SampleSceneTest, SpritesAreAsSharpAsTheWindowAllows) {
  Draw();
  const auto isBlurred = [](Pixel pixel) { return pixel.r > 16 && pixel.r < 240; };
  // The height of one row of pixels in screen units, 1334 / 800 or about 1.67 in the small window,
  // so that the count below covers a single row.
  const float rowHeight = host.GetScreen().size.y / static_cast<float>(picture.size.y);
  // The row crosses the right edge of the white disc, at x 200. A sharp edge has at most one pixel
  // between black and white there, while a picture scaled up from a smaller one would have
  // several.
  EXPECT_LE(Count({{180, 1200}, {40, rowHeight}}, isBlurred), 1);
}

TEST_P(SampleSceneTest, ASteadyFrameAllocatesNothingAndTakesFewCalls) {
  // The ball must have met a peg and a wall, and the particles their greatest number.
  display->SetDrawing(false);
  RunSeconds(4);
  display->SetDrawing(true);
  // Drawing was off until now, so these frames let whatever drawing sets up on its first frames be
  // allocated before the counter starts.
  RunFrames(12);

  const Testing::AllocationCounter allocations;
  RunFrames(30);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_LE(Graphics::DrawCallCount(), 5);
}

// The last argument names each case after its window, as in 450x800; GoogleTest allows only
// letters, digits and underscores in such a name.
INSTANTIATE_TEST_SUITE_P(Windows, SampleSceneTest, testing::Values(PixelSize(450, 800), PixelSize(1080, 1920)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(DrawingTest, WhatChangesIsDrawnAnew) {
  Open();
  auto& disc = Spawn<SpriteRenderer>(
      R"({"children": [{"position": [1, 1], "components": {"SpriteRenderer": {"sprite": "Disc"}}}]})");
  Draw();
  disc.SetColor({1, 0, 0, 0.5f});
  Draw();
  // Red at half alpha over black gives about 128. The steps below change one thing each, so a
  // stale picture would show at the step that caused it.
  EXPECT_THAT(At({100, 100}), IsAbout(Pixel{128, 0, 0}));
  // Moves the parent and not the disc, so the disc, at (1, 1) within it, has to follow to (3, 1).
  disc.GetTransform().Parent()->SetPosition(Vector2(2, 0));
  Draw();
  EXPECT_EQ(At({100, 100}), Black);
  EXPECT_THAT(At({300, 100}), IsAbout(Pixel{128, 0, 0}));
  disc.SetEnabled(false);
  Draw();
  EXPECT_EQ(At({300, 100}), Black);
}

TEST_F(DrawingTest, ALargeImageLetsGoOfItsPixelsWhileHiddenAndShowsThemAgain) {
  Open();
  SpriteRenderer& backdrop = SpawnBackdrop();
  Draw();
  // Has to ask with the scale that the window draws at: 800 pixels over 13.34 world units is about
  // 60 a world unit, divided by the sprite's own units in one. Another scale could give a region
  // other than the one drawn. The reference is read again after later frames, so the region has to
  // stay in place while its texture lets go of its pixels.
  const AtlasRegion& region = backdrop.GetSprite()->Region(PixelsPerUnit, 1);
  ASSERT_EQ(Atlas::Current().TextureCount(), 1) << "it was drawn with this region, in a texture of its own";
  // The region leaves out the border of one pixel on each side, which the texture includes.
  ASSERT_EQ(region.texture->Size(), region.size + 2);
  ASSERT_TRUE(region.texture->IsOnDevice());
  const Pixel top = At({375, 1000});
  const Pixel bottom = At({375, 400});

  backdrop.SetEnabled(false);
  // One frame short of the limit, and the next two pass it, so both sides of the limit are
  // checked.
  RunFrames(Atlas::UnusedFrames - 1);
  EXPECT_TRUE(region.texture->IsOnDevice()) << "a short while is not enough";
  RunFrames(2);
  EXPECT_FALSE(region.texture->IsOnDevice());

  backdrop.SetEnabled(true);
  Draw();
  EXPECT_TRUE(region.texture->IsOnDevice());
  EXPECT_EQ(At({375, 1000}), top);
  EXPECT_EQ(At({375, 400}), bottom);
  // Without this, a screen of one colour would pass the comparisons above.
  EXPECT_NE(top, bottom);
}

TEST_F(DrawingTest, ALargeImageThatHasLetGoOfItsPixelsHasThemMadeAheadWhenItIsPrepared) {
  Open();
  SpriteRenderer& backdrop = SpawnBackdrop();
  Draw();
  const AtlasRegion& region = backdrop.GetSprite()->Region(PixelsPerUnit, 1);
  backdrop.Owner().SetActive(false);
  RunFrames(Atlas::UnusedFrames + 1);
  ASSERT_FALSE(region.texture->IsOnDevice());

  Graphics::Prepare(backdrop.Owner());
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  EXPECT_TRUE(region.texture->IsOnDevice()) << "before it is shown";
  // Twice the time after which a texture that is not drawn lets go of its pixels; having been
  // prepared is what keeps it.
  RunFrames(2 * Atlas::UnusedFrames);
  EXPECT_TRUE(region.texture->IsOnDevice()) << "and kept until then";
  backdrop.Owner().SetActive(true);
  Draw();
  EXPECT_EQ(At({375, 1000}), Red);
  EXPECT_EQ(At({375, 400}), Blue);
}

TEST_F(DrawingTest, AnImageLooksTheSameOnceTheAtlasIsRefilledFromTheDevice) {
  Open();
  WriteAsset("Halves.svg", R"(<svg width="100" height="100"><rect width="100" height="50" fill="#ff0000"/>
    <rect y="50" width="100" height="50" fill="#0000ff"/></svg>)");
  Draw();
  Atlas& atlas = Atlas::Current();
  // So that the image lies apart from the page's corner.
  atlas.Add({-1, 0}, Bitmap({50, 100}));
  auto& halves =
      Spawn<SpriteRenderer>(R"({"position": [2, 2], "components": {"SpriteRenderer": {"sprite": "Halves"}}})");
  Draw();
  const Pixel top = At({200, 225});
  const Pixel bottom = At({200, 175});
  ASSERT_EQ(top, Red);
  ASSERT_EQ(bottom, Blue);
  // A copy and not a reference, as the region's place is expected to change with the refill.
  const Vector2 onPage = halves.GetSprite()->Region(PixelsPerUnit, 1).uv.Min();
  // Drawn last, the page is still bound.
  GLint page = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &page);

  // Lets the filler count as unused, while the halves stay in use because they are drawn in each
  // of these frames.
  RunFrames(Atlas::UnusedFrames);
  // Fills the page until an image no longer fits and a second texture appears. The row number
  // makes each key a new one, so that each call adds another image.
  for (uint64_t row = 0; atlas.TextureCount() == 1; ++row) atlas.Add({-2, row}, Bitmap({1000, 20}));
  // Its image waits for the refill in a texture of its own, and is then copied on the device.
  WriteAsset("Others.svg", R"(<svg width="100" height="100"><rect width="100" height="50" fill="#00ff00"/>
    <rect y="50" width="100" height="50" fill="#ffff00"/></svg>)");
  Spawn(R"({"position": [5, 2], "components": {"SpriteRenderer": {"sprite": "Others"}}})");
  // A frame in which every image is looked for again, and one that refills.
  RunFrames(2);
  Draw();
  EXPECT_NE(halves.GetSprite()->Region(PixelsPerUnit, 1).uv.Min(), onPage) << "refilled without the image beside it";
  EXPECT_EQ(atlas.TextureCount(), 1);
  GLint refilled = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &refilled);
  EXPECT_EQ(refilled, page) << "the new page takes over the old one's storage on the device";
  EXPECT_EQ(At({200, 225}), top);
  EXPECT_EQ(At({200, 175}), bottom);
  EXPECT_EQ(At({500, 225}), Green);
  EXPECT_EQ(At({500, 175}), Yellow);
}

TEST_F(DrawingTest, APictureOfAHiddenObjectIsDrawnAheadOfItsShowing) {
  Open();
  SpriteRenderer& backdrop = SpawnBackdrop();
  backdrop.Owner().SetActive(false);
  Draw();
  Atlas& atlas = Atlas::Current();
  ASSERT_EQ(atlas.TextureCount(), 0);

  Graphics::Prepare(backdrop.Owner());
  EXPECT_TRUE(Graphics::IsPreparing());
  // The picture is made on another thread, so frames are run until the preparation has ended, up
  // to a limit.
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  ASSERT_EQ(atlas.TextureCount(), 1) << "while it is hidden";
  RunFrames(2 * Atlas::UnusedFrames);
  EXPECT_TRUE(backdrop.GetSprite()->Region(PixelsPerUnit, 1).texture->IsOnDevice())
      << "a texture of its own keeps the pixels while they wait to be shown";
  backdrop.Owner().SetActive(true);
  Draw();
  EXPECT_EQ(At({375, 1000}), Red);
  EXPECT_EQ(At({375, 400}), Blue);
  EXPECT_EQ(atlas.TextureCount(), 1) << "it was drawn with the picture made ahead";
}

TEST_F(DrawingTest, APictureForLaterIsDrawnIntoTheCacheWithoutWaitingInMemoryAndReadFromItWhenShown) {
  Open();
  const Testing::TemporaryFolder cacheFolder;
  // The const applies to the struct and not to what its references name, so the backdrop can still
  // be made active below.
  const auto [panel, backdrop] = HiddenBackdrop(cacheFolder.Path());

  Graphics::Prepare(panel);
  // The panel itself has no picture, and its inactive child is passed over, so nothing has been
  // asked for.
  EXPECT_FALSE(Graphics::IsPreparing()) << "for what is about to be shown, what is hidden below it is left";
  Graphics::Prepare(panel, PrepareFor::Later);
  ASSERT_TRUE(RunUntilThreaded([&] { return KeptPicture(cacheFolder.Path()).has_value(); }, 5));
  EXPECT_FALSE(Graphics::IsPreparing());
  EXPECT_EQ(Atlas::Current().TextureCount(), 0) << "nothing waits in memory";

  // Kept in green, the picture shows what was read.
  const PictureCache::Name name = std::stoull(KeptPicture(cacheFolder.Path())->filename().string(), nullptr, 16);
  const std::optional<Bitmap> drawn = PictureCache::Current().Read(name);
  ASSERT_TRUE(drawn);
  // Takes the place of the red and blue picture under the same name and with the same size. Had
  // the drawing come from memory or been made anew from the asset, red and blue would show in
  // place of green.
  PictureCache::Current().Write(name, Bitmap(drawn->size, Green));
  backdrop.Owner().SetActive(true);
  Draw();
  EXPECT_EQ(At({375, 1000}), Green);
  EXPECT_EQ(At({375, 400}), Green);
}

TEST_F(DrawingTest, APictureDrawnIntoTheCacheAheadIsKeptAsItsFirstDrawingWouldKeepIt) {
  Open();
  const Testing::TemporaryFolder cacheFolder;
  const auto [panel, backdrop] = HiddenBackdrop(cacheFolder.Path());
  Graphics::Prepare(panel, PrepareFor::Later);
  ASSERT_TRUE(RunUntilThreaded([&] { return KeptPicture(cacheFolder.Path()).has_value(); }, 5));
  const std::filesystem::path file = *KeptPicture(cacheFolder.Path());
  const std::string drawnAhead = Files::Read(file);
  // With the file gone, showing the backdrop has to draw it and keep it again, and the check for
  // the same path below also shows that both ways choose the same name.
  std::filesystem::remove(file);

  backdrop.Owner().SetActive(true);
  Draw();
  ASSERT_TRUE(std::filesystem::exists(file));
  // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of both files; the
  // pixels below are treated the same way.
  EXPECT_TRUE(Files::Read(file) == drawnAhead) << "the same pixels, and the same checksum";
  const std::optional<Bitmap> kept = PictureCache::Current().Read(std::stoull(file.filename().string(), nullptr, 16));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->pixels == Atlas::ForPage(backdrop.GetSprite()->Rasterise(PixelsPerUnit)).pixels);
}

TEST_F(DrawingTest, APictureIsKeptAsTheAtlasHoldsItAndShowsTheSameWhenReadBack) {
  Open();
  const Testing::TemporaryFolder cacheFolder;
  PictureCache::Current() = PictureCache(cacheFolder.Path());
  WriteAsset("Veil.svg", R"(<svg width="800" height="800">
    <rect width="800" height="800" fill="#ff0000" fill-opacity="0.5"/></svg>)");
  SpriteRenderer& veil =
      Spawn<SpriteRenderer>(R"({"position": [3.75, 6.67], "components": {"SpriteRenderer": {"sprite": "Veil"}}})");
  Draw();
  const Pixel drawn = At({375, 667});
  ASSERT_THAT(drawn, IsAbout(Pixel{128, 0, 0}));

  const std::filesystem::directory_iterator files(cacheFolder.Path());
  // Copies of a directory iterator share their position, so counting uses up `files` as well. The
  // next line therefore opens the folder again.
  ASSERT_EQ(std::distance(begin(files), end(files)), 1);
  const std::string name = begin(std::filesystem::directory_iterator(cacheFolder.Path()))->path().filename().string();
  const std::optional<Bitmap> kept = PictureCache::Current().Read(std::stoull(name, nullptr, 16));
  ASSERT_TRUE(kept);
  const AtlasRegion& region = veil.GetSprite()->Region(PixelsPerUnit, 1);
  EXPECT_EQ(kept->size, region.size + 2) << "inside its border";
  const Pixel middle = kept->At(kept->size.x / 2, kept->size.y / 2);
  // Red is stored already multiplied by alpha, 255 times 0.5 or about 128. Stored plainly it would
  // be 255, and drawing it back as premultiplied would show it too bright.
  EXPECT_THAT(middle, IsAbout(Pixel{128, 0, 0})) << "premultiplied";
  EXPECT_NEAR(middle.a, 128, 1);

  // Its texture lets go of its pixels while it is hidden, and has them again from the cache.
  veil.SetEnabled(false);
  RunFrames(Atlas::UnusedFrames + 1);
  ASSERT_FALSE(region.texture->IsOnDevice());
  veil.SetEnabled(true);
  Draw();
  EXPECT_EQ(At({375, 667}), drawn);
}

TEST_F(DrawingTest, TheFramesThatAnAnimatorWillShowAreDrawnAheadForLaterWithItsRenderer) {
  Open();
  const Testing::TemporaryFolder cacheFolder;
  PictureCache::Current() = PictureCache(cacheFolder.Path());
  WriteAsset("Square.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>)");
  SpriteRenderer& walker = Spawn<SpriteRenderer>(R"({"position": [1, 1], "components": {
    "SpriteRenderer": {"sprite": "Disc"},
    "SpriteAnimator": {"state": "Still", "states": {"Still": {"frames": ["Disc"]}, "Walk": {"frames": ["Square"]}}}}})");
  walker.Owner().SetActive(false);
  Draw();

  // The walker is asked for as about to be shown, yet only its present frame is treated so. The
  // frames of its other states go to the cache alone, which is why two files and no texture are
  // expected below.
  Graphics::Prepare(walker.Owner());
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  // What is drawn ahead is drawn in turn, so once this has run, so has what was to be drawn ahead before it.
  std::promise<void> drawnAhead;
  Rasteriser::Current().DrawAhead({-5, 1}, [&] { drawnAhead.set_value(); });
  // Blocks this thread without running frames; the promise is still alive when the other thread
  // sets it, because the wait comes before the end of its scope.
  drawnAhead.get_future().wait();
  const std::filesystem::directory_iterator files(cacheFolder.Path());
  EXPECT_EQ(std::distance(begin(files), end(files)), 2) << "the frame shown, and the one to come";
  EXPECT_EQ(Atlas::Current().TextureCount(), 0) << "only the frame shown waits in memory";

  walker.Owner().SetActive(true);
  walker.Owner().GetComponent<SpriteAnimator>()->Play("Walk");
  Draw();
  // The disc is white and the square green, so green at the shared centre shows that the frame of
  // "Walk" is drawn.
  EXPECT_EQ(At({100, 100}), Green);
}

TEST_F(DrawingTest, WhatWasPreparedForAnObjectThatHasGoneIsNoLongerMade) {
  Open();
  const Testing::TemporaryFolder cacheFolder;
  PictureCache::Current() = PictureCache(cacheFolder.Path());
  SpriteRenderer& backdrop = SpawnBackdrop();
  SpriteRenderer& kept = Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"sprite": "Disc"}}})");
  SpriteRenderer& later = Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"sprite": "Frame"}}})");
  // Hidden before the first Draw, so that none of the three pictures is made or kept before it is
  // prepared.
  for (SpriteRenderer* hidden : {&backdrop, &kept, &later}) hidden->Owner().SetActive(false);
  Draw();
  // The thread is kept busy until the object has gone.
  std::promise<void> release;
  // Nothing behind this request can start until `release` is set, which leaves time to destroy the
  // objects while their pictures still wait in line. The shared future makes the lambda copyable.
  // Without set_value below, the thread would wait for good.
  Rasteriser::Current().Request({-5, 0}, [wait = release.get_future().share()] {
    wait.wait();
    return Bitmap({1, 1});
  });
  Graphics::Prepare(backdrop.Owner());
  Graphics::Prepare(kept.Owner());
  Graphics::Prepare(later.Owner(), PrepareFor::Later);
  Destroy(backdrop.Owner());
  Destroy(later.Owner());
  // Lets the destruction take effect before the thread is released; otherwise the pictures could
  // be drawn while their objects still count.
  RunFrames(2);
  release.set_value();
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  RunFrames();
  EXPECT_EQ(Atlas::Current().TextureCount(), 0) << "the backdrop's own texture was not made";
  // What is drawn ahead is drawn in turn, so once this has run, so has what was to be drawn ahead before it.
  std::promise<void> drawnAhead;
  Rasteriser::Current().DrawAhead({-5, 1}, [&] { drawnAhead.set_value(); });
  drawnAhead.get_future().wait();
  const std::filesystem::directory_iterator files(cacheFolder.Path());
  EXPECT_EQ(std::distance(begin(files), end(files)), 1) << "only what is still to be shown was drawn, and so kept";
  kept.Owner().SetActive(true);
  Draw();
  EXPECT_EQ(Atlas::Current().TextureCount(), 1);
  // The disc has no position, so its centre is on the screen's lower left corner, and (10, 10) is
  // well within its radius of 50.
  EXPECT_EQ(At({10, 10}), White) << "what is still to be shown was prepared";
}

TEST_F(DrawingTest, WhatWasPreparedForWhatWillNotBeShownIsLetGoOfUnlessAnotherNeedsIt) {
  Open();
  SceneObject& panel = Spawn(R"({"name": "Panel"})");
  SpriteRenderer& backdrop = SpawnBackdrop();
  backdrop.GetTransform().SetParent(&panel.GetTransform());
  // Shows the same sprite as the backdrop, so the two preparations concern one texture. It stays
  // hidden to the end and does not take part in the last picture.
  SpriteRenderer& again = Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"sprite": "Backdrop"}}})");
  for (SpriteRenderer* hidden : {&backdrop, &again}) hidden->Owner().SetActive(false);
  Draw();
  Graphics::Prepare(backdrop.Owner());
  Graphics::Prepare(again.Owner());
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  const Texture& texture = *backdrop.GetSprite()->Region(PixelsPerUnit, 1).texture;
  ASSERT_TRUE(texture.IsOnDevice());

  // Withdrawing the panel also covers the hidden backdrop below it, unlike preparing the panel for
  // showing now.
  Graphics::Withdraw(panel);
  RunFrames(2 * Atlas::UnusedFrames);
  EXPECT_TRUE(texture.IsOnDevice()) << "the other object may still show it";
  Graphics::Withdraw(again.Owner());
  // Two frames are enough, as the texture has by now gone undrawn for longer than
  // Atlas::UnusedFrames and only the second preparation held it.
  RunFrames(2);
  EXPECT_FALSE(texture.IsOnDevice()) << "a texture of its own lets go of its pixels as if it had not been prepared";
  backdrop.Owner().SetActive(true);
  Draw();
  EXPECT_EQ(At({375, 1000}), Red) << "and has them again when it is shown after all";
}

TEST_F(DrawingTest, AClipHasThePicturesOfWhatItShowsDrawnAhead) {
  Open();
  SpriteRenderer& backdrop = SpawnBackdrop();
  WriteAsset("Show.json", R"({"tracks": [{"object": "Shown", "field": "active", "keys": [[0, false], [1, true]]}]})");
  WriteAsset("Hide.json", R"({"tracks": [{"object": "Shown", "field": "active", "keys": [[0, false]]}]})");
  ClipPlayer& player = Spawn<ClipPlayer>(R"({"components": {"ClipPlayer": {"clips": ["Show", "Hide"]}}})");
  // The clips name their object "Shown", so the backdrop takes that name and a place below the
  // player before either clip is prepared.
  backdrop.Owner().SetName("Shown");
  backdrop.GetTransform().SetParent(&player.GetTransform());
  backdrop.Owner().SetActive(false);
  Draw();

  EXPECT_FALSE(player.Prepare("Unknown"));
  // The result tells whether the player has the clip and not whether there was work to do: it is
  // true here although nothing gets prepared.
  ASSERT_TRUE(player.Prepare("Hide"));
  EXPECT_FALSE(Graphics::IsPreparing()) << "a clip that only hides an object has nothing to prepare";
  ASSERT_TRUE(player.Prepare("Show"));
  ASSERT_TRUE(RunUntilThreaded([] { return !Graphics::IsPreparing(); }, 5));
  EXPECT_EQ(Atlas::Current().TextureCount(), 1) << "while it is hidden";
}

TEST_F(DrawingTest, WhileFramesAreNotDrawnNothingIsPreparing) {
  // No display is open yet. If a preparation counted as running here, code that waits for it to
  // end would wait without end, as no frame is drawn that could finish it.
  SpriteRenderer& backdrop = SpawnBackdrop();
  backdrop.Owner().SetActive(false);
  Graphics::Prepare(backdrop.Owner());
  RunFrames();
  EXPECT_FALSE(Graphics::IsPreparing()) << "without a display";

  Open();
  Draw();
  display->SetDrawing(false);
  RunFrames();
  Graphics::Prepare(backdrop.Owner());
  EXPECT_FALSE(Graphics::IsPreparing()) << "with one that does not draw";
}

TEST_F(DrawingTest, ASoftPictureTakesItsShareOfThePixelsAndCoversTheSamePlace) {
  Open();
  const std::string halves = R"(<rect width="200" height="100" fill="#ff0000"/>
    <rect y="100" width="200" height="100" fill="#0000ff"/></svg>)";
  WriteAsset("Sharp.svg", R"(<svg width="200" height="200">)" + halves);
  WriteAsset("Soft.svg", R"(<svg width="200" height="200" data-resolution="0.5">)" + halves);
  // Each covers 200 screen units: the sharp one from 0 to 200 across and the soft one from 300 to
  // 500, both from 100 to 300 in height, which gives the areas counted below.
  auto& sharp = Spawn<SpriteRenderer>(R"({"position": [1, 2], "components": {"SpriteRenderer": {"sprite": "Sharp"}}})");
  auto& soft = Spawn<SpriteRenderer>(R"({"position": [4, 2], "components": {"SpriteRenderer": {"sprite": "Soft"}}})");
  Draw();

  EXPECT_EQ(soft.GetSprite()->Region(PixelsPerUnit, 1).size.x,
            std::round(sharp.GetSprite()->Region(PixelsPerUnit, 1).size.x / 2.0f));
  // Where the halves meet, the soft picture may blend red and blue over more pixels. A threshold
  // at the middle gives such a pixel to one side at most, and the counts may differ by a
  // twentieth.
  const auto isRed = [](Pixel pixel) { return pixel.r > 128 && pixel.b < 128; };
  const auto isBlue = [](Pixel pixel) { return pixel.b > 128 && pixel.r < 128; };
  const int sharpRed = Count({{0, 100}, {200, 200}}, isRed);
  EXPECT_GT(sharpRed, 0);
  EXPECT_NEAR(Count({{300, 100}, {200, 200}}, isRed), sharpRed, sharpRed / 20);
  EXPECT_NEAR(Count({{300, 100}, {200, 200}}, isBlue), Count({{0, 100}, {200, 200}}, isBlue), sharpRed / 20);

  for (const char* resolution : {"0", "1.5", "-1"}) {
    WriteAsset("Bad.svg", fmt::format(R"(<svg width="10" height="10" data-resolution="{}"></svg>)", resolution));
    EXPECT_THROW(Assets::Load<Sprite>("Bad"), AssetError) << resolution;
  }
}

TEST_F(DrawingTest, APictureThatTheReaderRefusesEndsTheProgramWithItsFile) {
  Open();
  // The size is read from the first "<svg", which the reader takes for a comment.
  WriteAsset("Refused.svg", R"(<!-- <svg width="100" height="100"> -->)");
  for (const char* holder : {R"({"components": {"SpriteRenderer": {"sprite": "Refused"}}})",
                             R"({"rect": {}, "components": {"Canvas": {}}, "children": [
                                  {"rect": {"size": 100}, "components": {"Image": {"sprite": "Refused"}}}]})"}) {
    SceneObject& object = Spawn(holder);
    EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<AssetError>(testing::StartsWith("Refused.svg: ")))
        << holder;
    // Hidden and destroyed, so that the error of the next round comes from its own holder and not
    // from this one.
    object.SetActive(false);
    Destroy(object);
  }
}

TEST_F(DrawingTest, GroupsMultiplyAndMasksNest) {
  Open();
  Spawn(R"({"rect": {}, "components": {"Canvas": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
    {"rect": {"size": [300, 100]}, "components": {"Image": {}, "Mask": {"showsGraphic": false}}, "children": [
      {"rect": {"size": [100, 300]}, "components": {"Image": {}, "Mask": {"showsGraphic": false}}, "children": [
        {"rect": {"size": 600}, "components": {"Image": {}, "CanvasGroup": {"alpha": 0.5}}}]}]},
    {"rect": {"size": 100}, "position": [0, 400], "components": {"Image": {}}}]})");
  Draw();
  // The group on the canvas and the one on the innermost image multiply to 0.25, and 255 times
  // that is about 64.
  EXPECT_THAT(At({375, 667}), IsAbout(Pixel{64, 64, 64}));
  // The masks are 300 by 100 and 100 by 300 around (375, 667), so their common part is a square of
  // 100. This point is inside the outer mask alone and the next one inside the inner mask alone;
  // both have to be black.
  EXPECT_EQ(At({475, 667}), Black);
  EXPECT_EQ(At({375, 767}), Black);
  EXPECT_THAT(At({375, 1067}), IsAbout(Pixel{128, 128, 128})) << "what follows a mask is free of it";
}

TEST_F(DrawingTest, AMaskFirstDrawnInPlayIsNotCompiledThen) {
  // An empty list, so the programs that a mask needs have to be prepared without being named in
  // it.
  WriteAsset("Shaders/Variants.json", R"({"variants": []})");
  Open();
  // Gives the compiling before play its frames; what is compiled after that is counted as late.
  RunFrames(5);
  Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [
    {"rect": {"size": [300, 100]}, "components": {"Image": {}, "Mask": {"showsGraphic": false}}, "children": [
      {"rect": {"size": 600}, "components": {"Image": {}}}]}]})");
  Draw();
  EXPECT_EQ(At({375, 667}), White);
  EXPECT_EQ(At({375, 767}), Black);
  EXPECT_EQ(Graphics::LateShaderCompileCount(), 0);
}

TEST_F(DrawingTest, ALabelLastsOneFrame) {
  Open();
  const Rect area{{100, 100}, {300, 100}};
  Graphics::DrawLabel(area, "60 fps", 60);
  // The label is asked for once and appears in the frame that this runs; the second Draw does not
  // ask again and has to find the area empty.
  Draw();
  EXPECT_GT(Count(area, White), 100);
  Draw();
  EXPECT_EQ(Count(area, White), 0);
}

class MeshDrawingTest : public DrawingTest {
 protected:
  /// Red and green halves of `_MainTex` with "TEXTURED", and else `_Color`.
  void WritePlainShader() const {
    // One source holds both stages, told apart by VERTEX. The mesh gives two numbers for each
    // position, and OpenGL ES fills the rest of the vec4 with 0 and 1, so the matrices work on a
    // proper point.
    WriteAsset("Shaders/Plain.glsl", R"(
      #ifdef VERTEX
      layout(location = 0) in vec4 position;
      layout(location = 2) in vec2 uv;
      uniform mat4 _ObjectToWorld, _WorldToView, _ViewToClip;
      out vec2 place;
      void main() { place = uv; gl_Position = _ViewToClip * _WorldToView * _ObjectToWorld * position; }
      #else
      uniform vec4 _Color;
      uniform sampler2D _MainTex;
      in vec2 place;
      out vec4 result;
      void main() {
      #ifdef TEXTURED
        result = texture(_MainTex, place);
      #else
        result = _Color;
      #endif
      }
      #endif)");
  }

  /// The square from (1, 1) to (3, 3), whose upper left and lower right halves have a material each.
  static MeshRenderer& Square(std::string_view shaderName) {
    Mesh& mesh = Assets::Create<Mesh>();
    mesh.SetLayout(
        std::array<VertexChannel, 2>{{{VertexAttribute::Position, 2, 0}, {VertexAttribute::TexCoord0, 2, 1}}}, 4);
    // The corners go lower left, upper left, upper right, lower right, so both triangles wind
    // clockwise on the screen. The case that culls front faces depends on this winding.
    std::ranges::copy(std::array<float, 8>{0, 0, 0, 2, 2, 2, 2, 0}, mesh.Stream(0).begin());
    std::ranges::copy(std::array<float, 8>{0, 0, 0, 1, 1, 1, 1, 0}, mesh.Stream(1).begin());
    // Both triangles share the diagonal from corner 0 to corner 2. The first three indices make
    // the upper left half and the last three the lower right, and each sub-mesh below names its
    // first index and its count.
    mesh.SetIndices(std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3});
    mesh.SetSubMeshes(std::array<SubMesh, 2>{{{0, 3}, {3, 3}}});
    auto& renderer = Spawn<MeshRenderer>(R"({"position": [1, 1], "components": {"MeshRenderer": {}}})");
    renderer.mesh = mesh;
    const auto shader = Shader::Find(shaderName);
    // Two materials of one shader, so that a test can change one half without the other.
    renderer.SetMaterials({Assets::Create<Material>(shader), Assets::Create<Material>(shader)});
    return renderer;
  }

  /// The left sub-mesh shows a red and a green half through the keyword "TEXTURED"; the right one is white.
  MeshRenderer& HalvesSquare() {
    MeshRenderer& square = Square("Plain");
    Bitmap halves({2, 1}, Red);
    halves.At(1, 0) = Green;
    Texture& texture = Assets::Create<Texture>(halves.size);
    texture.SetPixels(halves);
    // Without blending between the two texels, the colours meet sharply in the middle of the
    // square, at x 200.
    texture.SetFilter(FilterMode::Point);
    square.MaterialAt(0)->SetKeyword("TEXTURED", true);
    square.MaterialAt(0)->Properties().SetTexture("_MainTex", texture);
    square.MaterialAt(1)->Properties().SetColor("_Color", Color::White());
    return square;
  }
};

TEST_F(MeshDrawingTest, EachSubMeshTakesItsMaterialsKeywordsPropertiesAndBlending) {
  Open();
  WritePlainShader();
  Scenes::FindComponent<Camera>()->background = {0, 0, 1, 1};
  MeshRenderer& square = HalvesSquare();
  Draw();
  // At x 190 the texture coordinate is 90 / 200 or 0.45, in the red texel; at 210 it is 0.55, in
  // the green one.
  EXPECT_EQ(At({190, 290}), Red);
  EXPECT_EQ(At({210, 290}), Green);
  EXPECT_EQ(At({290, 110}), White);

  // The override belongs to the renderer and wins over the white of the material, which stays as
  // it is.
  square.Overrides(1).SetColor("_Color", {1, 0, 0, 1});
  // With the background counted in full, red is added to blue and gives (255, 0, 255).
  square.MaterialAt(1)->Properties().SetInt("_BlendDstColor", static_cast<int>(BlendFactor::One));
  square.MaterialAt(0)->Properties().SetInt("_Cull", static_cast<int>(CullMode::Front));
  Draw();
  EXPECT_EQ(At({290, 110}), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(At({190, 290}), Blue);

  // Alike, the halves share a call, also when they are of different meshes.
  MeshRenderer& other = Square("Plain");
  for (const int vertex : {0, 1, 2, 3}) {
    const Vector4 position = other.mesh->Get(VertexAttribute::Position, vertex);
    // Moves the vertices and not the object, so that the second square, from 400 to 600 on the
    // screen, has the same transform as the first.
    other.mesh->Set(VertexAttribute::Position, vertex, position + Vector4(3, 0, 0, 0));
  }
  for (MeshRenderer* renderer : {&square, &other}) {
    // Both renderers get the second material of the first square in both slots. Slot 1 keeps it
    // when the first square is changed, so reading it again in the next round gives the same one.
    renderer->SetMaterials(std::vector(2, square.MaterialAt(1)));
    for (const size_t slot : {0, 1}) renderer->Overrides(slot).SetColor("_Color", {1, 0, 0, 1});
  }
  other.Overrides(1).SetColor("_Color", {0, 1, 0, 1});
  Draw();
  // Three halves have the same material and the same red override and go into one call; the green
  // override takes another.
  EXPECT_EQ(Graphics::DrawCallCount(), 2);
  for (const Vector2& point : {Vector2(190, 290), {290, 110}, {490, 290}})
    EXPECT_EQ(At(point), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(At({590, 110}), (Pixel{0, 255, 255, 255}));
}

TEST_F(MeshDrawingTest, AShaderThatDoesNotCompileIsReportedOnce) {
  Open();
  WriteAsset("Shaders/Broken.glsl", "void main() { nonsense }");
  Square("Broken");
  Testing::LogCapture log;
  RunFrames(3);
  // Two materials use the shader over three frames, and still exactly one error is expected.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(MeshDrawingTest, ListedProgramsAreCompiledBeforePlayAndAnyOtherIsReported) {
  Open();
  WritePlainShader();
  // Lists only the program with the keyword, while the right half of the square uses the shader
  // without it.
  WriteAsset("Shaders/Variants.json", R"({"variants": [{"shader": "Shaders/Plain", "keywords": ["TEXTURED"]}]})");
  RunFrames(5);
  EXPECT_EQ(Graphics::LateShaderCompileCount(), 0);

  HalvesSquare();
  Testing::LogCapture log;
  // Drawn twice, so that a program compiled or reported again in each frame would show in the
  // count and the warnings below.
  Draw();
  Draw();
  // The listed program is drawn as it was prepared; the one that is not listed is compiled once, and reported.
  EXPECT_EQ(At({190, 290}), Red);
  EXPECT_EQ(At({210, 290}), Green);
  EXPECT_EQ(At({290, 110}), White);
  EXPECT_EQ(Graphics::LateShaderCompileCount(), 1);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Plain"),
                                                                  testing::Not(testing::HasSubstr("TEXTURED")))));
}

TEST_F(MeshDrawingTest, EachSetOfSwitchesIsAProgramOfItsOwnAndIsListedByTheSwitchesOn) {
  Open();
  // The switch is declared in an included file, so the shader has to find its switches through its
  // includes.
  WriteAsset("Shaders/Tint.glsl", "SWITCH(_Use_Red);\n");
  WriteAsset("Shaders/Switched.glsl", R"(#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ObjectToWorld, _WorldToView, _ViewToClip;
void main() { gl_Position = _ViewToClip * _WorldToView * _ObjectToWorld * position; }
#else
#include "Tint"
uniform vec4 _Color;
out vec4 result;
void main() { result = _Use_Red != 0 ? vec4(1, 0, 0, 1) : _Color; }
#endif
)");
  // The second entry names no switch of this shader. It has to be reported and dropped; taken for
  // the program with all switches off, it would make Contains true for 0 below.
  WriteAsset("Shaders/Variants.json", R"({"variants": [{"shader": "Shaders/Switched", "switches": ["_Use_Red"]},
                                                       {"shader": "Shaders/Switched", "switches": ["_Use_Blue"]}]})");
  Testing::LogCapture log;
  RunFrames(5);
  EXPECT_THAT(log.Warnings(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("[_Use_Blue] for Switched"),
                                                  testing::HasSubstr("whose switches are [_Use_Red]"))));
  const auto shader = Shader::Find("Switched");
  const std::vector<std::string> red{"_Use_Red"};
  EXPECT_TRUE(ShaderVariants::Find()->Contains(*shader, {}, *shader->SwitchesNamed(red)));
  EXPECT_FALSE(ShaderVariants::Find()->Contains(*shader, {}, 0))
      << "a list with a name that is not a switch is of no program";

  MeshRenderer& square = Square("Switched");
  for (const size_t slot : {0, 1}) {
    square.MaterialAt(slot)->Properties().SetColor("_Color", Color::White());
    square.MaterialAt(slot)->Properties().SetInt("_Use_Red", 1);
  }
  // The material has the switch on in both slots, and the override turns it off for the right
  // half. The choice of program therefore has to follow the overrides, and the program without
  // switches, which is not listed, is compiled late.
  square.Overrides(1).SetInt("_Use_Red", 0);
  Draw();
  EXPECT_EQ(At({190, 290}), Red);
  EXPECT_EQ(At({290, 110}), White);
  EXPECT_EQ(Graphics::LateShaderCompileCount(), 1);
  EXPECT_THAT(log.Warnings(),
              testing::Contains(testing::AllOf(testing::HasSubstr("Switched"), testing::HasSubstr("the switches []"))));
}

TEST_F(MeshDrawingTest, ASwitchIsNamedInParentheses) {
  Open();
  // In turn: no closing parenthesis, no name, and a name with a space in it.
  for (const std::string_view line : {"SWITCH(_Use_Red;", "SWITCH();", "SWITCH(_Use Red);"}) {
    WriteAsset("Shaders/Bad.glsl", fmt::format("{}\n", line));
    EXPECT_THAT([] { Shader::Find("Bad"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Bad.glsl: expected a switch's name")))
        << line;
  }
}

}  // namespace
}  // namespace Engine
