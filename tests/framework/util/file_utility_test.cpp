/*
 * Runs the file helpers against a temporary folder on the real file system. Loads are tasks that
 * advance with the frames, so the tests drive them through Finish, while searches, folder creation
 * and renames return their result directly. The tests also pin down which failures throw and which
 * come back as false or as an empty list.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "framework/util/qn_file_utility.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

using namespace QnFileUtility;
using testing::ElementsAre;
using testing::IsEmpty;

struct FileUtilityTest : Testing::EngineTest {
  std::string At(std::string_view path) const { return (folder.Path() / path).string(); }

  // At("") ends in a separator, so cutting off its length leaves a path without a leading slash.
  std::vector<std::string> Relative(const std::vector<QnPathString>& paths) const {
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (const QnPathString& path : paths) names.push_back(path.ToString().substr(At("").size()));
    return names;
  }

  // Runs frames until the task has ended; GetResult then returns its value or throws its error.
  template <class T>
  T Finish(const Engine::Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    return task.GetResult();
  }

  Testing::TemporaryFolder folder;
};

TEST_F(FileUtilityTest, ALoadGivesTheWholeFileOrFails) {
  std::vector<uint8_t> bytes(2'500'000);
  // The pattern repeats every 251 bytes, a prime, so blocks of a power of two that were swapped or
  // repeated would not match.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  folder.Write("large", std::string(bytes.begin(), bytes.end()));
  folder.Write("empty", "");
  EXPECT_TRUE(Finish(LoadFromFileAsync(At("large"))) == bytes);
  // An empty file gives no value at all, not an empty list of bytes.
  EXPECT_FALSE(Finish(LoadFromFileAsync(At("empty"))));
  EXPECT_THROW(Finish(LoadFromFileAsync(At("missing"))), Engine::IoError);
  // At("") is the folder itself, which cannot be loaded as a file.
  EXPECT_THROW(Finish(LoadFromFileAsync(At(""))), Engine::IoError);

  const Engine::CancellationSource cancel;
  // This load has to be still under way when the next line tries the same file, since it is what
  // keeps the file locked.
  const auto cancelled = LoadFromFileAsync(At("large"), cancel.Token());
  EXPECT_THROW(Finish(LoadFromFileAsync(At("large"))), Engine::IoError) << "the file is not shared";
  cancel.Cancel();
  EXPECT_THROW(Finish(cancelled), Engine::OperationCancelledError);

  const auto cutShort = LoadFromFileAsync(At("large"));
  RunFrames();
  // The file loses one byte while its load is running, and the load must fail instead of returning
  // a shorter result.
  std::filesystem::resize_file(At("large"), bytes.size() - 1);
  EXPECT_THROW(Finish(cutShort), Engine::IoError);
}

TEST_F(FileUtilityTest, SearchesMatchWholeNames) {
  for (const char* file : {"a.txt", "é.txt", "a.txt.bak", "[a].txt", "in.txt/b.txt", "in.txt/deep/c"})
    folder.Write(file, "");
  // The pattern must cover the whole name, which rules out "a.txt.bak", and "in.txt" is a folder.
  // The results come sorted.
  EXPECT_THAT(Relative(EnumFiles(At(""), "*.txt")), ElementsAre("[a].txt", "a.txt", "é.txt"));
  // A question mark stands for one character, not one byte, so it matches "é". It cannot match the
  // three characters of "[a]".
  EXPECT_THAT(Relative(EnumFiles(At(""), "?.t*t", SearchOption::AllDirectories)),
              ElementsAre("a.txt", "in.txt/b.txt", "é.txt"));
  // Brackets are literal; read as a set of characters they would have matched "a.txt" instead.
  EXPECT_THAT(Relative(EnumFiles(At(""), "[a]*")), ElementsAre("[a].txt"));
  EXPECT_THAT(Relative(GetDirectories(At(""), "*", SearchOption::AllDirectories)),
              ElementsAre("in.txt", "in.txt/deep"));
  // A missing folder is an empty result for files but an error for directories.
  EXPECT_THAT(EnumFiles(At("missing")), IsEmpty());
  EXPECT_THROW(GetDirectories(At("missing")), Engine::IoError);
}

TEST_F(FileUtilityTest, OnlyEmptyLeavesAreListed) {
  EXPECT_TRUE(CreateDirectory(At("a/b")));
  EXPECT_FALSE(CreateDirectory(At("a")));
  CreateDirectory(At("a/c"));
  folder.Write("d/file", "");
  // The link leads back to the top folder, so a walk that followed it would go round in circles.
  std::filesystem::create_directory_symlink(folder.Path(), At("d/loop"));
  EXPECT_THROW(CreateDirectory(At("d/file")), Engine::IoError);

  std::vector<QnPathString> empty;
  ListUpEmptyDirectories(At(""), empty);
  // "a" holds two folders and "d" holds a file and a link, so neither counts as empty.
  EXPECT_THAT(Relative(empty), ElementsAre("a/b", "a/c"));
}

TEST_F(FileUtilityTest, ARenameReplacesNothingAndTellsWhetherItWorked) {
  folder.Write("one", "1");
  folder.Write("one_", "2");
  // "one_" is taken, so a second underscore is added.
  EXPECT_EQ(GetSafeTempName(At("one")), At("one__"));
  EXPECT_FALSE(Rename(At("one"), At("one_")));
  EXPECT_FALSE(Rename(At("missing"), At("two")));
  // "one_" is a file and cannot serve as a parent folder.
  EXPECT_FALSE(Rename(At("one"), At("one_/below")));
  EXPECT_TRUE(Rename(At("one"), At("new/place/one")));
  // The target becomes the folder's new name, trailing slash or not, and its contents move along
  // with it.
  EXPECT_TRUE(Rename(At("new"), At("moved/")));
  EXPECT_FALSE(Exist(At("one")));
  EXPECT_EQ(Engine::Files::Read(At("moved/place/one")), "1");
  EXPECT_EQ(Engine::Files::Read(At("one_")), "2");
}

}  // namespace
}  // namespace Quarn::Core
