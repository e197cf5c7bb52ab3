/*
 * Pins down the path type, which works on text alone except where GetFullPath asks for the current
 * directory. Paths are normalised when they are built, so the later operations can expect forward
 * slashes and no trailing one. The tests go on from there to names and extensions, joining, and
 * taking pieces by name or by depth.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "framework/util/qn_path_string.h"

namespace Quarn::Core {
namespace {

using Path = QnPathString;
using testing::ElementsAre;

void ExpectTexts(std::initializer_list<std::pair<Path, const char*>> cases) {
  for (int row = 0; const auto& [path, text] : cases) EXPECT_EQ(path.Value(), text) << "row " << row++;
}

TEST(PathString, IsNormalisedAndKeepsNullApartFromEmpty) {
  // Backslashes turn into slashes and trailing slashes go, which leaves nothing of a lone "/".
  ExpectTexts({{Path("C:\\data\\"), "C:/data"}, {Path("/x/y//"), "/x/y"}, {Path("/"), ""}});
  // Only a leading slash makes a path absolute; a drive letter does not.
  EXPECT_TRUE(Path("\\x").IsAbsolute());
  EXPECT_FALSE(Path("C:/data").IsAbsolute());
  EXPECT_EQ(Path(std::nullopt), Path::Null);
  EXPECT_NE(Path::Null, Path::Empty);
  EXPECT_EQ(Path("a/../b/./c").GetFullPath(), Path((std::filesystem::current_path() / "b/c").string()));
}

TEST(PathString, OnlyTheLastStepHasAnExtension) {
  struct Case {
    const char *path, *directory, *name, *stem, *extension, *changed;
  };
  // Only the last dot of the last step counts, so the dot in "/a.d" is ignored. The name ".rc" is
  // all extension and becomes ".x", while the bare dot of "b." gives no extension and is replaced,
  // not doubled. An empty path stays empty.
  for (const Case& row : {Case{"a/b.tar.gz", "a", "b.tar.gz", "b.tar", ".gz", "a/b.tar.x"},
                          {"/a.d/b", "/a.d", "b", "b", "", "/a.d/b.x"},
                          {".rc", "", ".rc", "", ".rc", ".x"},
                          {"b.", "", "b.", "b", "", "b.x"},
                          {"", "", "", "", "", ""}}) {
    const Path path(row.path);
    EXPECT_EQ(path.GetFileName(), row.name);
    EXPECT_EQ(path.GetFileNameWithoutExtension(), row.stem);
    EXPECT_EQ(path.GetExtension(), row.extension);
    ExpectTexts({{path.GetDirectoryName(), row.directory},
                 {path.ChangeExtension("x"), row.changed},
                 {path.ChangeExtension(".x"), row.changed}});
  }
  // A null extension removes the old one together with its dot.
  ExpectTexts({{Path("a/b.c").ChangeExtension(std::nullopt), "a/b"}});
}

// Unlike the standard library's path operator, a right-hand side with a leading slash does not
// replace the left: "/a/" and "/b" give "/a/b".
TEST(PathString, CombiningAlwaysAppends) {
  const std::vector<std::string> texts{"/a", "b", "c"};
  const std::vector<Path> paths = QnPathStringHelper::ToQnPathStrings(texts);
  // Null pieces are skipped. A count limits how many pieces are joined: 2 gives "a/b", and 0 still
  // gives the first piece, while -1 or a count beyond the end takes them all.
  ExpectTexts({{Path("a") + "\\b/", "a/b"},
               {Path("a") + "", "a"},
               {Path("a") + "/", "a"},
               {"/a/" + Path("/b"), "/a/b"},
               {Path::Combine(texts), "a/b/c"},
               {Path::Combine(std::vector{QnString("a"), QnString::Null, QnString("c")}), "a/c"},
               {Path::Combine(paths, 2), "a/b"},
               {Path::Combine(paths, 0), "a"},
               {Path::Combine(paths, 9), "a/b/c"},
               {Path::Combine(paths, -1), "a/b/c"}});
  EXPECT_THROW(Path::Null + "a", Engine::ArgumentNullError);
}

TEST(PathString, PiecesAreTakenByNameOrByDepth) {
  const Path path("/root/x/y");
  // By depth, steps are counted from 0 at "root" and the end is exclusive, so (1, 2) is just "x".
  // An end beyond the last step is cut to it, an end of 0 sets no limit, and a start beyond the
  // last step gives the empty path.
  ExpectTexts({{path.GetRelativePath("root"), "x/y"},
               {path.GetRelativePath("/root"), ""},
               {path.GetRelativePath("\\x\\"), "y"},
               {path.GetRelativePath("/"), "root/x/y"},
               {path.GetRelativePath(2), "y"},
               {path.GetRelativePath(3), ""},
               {path.GetRelativePath(1, 2), "x"},
               {path.GetRelativePath(1, 9), "x/y"},
               {path.GetRelativePath(0, 0), "root/x/y"}});
  EXPECT_THROW(path.GetRelativePath(2, 1), Engine::OutOfRangeError);
  // The leading slash adds no empty step, but a doubled slash inside the path does.
  EXPECT_THAT(QnPathStringHelper::ToStrings(Path("/a//b").Split()), ElementsAre("a", "", "b"));
  // The argument is normalised to "t/x" and compared as text, so a match may run across a slash.
  EXPECT_TRUE(path.Contains("t\\x"));
  EXPECT_FALSE(path.Contains(""));
  // Under compares text as well, not whole steps, so "a/bc" counts as under "a/b".
  EXPECT_TRUE(Path("a/bc").Under(Path("a/b")));
  EXPECT_FALSE(Path("a").Under(Path("a/b")));
}

}  // namespace
}  // namespace Quarn::Core
