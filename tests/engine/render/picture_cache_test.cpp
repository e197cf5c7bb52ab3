#include "engine/render/picture_cache.h"

#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace Engine {
namespace {

Bitmap Picture(PixelSize size, uint8_t shade) {
  Bitmap bitmap(size);
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = {shade, static_cast<uint8_t>(i), 7, 200};
  return bitmap;
}

size_t FileCount(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::directory_iterator files(folder, error);
  return error ? 0 : static_cast<size_t>(std::distance(begin(files), end(files)));
}

TEST(PictureCacheTest, GivesBackWhatWasKeptAndDrawsOnlyWhatWasNot) {
  const Testing::TemporaryFolder folder;
  const PictureCache cache(folder.Path() / "pictures");
  int drawn = 0;
  const auto draw = [&] {
    ++drawn;
    return Picture({3, 2}, 9);
  };
  EXPECT_FALSE(cache.Has(1));
  EXPECT_EQ(cache.ReadOrDraw(1, draw).pixels, Picture({3, 2}, 9).pixels);
  EXPECT_TRUE(cache.Has(1));
  const PictureCache shared = cache;
  const Bitmap read = shared.ReadOrDraw(1, draw);
  EXPECT_EQ(read.size, PixelSize(3, 2));
  EXPECT_EQ(read.pixels, Picture({3, 2}, 9).pixels);
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(cache.Read(2)) << "another name";
}

TEST(PictureCacheTest, APictureWrittenARowAtATimeIsReadBackWholeWithItsSumTakenWhole) {
  const Testing::TemporaryFolder folder;
  const PictureCache cache(folder.Path());
  // Rows that end within the checksum's blocks of eight pixels, and one that is shorter than a block.
  for (const PixelSize& size : {PixelSize(5, 3), PixelSize(8, 2), PixelSize(1, 1), PixelSize(13, 4)}) {
    const Bitmap picture = Picture(size, 3);
    const auto width = static_cast<size_t>(size.x);
    cache.Write(2, size, [&](int y, std::span<Pixel> row) {
      ASSERT_EQ(row.size(), width);
      std::ranges::copy(std::span(picture.pixels).subspan(static_cast<size_t>(y) * width, width), row.begin());
    });
    const std::optional<Bitmap> read = cache.Read(2);
    ASSERT_TRUE(read) << fmt::format("{}x{}", size.x, size.y);
    EXPECT_EQ(read->size, size);
    EXPECT_EQ(read->pixels, picture.pixels);
  }
}

TEST(PictureCacheTest, DrawsAgainWhereTheFileIsGoneDamagedOrCannotBeWritten) {
  const Testing::TemporaryFolder folder;
  const std::filesystem::path pictures = folder.Path() / "pictures";
  const PictureCache cache(pictures);
  const Bitmap picture = Picture({4, 4}, 1);
  const std::filesystem::path file = pictures / "0000000000000001";
  const auto rewrite = [&](auto change) {
    cache.Write(1, picture);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
      {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 1); }},
      {"longer", [](std::string& bytes) { bytes += 'x'; }},
      {"a pixel changed", [](std::string& bytes) { bytes.back() ^= 1; }},
      {"another form", [](std::string& bytes) { bytes[0] = 'X'; }},
      {"another name", [](std::string& bytes) { bytes[8] ^= 1; }},
      {"a size too large", [](std::string& bytes) { bytes[19] = 0x7f; }},
      {"a size the file does not hold",
       [](std::string& bytes) {
         for (const int side : {16, 20}) bytes.replace(side, 4, "\x80\x3e\0\0", 4);
       }},
      {"empty", [](std::string& bytes) { bytes.clear(); }},
  };
  for (const auto& [what, damage] : damages) {
    rewrite(damage);
    EXPECT_FALSE(cache.Read(1)) << what;
    EXPECT_FALSE(std::filesystem::exists(file)) << what << ": a damaged file goes";
  }
  cache.Write(1, picture);
  std::filesystem::remove_all(pictures);
  EXPECT_FALSE(cache.Read(1)) << "the folder was deleted";
  cache.Write(1, picture);
  EXPECT_TRUE(cache.Read(1)) << "the folder is made again";

  // A folder that cannot be written to keeps nothing, and nothing fails.
  folder.Write("plain", "not a folder");
  const PictureCache unwritable(folder.Path() / "plain" / "pictures");
  EXPECT_EQ(unwritable.ReadOrDraw(1, [&] { return picture; }).pixels, picture.pixels);
  EXPECT_FALSE(unwritable.Has(1));
  EXPECT_FALSE(PictureCache().IsKeeping());
  EXPECT_FALSE(PictureCache().Read(1));
}

TEST(PictureCacheTest, KeepsToItsLimitLettingTheLeastRecentlyUsedGo) {
  const Testing::TemporaryFolder folder;
  const std::filesystem::path pictures = folder.Path() / "pictures";
  // Each file takes a little over 4 KiB: three fit, and a fourth brings it down to what two take.
  const PictureCache cache(pictures, 3 * (4096 + 64));
  const Bitmap picture = Picture({32, 32}, 5);
  cache.Write(1, picture);
  cache.Write(2, picture);
  cache.Write(3, picture);
  // Files written in the same instant would tie.
  const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (int name : {1, 2, 3}) {
    std::filesystem::last_write_time(pictures / fmt::format("{:016x}", name), past + std::chrono::minutes(name));
  }
  EXPECT_TRUE(cache.Read(1)) << "used again, so kept";
  cache.Write(4, picture);
  EXPECT_EQ(FileCount(pictures), 2);
  EXPECT_TRUE(cache.Has(1));
  EXPECT_FALSE(cache.Has(2));
  EXPECT_FALSE(cache.Has(3));
  EXPECT_TRUE(cache.Has(4));

  // What a copy writes, as the rasteriser's thread has one, counts against the same limit as what the cache it was
  // copied from writes; a count of its own would let the two fill the folder past it between them.
  const PictureCache copy = cache;
  copy.Write(5, picture);
  cache.Write(6, picture);
  EXPECT_LE(FileCount(pictures), 3);

  // So do the files that an earlier run left.
  const PictureCache later(pictures, 3 * (4096 + 64));
  later.Write(7, picture);
  later.Write(8, picture);
  EXPECT_LE(FileCount(pictures), 3);
}

}  // namespace
}  // namespace Engine
