/*
 * Opens a `Typeface` from broken font files, where it must throw an `AssetError` that starts with
 * the path, and without a path, where it must measure glyphs.
 */
#include "engine/render/typeface.h"

#include <random>

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/platform/files.h"
#include "support/temporary_folder.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

TEST(Typeface, AFontThatCannotBeOpenedIsNamedAndLeavesNothingBehind) {
  const std::string font = Files::Read(BRACKLE_FONT_FILE);
  std::string noise(font.size(), '\0');
  // The fixed seed gives the same noise on every run.
  std::mt19937 random(1);
  for (char& byte : noise) byte = static_cast<char>(random());
  const Testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "Font.ttf";
  for (const std::string& contents : {std::string(), font.substr(0, font.size() / 2), noise}) {
    folder.Write("Font.ttf", contents);
    EXPECT_THAT([&] { Typeface{file}; },
                testing::ThrowsMessage<AssetError>(testing::StartsWith(file.string() + ": the font cannot be opened")))
        << contents.size() << " bytes";
  }
#if __has_feature(address_sanitizer)
  // A constructor that throws never reaches its own destructor, so what it had acquired by hand
  // would show up here as a leak.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(Typeface, TheBuiltInFontMeasuresItsGlyphs) {
  Typeface typeface;
  EXPECT_GT(typeface.Advance('W'), typeface.Advance('i'));
  EXPECT_GT(typeface.DigitAdvance(), 0);
}

}  // namespace
}  // namespace Engine
