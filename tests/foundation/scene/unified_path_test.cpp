/*
 * Checks path handling on plain text through tables of inputs and expected results; no file is
 * touched. Paths are parsed from a system's form into one with forward slashes, then split,
 * compared and joined in that form. Failures are part of the contract, and the tests tell their
 * error types apart.
 */
#include "foundation/scene/unified_path.h"

#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace Wexlor {
namespace {

TEST(UnifiedPath, ParsesAndRestoresTheFormOfEachSystem) {
  using enum PathStyle;
  // A backslash is an ordinary character for Posix but a separator for Windows. One trailing
  // separator is dropped, so a// keeps one, and the root stays whole. A drive becomes the first
  // part of an absolute path, C:\Games turning into /C/Games, and returns as C: with forward
  // slashes.
  for (auto [style, text, unified, restored] :
       {std::tuple{Posix, "dir\\file", "dir\\file", "dir\\file"},
        {Posix, "/a/b/", "/a/b", "/a/b"},
        {Posix, "a//", "a/", "a/"},
        {Posix, "/", "/", "/"},
        {Windows, "/", "/", "/"},
        {Windows, "dir\\file\\", "dir/file", "dir/file"},
        {Windows, "C:\\Games\\save.dat", "/C/Games/save.dat", "C:/Games/save.dat"}}) {
    const auto path = UnifiedPath::Parse(text, style);
    EXPECT_EQ(path.ToString(), unified);
    EXPECT_EQ(path.AsOsFilePath(style), restored);
  }
}

TEST(UnifiedPath, SplitsIntoDirectoryNameAndExtension) {
  // The extension starts at the last dot of the name, so dots in directories do not count. A name
  // like .hidden is all extension with an empty stem, and a final dot belongs to neither part.
  for (auto [text, directory, name, stem, extension] : {std::tuple{"a/b/c.tar.gz", "a/b", "c.tar.gz", "c.tar", ".gz"},
                                                        {"/a", "/", "a", "a", ""},
                                                        {"v1.0/name", "v1.0", "name", "name", ""},
                                                        {".hidden", "", ".hidden", "", ".hidden"},
                                                        {"end.", "", "end.", "end", ""}}) {
    const UnifiedPath path(text);
    EXPECT_EQ(path.GetDirectory().ToString(), directory);
    EXPECT_EQ(path.GetFileName(), name);
    EXPECT_EQ(path.GetFileNameWithoutExtension(), stem);
    EXPECT_EQ(path.GetExtension(), extension);
  }
}

TEST(UnifiedPath, ContainsOnlyWhatLiesBelowASeparator) {
  // Letter case is ignored in the comparison, but the rest keeps the child's own spelling. An
  // empty parent contains relative paths.
  for (auto [parent, child, rest] :
       {std::tuple{"/ab", "/AB/c/D", "c/D"}, {"/", "/abc", "abc"}, {"a/", "a/b", "b"}, {"", "abc", "abc"}}) {
    EXPECT_TRUE(UnifiedPath(parent).Contains(UnifiedPath(child))) << child;
    EXPECT_EQ(UnifiedPath(child).GetRelativePathFrom(UnifiedPath(parent)).ToString(), rest);
  }
  // Sharing the first letters is not enough: /abc does not lie below /ab. Absolute and relative
  // paths do not contain each other either.
  for (auto [parent, child] : {std::pair{"/ab", "/abc"}, {"/ab/c", "/ab"}, {"/", "a"}, {"", "/a"}}) {
    EXPECT_FALSE(UnifiedPath(parent).Contains(UnifiedPath(child))) << child;
    EXPECT_THROW(UnifiedPath(child).GetRelativePathFrom(UnifiedPath(parent)), Engine::InvalidOperationError);
  }
  // A path contains itself but has no relative path from itself, and this raises a different error
  // than a path outside the parent does.
  for (const UnifiedPath& path : {UnifiedPath("/a"), UnifiedPath("/")}) {
    EXPECT_TRUE(path.Contains(path));
    EXPECT_THROW(path.GetRelativePathFrom(path), Engine::OutOfRangeError);
  }
}

TEST(UnifiedPath, AnAbsolutePathIsNeitherAppendedNorAnAsset) {
  const auto absolute = UnifiedPath::CreateAbsolute({"a", "b"});
  const auto relative = UnifiedPath::CreateRelative({"c", "d"});
  // The left side may be absolute, but the appended one must be relative. An asset path must be
  // relative as well.
  EXPECT_EQ(absolute.Combine(relative), UnifiedPath("/a/b/c/d"));
  EXPECT_EQ(relative.AsAssetPath(), "c/d");
  EXPECT_EQ(UnifiedPath::CreateRelative({}), UnifiedPath());
  EXPECT_THROW(relative.Combine(absolute), Engine::InvalidOperationError);
  EXPECT_THROW(absolute.AsAssetPath(), Engine::NotSupportedError);
}

}  // namespace
}  // namespace Wexlor
