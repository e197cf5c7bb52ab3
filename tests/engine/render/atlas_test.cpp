#include "engine/render/atlas.h"

#include <gmock/gmock.h>

#include "engine/render/rasteriser.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class AtlasTest : public Testing::EngineTest {
 protected:
  /// In this window a page is 1024 pixels wide and 768 high: about two screens.
  static constexpr PixelSize Window{450, 800};
  static constexpr PixelSize Page{1024, 768};
  Atlas atlas{Window};

  /// Where a region lies in its texture, in pixels and with its border.
  static std::pair<PixelSize, PixelSize> Extent(const AtlasRegion& region) {
    const Vector2 side = region.texture->Size();
    // `uv` leaves out the border, so the origin moves back by 1 and the size grows by 2. An image
    // of 1000 x 190 whose `uv` begins at pixel (1, 1) lies at (0, 0) and takes 1002 x 192.
    return {PixelSize(glm::round(region.uv.Min() * side)) - 1, region.size + 2};
  }

  /// Gives what is read back as blank, and tells what was.
  struct Device final : AtlasDevice {
    std::vector<std::tuple<Texture*, PixelSize, PixelSize>> read;
    std::vector<Texture*> uploaded;

    Bitmap ReadPixels(Texture& texture, PixelSize origin, PixelSize size) override {
      read.emplace_back(&texture, origin, size);
      return Bitmap(size);
    }
    void Upload(Texture& texture) override { uploaded.push_back(&texture); }
  };
  Device device;

  /// After a while, adds rows of images owned by 11 and on until they take a new texture, and goes on to the refill
  /// that this brings about; `lookFor` is the frame that looks for what is drawn.
  void Refill(const std::function<void()>& lookFor = {}) {
    // Only when the images so far have gone unused for this long does a lack of room lead to a
    // refill. A row takes 1002 x 62, so an empty page holds 12 of them and the loop ends soon.
    // Both parts of the key change with each row, so no row is taken for one already there.
    RunFrames(Atlas::UnusedFrames);
    const int textures = atlas.TextureCount();
    for (uint64_t row = 0; atlas.TextureCount() == textures; ++row) atlas.Add({++_owner, row}, Bitmap({1000, 60}));
    // The first `BeginFrame` asks for what is drawn to be looked for again, and the second refills
    // with what was. The rows added above are not looked for, so a missing {11, 0} tells the tests
    // that the refill took place.
    for (int frame = 0; frame < 2; ++frame) {
      RunFrames();
      atlas.BeginFrame(Window, device);
      if (frame == 0 && lookFor) lookFor();
    }
  }

  /// Until the rasteriser has handed over all it was asked for.
  [[nodiscard]] bool RunUntilPrepared() {
    return RunUntilThreaded([&] {
      atlas.BeginFrame(Window, device);
      return Rasteriser::Current().IsIdle();
    });
  }

  /// Four rows that leave a page no room.
  void FillPage(int owner) {
    // With its border a row is 192 high, and 4 x 192 = 768 is the whole height of the page; beside
    // the rows 22 pixels are left.
    for (uint64_t i = 0; i < 4; ++i) atlas.Add({owner, i}, Bitmap({1000, 190}));
  }

 private:
  int _owner = 10;
};

TEST(AtlasImageTest, IsPremultipliedInsideABorderThatRepeatsItsEdge) {
  const Pixel red{255, 0, 0, 255}, halfGreen{0, 255, 0, 128}, blue{0, 0, 255, 255}, clear{255, 255, 255, 0};
  Bitmap image({2, 2});
  image.pixels = {red, halfGreen, blue, clear};
  // Colours are multiplied by alpha: 255 at an alpha of 128 becomes 128, and the white of the
  // clear pixel vanishes. The border then repeats the nearest pixel, so each of the four fills a 2
  // x 2 corner.
  const Pixel green{0, 128, 0, 128}, none{0, 0, 0, 0};
  const std::vector<Pixel> padded{red,  red,  green, green, red,  red,  green, green,
                                  blue, blue, none,  none,  blue, blue, none,  none};
  const Bitmap page = Atlas::ForPage(image);
  EXPECT_EQ(page.size, PixelSize(4, 4));
  EXPECT_EQ(page.pixels, padded);
}

TEST_F(AtlasTest, APageHoldsAboutTwoScreens) {
  // The two tall windows get 2.2 times their own area, as 1024 x 768 is to 450 x 800. The small
  // window gets more than four times its area, and 1600 x 900 gets about 0.7.
  const std::pair<PixelSize, PixelSize> cases[] = {
      {{450, 800}, {1024, 768}}, {{900, 1600}, {2048, 1536}}, {{300, 200}, {1024, 256}}, {{1600, 900}, {1024, 1024}}};
  for (const auto& [window, page] : cases) {
    Atlas sized(window);
    EXPECT_EQ(sized.Add({1, 0}, Bitmap({10, 10})).texture->Size(), page) << window.x << "x" << window.y;
  }
}

