#include "engine/render/atlas.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

class AtlasTest : public Testing::EngineTest {
 protected:
  /// A page is 1024 pixels square in this window.
  Atlas atlas{{450, 800}};

  /// Where a region lies in its texture, in pixels and with its border.
  static std::pair<PixelSize, PixelSize> Extent(const AtlasRegion& region) {
    const Vector2 side = region.texture->Size();
    return {PixelSize(glm::round(region.uv.Min() * side)) - 1, region.size + 2};
  }
};

TEST_F(AtlasTest, ImagesOfManySizesShareAPageWithoutOverlapping) {
  std::vector<AtlasRegion> regions;
  for (uint64_t i = 0; i < 60; ++i) {
    const PixelSize size(20 + i * 37 % 200, 10 + i * 53 % 150);
    regions.push_back(atlas.Add({1, i}, Bitmap(size)));
  }
  EXPECT_EQ(atlas.TextureCount(), 1) << "these fill a little over half a page";

  for (size_t a = 0; a < regions.size(); ++a) {
    const auto [origin, size] = Extent(regions[a]);
    ASSERT_EQ(regions[a].texture, regions.front().texture);
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(origin, PixelSize(0))) &&
                glm::all(glm::lessThanEqual(origin + size, PixelSize(1024))));
    for (size_t b = 0; b < a; ++b) {
      const auto [otherOrigin, otherSize] = Extent(regions[b]);
      const bool isApart = glm::any(glm::greaterThanEqual(origin, otherOrigin + otherSize)) ||
                           glm::any(glm::greaterThanEqual(otherOrigin, origin + size));
      ASSERT_TRUE(isApart) << "regions " << a << " and " << b << " overlap";
    }
  }
}

TEST_F(AtlasTest, ALargeImageThatFitsNoPageTakesATextureOfItsOwn) {
  for (uint64_t i = 0; i < 4; ++i) atlas.Add({1, i}, Bitmap({1000, 250}));
  ASSERT_EQ(atlas.TextureCount(), 1);

  const AtlasRegion large = atlas.Add({2, 0}, Bitmap({300, 300}));
  EXPECT_EQ(atlas.TextureCount(), 2);
  EXPECT_EQ(large.texture->Size(), PixelSize(302));
  const AtlasRegion small = atlas.Add({2, 1}, Bitmap({100, 100}));
  EXPECT_EQ(atlas.TextureCount(), 3) << "a small one opens a page";
  EXPECT_EQ(small.texture->Size(), PixelSize(1024));
}

}  // namespace
}  // namespace Engine