TEST_F(AtlasTest, ImagesOfManySizesShareAPageWithoutOverlapping) {
  std::vector<AtlasRegion> regions;
  for (uint64_t i = 0; i < 50; ++i) {
    const PixelSize size(20 + i * 37 % 200, 10 + i * 53 % 150);
    regions.push_back(atlas.Add({1, i}, Bitmap(size)));
  }
  EXPECT_EQ(atlas.TextureCount(), 1) << "these fill most of a page";

  for (size_t a = 0; a < regions.size(); ++a) {
    const auto [origin, size] = Extent(regions[a]);
    ASSERT_EQ(regions[a].texture, regions.front().texture);
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(origin, PixelSize(0))) &&
                glm::all(glm::lessThanEqual(origin + size, Page)));
    for (size_t b = 0; b < a; ++b) {
      const auto [otherOrigin, otherSize] = Extent(regions[b]);
      // Two rectangles are apart if on either axis one starts where the other ends or later.
      // Borders are included, so neighbours may touch but not share a border.
      const bool isApart = glm::any(glm::greaterThanEqual(origin, otherOrigin + otherSize)) ||
                           glm::any(glm::greaterThanEqual(otherOrigin, origin + size));
      ASSERT_TRUE(isApart) << "regions " << a << " and " << b << " overlap";
    }
  }
}

TEST_F(AtlasTest, ALargeImageThatFitsNoPageTakesATextureOfItsOwn) {
  FillPage(1);
  ASSERT_EQ(atlas.TextureCount(), 1);

  const AtlasRegion large = atlas.Add({2, 0}, Bitmap({300, 300}));
  EXPECT_EQ(atlas.TextureCount(), 2);
  EXPECT_EQ(large.texture->Size(), PixelSize(302));
  const AtlasRegion tall = atlas.Add({2, 1}, Bitmap({100, 400}));
  EXPECT_EQ(tall.texture->Size(), PixelSize(102, 402)) << "taller than a third of a page's width, it is never on one";
  const AtlasRegion small = atlas.Add({2, 2}, Bitmap({100, 100}));
  EXPECT_EQ(atlas.TextureCount(), 4) << "a small one opens a page";
  EXPECT_EQ(small.texture->Size(), Page);
}

TEST_F(AtlasTest, APageFullOfImagesOfScreensGoneByIsRefilledWithWhatIsStillShown) {
  FillPage(1);
  RunFrames(Atlas::UnusedFrames);
  const uint32_t generation = atlas.Generation();
  const AtlasRegion waiting = atlas.Add({2, 0}, Bitmap({100, 100}));
  EXPECT_EQ(waiting.texture->Size(), PixelSize(102)) << "until the refill it has a texture of its own";
  // This look comes before the frame that asks for one, so it does not save the image: {1, 0} is
  // gone after the refill.
  Texture* page = atlas.Find({1, 0})->texture;

  RunFrames();
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.Generation(), generation + 1) << "what is drawn looks for its images again";
  EXPECT_EQ(atlas.TextureCount(), 2);
  EXPECT_EQ(atlas.Find({1, 2})->texture, page);
  atlas.Find({2, 0});
  atlas.Add({3, 0}, Bitmap({100, 100}));

  RunFrames();
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.Generation(), generation + 2);
  // Row 2 starts at 2 x 192 = 384 and is read with its border. The two small images join the page
  // without being read back through the device.
  EXPECT_THAT(device.read, testing::ElementsAre(std::tuple(page, PixelSize(0, 384), PixelSize(1002, 192))))
      << "the image on the page that was looked for is read back";
  EXPECT_EQ(atlas.TextureCount(), 1) << "and put on a new page with those that waited";
  const AtlasRegion& kept = *atlas.Find({1, 2});
  EXPECT_EQ(kept.size, PixelSize(1000, 190));
  EXPECT_EQ(kept.texture, page) << "the new page takes over the old one";
  EXPECT_EQ(Extent(kept).first, PixelSize(0)) << "first on the new page";
  for (const Atlas::Key key : {Atlas::Key{2, 0}, Atlas::Key{3, 0}}) EXPECT_EQ(atlas.Find(key)->texture, kept.texture);
  EXPECT_EQ(atlas.Find({1, 0}), nullptr) << "what was not looked for is left behind";
  EXPECT_EQ(atlas.Find({1, 3}), nullptr);

  FillPage(4);
  // The kept row and the small images leave less than four rows of room, so a second page is
  // opened. It must not set off another refill, which the unchanged generation confirms.
  EXPECT_EQ(atlas.TextureCount(), 2) << "what the frames since the refill draw is given the pages it needs";
  RunFrames();
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.Generation(), generation + 2);
}

TEST_F(AtlasTest, ARefillPutsImagesWhereTheyWouldLieHadItsFrameDrawnThemAnew) {
  const PixelSize sizes[] = {{300, 100}, {100, 200}, {500, 50}};
  for (uint64_t i = 0; i < 3; ++i) atlas.Add({5, i}, Bitmap(sizes[i]));
  Refill([&] {
    // The images were added as 0, 1, 2 and are looked for as 2, 0, 1. The repeated 2 must not
    // count again: the place goes by the first look.
    for (const uint64_t i : {2, 0, 2, 1}) atlas.Find({5, i});
  });
  ASSERT_EQ(atlas.Find({11, 0}), nullptr) << "refilled";

  Atlas drawnAnew(Window);
  for (const uint64_t i : {2, 0, 1}) {
    EXPECT_EQ(Extent(*atlas.Find({5, i})), Extent(drawnAnew.Add({5, i}, Bitmap(sizes[i])))) << i;
  }
}

TEST_F(AtlasTest, APreparedImageForThePagesWaitsToBePlacedByItsFirstUse) {
  const PixelSize sizes[] = {{300, 100}, {100, 200}, {500, 50}};
  for (uint64_t i = 0; i < 3; ++i)
    atlas.Prepare({5, i}, [size = sizes[i]] { return Atlas::ForPage(Bitmap(size)); }, {});
  ASSERT_TRUE(RunUntilPrepared());
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.TextureCount(), 0) << "nothing is placed yet";
  ASSERT_EQ(device.uploaded.size(), 1);
  Texture* readied = device.uploaded.front();
  EXPECT_EQ(readied->Size(), Page) << "the storage of the page that they need is made ready";

  Atlas drawnThen(Window);
  for (const uint64_t i : {2, 0, 1}) {
    bool isDrawnHere = false;
    // The function given here is the fallback for an image that was not prepared. Calling it would
    // mean that the waiting bitmap had been lost and was drawn a second time.
    const AtlasRegion& region = atlas.Add({5, i}, [&] {
      isDrawnHere = true;
      return Atlas::ForPage(Bitmap(sizes[i]));
    });
    EXPECT_FALSE(isDrawnHere) << i;
    EXPECT_EQ(region.texture, readied) << i;
    EXPECT_EQ(Extent(region), Extent(drawnThen.Add({5, i}, Bitmap(sizes[i])))) << "placed in the order used: " << i;
  }
}

TEST_F(AtlasTest, NoPageIsMadeReadyForWaitingImagesThatFitThePages) {
  atlas.Add({1, 0}, Bitmap({10, 10}));
  const int64_t opened = Clock::FrameCount();
  atlas.Prepare({5, 0}, [] { return Atlas::ForPage(Bitmap({300, 100})); }, {});
  ASSERT_TRUE(RunUntilPrepared());
  atlas.BeginFrame(Window, device);
  // Guards the premise: had the wait lasted too many frames, no page would be opened in any case,
  // and the empty list of uploads would prove nothing.
  ASSERT_LT(Clock::FrameCount() - opened, Atlas::UnusedFrames) << "a page filling for a while would open no other";
  EXPECT_THAT(device.uploaded, testing::IsEmpty());
  EXPECT_EQ(atlas.Find({5, 0}), nullptr) << "it waits all the same";
}

TEST_F(AtlasTest, ARefillKeepsThePageMadeReadyForTheImagesWaitingToBeShown) {
  atlas.Add({1, 0}, Bitmap({10, 10}));
  const auto row = [] { return Atlas::ForPage(Bitmap({1000, 190})); };
  // The small image takes 12 pixels with its border, and 12 + 1002 still fits into 1024. Four rows
  // of 192 fill the height of 768, so the fifth needs the new page.
  for (uint64_t i = 0; i < 5; ++i) atlas.Prepare({5, i}, row, row);
  ASSERT_TRUE(RunUntilPrepared());
  atlas.BeginFrame(Window, device);
  ASSERT_EQ(device.uploaded.size(), 1) << "four fit beside the small image, and the fifth opens a page";
  Texture* readied = device.uploaded.front();

  Refill();
  ASSERT_EQ(atlas.Find({11, 0}), nullptr) << "refilled";
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.Add({5, 0}, row).texture, readied);
}

TEST_F(AtlasTest, AnImageWaitingForItsFirstUseOutlivesARefillButNotItsTime) {
  // The two ways of drawing differ in size, so the region tells which was used: 7 x 7 was prepared
  // ahead, 10 x 10 was drawn on the spot.
  const auto drawHere = [] { return Atlas::ForPage(Bitmap({10, 10})); };
  atlas.Add({1, 0}, Bitmap({10, 10}));
  atlas.Prepare({5, 0}, [] { return Atlas::ForPage(Bitmap({7, 7})); }, drawHere);
  ASSERT_TRUE(RunUntilPrepared());
  Refill();
  ASSERT_EQ(atlas.Find({11, 0}), nullptr) << "refilled";
  EXPECT_EQ(atlas.Add({5, 0}, drawHere).size, PixelSize(7, 7)) << "the prepared image";

  atlas.Prepare({5, 1}, [] { return Atlas::ForPage(Bitmap({7, 7})); }, drawHere);
  ASSERT_TRUE(RunUntilPrepared());
  RunFrames(Atlas::PreparedFrames + 1);
  atlas.BeginFrame(Window, device);
  EXPECT_EQ(atlas.Add({5, 1}, drawHere).size, PixelSize(10, 10)) << "drawn here, once the prepared one was let go of";
}

TEST_F(AtlasTest, APreparedImageWithATextureOfItsOwnIsAddedAheadAndKeptThroughARefillUntilItIsShown) {
  bool isDrawnHere = false;
  const auto drawHere = [&] {
    isDrawnHere = true;
    return Atlas::ForPage(Bitmap({10, 10}));
  };
  atlas.Add({1, 0}, Bitmap({10, 10}));
  atlas.Prepare({5, 0}, [] { return Atlas::ForPage(Bitmap({400, 400})); }, drawHere);
  // With its border the image is 402 high, too tall for a page, so it gets its own texture as soon
  // as it is drawn, without an `Add`. The count of 2 is that texture and the page.
  ASSERT_TRUE(RunUntilThreaded([&] {
    atlas.BeginFrame(Window, device);
    return atlas.TextureCount() == 2;
  }));
  ASSERT_EQ(device.uploaded.size(), 1) << "it does not wait in memory";

  Refill();
  EXPECT_EQ(atlas.Find({11, 0}), nullptr) << "refilled";
  // This look ends the protection that `Prepare` gave. The next `Refill` passes without one, and
  // the image is dropped.
  ASSERT_NE(atlas.Find({5, 0}), nullptr) << "though nothing looked for it";
  EXPECT_EQ(atlas.Find({5, 0})->size, PixelSize(400, 400));
  EXPECT_FALSE(isDrawnHere);
  atlas.Add({1, 1}, Bitmap({10, 10}));
  Refill();
  EXPECT_EQ(atlas.Find({5, 0}), nullptr) << "once it was looked for, it is kept like any other";
}

TEST_F(AtlasTest, AnImageThatIsHereWhenItIsPreparedIsKeptThroughARefillUntilItIsShownAgain) {
  atlas.Add({5, 0}, Bitmap({100, 100}));
  RunFrames(Atlas::UnusedFrames);
  bool isDrawnAgain = false;
  const auto drawAgain = [&] {
    isDrawnAgain = true;
    return Atlas::ForPage(Bitmap({100, 100}));
  };
  // The image is already on the page, so preparing it draws nothing and merely protects it until
  // it is next looked for.
  atlas.Prepare({5, 0}, drawAgain, drawAgain);
  Refill();
  EXPECT_EQ(atlas.Find({11, 0}), nullptr) << "refilled";
  ASSERT_NE(atlas.Find({5, 0}), nullptr) << "though nothing looked for it";
  EXPECT_FALSE(isDrawnAgain) << "it is read back, not drawn again";
  Refill();
  EXPECT_EQ(atlas.Find({5, 0}), nullptr) << "once it was looked for, it is kept like any other";
}

TEST_F(AtlasTest, AnImageAddedWhileItIsPreparedIsTakenFromTheRasteriser) {
  const auto drawn = [] { return Atlas::ForPage(Bitmap({10, 10})); };
  atlas.Prepare({5, 0}, [] { return Atlas::ForPage(Bitmap({7, 7})); }, drawn);
  bool isDrawnHere = false;
  // No frame runs between the two calls, so the drawing may still be under way or not even begun.
  // `Add` has to end up with that result, 7 x 7, and not start its own.
  const AtlasRegion& region = atlas.Add({5, 0}, [&] {
    isDrawnHere = true;
    return drawn();
  });
  EXPECT_EQ(region.size, PixelSize(7, 7));
  EXPECT_FALSE(isDrawnHere);
}

}  // namespace
}  // namespace Engine
