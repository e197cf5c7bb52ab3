/*
 * Tests the store against real files, and where needed against real processes, signals and a limit
 * on file size. What a store holds in memory says nothing about the disk, so results are mostly
 * read through a second store opened on the same file, or as raw bytes. A flush in the background
 * has to be followed by `WaitForFlush`, or by the end of the store, before the file is looked at.
 * `StallingDisk` freezes such a flush halfway, so that a test can observe it there.
 */
#include "engine/platform/preference_store.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
 protected:
  std::set<std::string> FileNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      names.insert(entry.path().filename().string());
    return names;
  }

  // Has to stay above `file`, whose initialiser uses its path: members are initialised in the
  // order of their declaration.
  Testing::TemporaryFolder folder;
  Testing::LogCapture log;
  std::filesystem::path file = folder.Path() / "data" / "preferences.json";
};

class HostPreferenceStoreTest : public Testing::EngineTest {
 protected:
  Testing::LogCapture log;
};

TEST_F(PreferenceStoreTest, EachKindOfValueComesBackAsItself) {
  PreferenceStore store(file);
  store.SetInt("int", -3);
  store.SetFloat("whole", 2);
  store.SetString("text", "\"ロード\"");
  EXPECT_FALSE(PreferenceStore(file).HasKey("int"));
  store.Flush();

  const PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("int"), -3);
  EXPECT_EQ(reopened.GetFloat("whole"), 2);
  // A whole number stored as a float has to stay a float in the file. Were it read back as an
  // integer, this would give 2 instead of the fallback.
  EXPECT_EQ(reopened.GetInt("whole", 9), 9);
  EXPECT_EQ(reopened.GetString("text"), "\"ロード\"");
}

TEST_F(PreferenceStoreTest, EveryUnreadableFileIsKeptAside) {
  // One is cut short, one is valid JSON with a kind of value that the store does not take, and one
  // is empty. The readable "a" is not rescued from the first two: a file is accepted whole or not
  // at all.
  const std::array damaged{"{\"a\": 1, \"b\": ", "{\"a\": 1, \"b\": []}", ""};
  for (const char* contents : damaged) {
    Files::ReplaceAtomically(file, contents);
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    store.Flush();
  }
  EXPECT_EQ(log.Warnings().size(), damaged.size());
  for (int number = 0; const char* contents : damaged) {
    EXPECT_EQ(Files::Read(file.string() + ".damaged-" + std::to_string(++number)), contents);
  }
}

TEST_F(PreferenceStoreTest, NoFileLargerThanSettingsTakeIsReadOrWritten) {
  const auto fileOf = [](size_t size) {
    const std::string start = "{\n  \"a\": 1,\n  \"padding\": \"";
    // The closing quote, brace and two line breaks are the 4 bytes taken off here, so the result
    // is exactly `size` bytes long.
    return start + std::string(size - start.size() - 4, 'x') + "\"\n}\n";
  };
  Files::ReplaceAtomically(file, fileOf(PreferenceStore::MaxFileBytes));
  PreferenceStore store(file);
  EXPECT_TRUE(store.HasKey("a"));
  store.SetInt("b", 2);
  store.Flush();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than 1048576 bytes")));
  EXPECT_EQ(Files::Read(file), fileOf(PreferenceStore::MaxFileBytes));

  // Indented, these members take more room.
  std::string narrow = "{";
  // Stops within 20 bytes of the limit, and a member takes at most 11, as in "100000":0, with its
  // comma. The file itself is therefore small enough, and is refused for the size it would have
  // once written out again.
  for (int member = 0; narrow.size() < PreferenceStore::MaxFileBytes - 20; ++member)
    narrow += fmt::format("\"{}\":0,", member);
  narrow.back() = '}';
  for (const std::string& contents : {fileOf(PreferenceStore::MaxFileBytes + 1), narrow}) {
    // Frees the number 1, under which this round expects to find its own file set aside.
    std::filesystem::remove(file.string() + ".damaged-1");
    Files::ReplaceAtomically(file, contents);
    const Testing::LogCapture reading;
    EXPECT_FALSE(PreferenceStore(file).HasKey("a"));
    EXPECT_THAT(reading.Warnings(), ElementsAre(HasSubstr("more than 1048576 bytes")));
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), contents);
  }
}

TEST_F(PreferenceStoreTest, AFailedFlushLeavesTheOldFileAndKeepsTheValuesAndARunOfThemIsLoggedOnce) {
  for (const auto flushing : {PreferenceStore::Flushing::AtOnce, PreferenceStore::Flushing::InTheBackground}) {
    Testing::LogCapture saving;
    PreferenceStore store(file, flushing);
    store.SetString("text", "old");
    store.Flush();
    store.WaitForFlush();
    store.SetString("text", std::string(5000, 'n'));
    {
      // The short "old" fits into 100 bytes and the 5000 characters do not, so the three flushes
      // fail alike and may log one error between them. The values stay in the store, which is why
      // a bare `Flush` saves them once the disk has room.
      const Testing::FullDisk fullDisk(100);
      for (int attempt = 0; attempt < 3; ++attempt) {
        store.Flush();
        store.WaitForFlush();
      }
    }

    EXPECT_THAT(saving.TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(PreferenceStore(file).GetString("text"), "old");
    for (int attempt = 0; attempt < 2; ++attempt) store.Flush();
    store.WaitForFlush();
    EXPECT_EQ(PreferenceStore(file).GetString("text").size(), 5000u);
    EXPECT_THAT(saving.Information(), ElementsAre(HasSubstr("saved again")));
  }
}

TEST_F(PreferenceStoreTest, InTheBackgroundAFlushIsReportedAfterTheOnesBeforeIt) {
  PreferenceStore store(file, PreferenceStore::Flushing::InTheBackground);
  store.SetString("text", "saved");
  store.Flush();
  // The text alone is as long as a whole file may be, so this flush can fail for its size while
  // the one before is still being written.
  store.SetString("text", std::string(PreferenceStore::MaxFileBytes, 'n'));
  store.Flush();
  store.WaitForFlush();

  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than 1048576 bytes")));
  EXPECT_THAT(log.Information(), testing::IsEmpty()) << "the save before the failed one was taken for its end";
  EXPECT_EQ(PreferenceStore(file).GetString("text"), "saved");
}

TEST_F(PreferenceStoreTest, AFlushNeverWritesThroughWhatIsUnderItsTemporarysName) {
  const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  const std::filesystem::path other = folder.Path() / "other";
  std::filesystem::create_directories(file.parent_path());
  using Plant = void (*)(const std::filesystem::path&, const std::filesystem::path&);
  // Either link leads from the temporary's name to `other`, so writing to an existing file of that
  // name would change `other`. The cast picks one of the overloads. Below, `symlink_status` looks
  // at the file itself, where `status` would follow a link.
  for (const Plant plant : {Plant(&std::filesystem::create_symlink), Plant(&std::filesystem::create_hard_link)}) {
    Files::ReplaceAtomically(other, "kept");
    plant(other, temporary);
    PreferenceStore store(file);
    store.SetString("text", "saved");
    store.Flush();

    EXPECT_EQ(Files::Read(other), "kept");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(PreferenceStore(file).GetString("text"), "saved");
    EXPECT_THAT(FileNames(), ElementsAre("preferences.json"));
  }
}

TEST_F(PreferenceStoreTest, AKillDuringAFlushLeavesOneWholeGeneration) {
  const auto write = [](PreferenceStore& store, int generation) {
    store.SetInt("first", generation);
    store.SetString("padding", std::string(2000, 'x'));
    store.SetInt("second", generation);
    store.Flush();
  };
  PreferenceStore store(file);
  write(store, 1);

  RandomGenerator random(1);
  int lastSeen = 1;
  // Goes on past 40 rounds until some writer has finished a generation, since otherwise the kills
  // would have proved nothing. "first" and "second" stand on either side of the padding, so a file
  // mixed from two generations would show as a difference. The writer is waited for before the
  // file is opened, so nobody is still writing.
  for (int round = 0; round < 40 || lastSeen == 1; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int generation = lastSeen + 1;; ++generation) write(store, generation);
    }
    usleep(random.Range(0, 30000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const PreferenceStore survivor(file);
    ASSERT_GE(survivor.GetInt("first"), lastSeen);
    ASSERT_EQ(survivor.GetInt("first"), survivor.GetInt("second"));
    lastSeen = survivor.GetInt("first");
  }
  EXPECT_THAT(FileNames(), ElementsAre("preferences.json")) << "a killed writer's temporary file is left";
}

/// While it lives, a write that would take a file of this process past `bytes` is held up in the thread that makes it
/// until `Release`, and then fails as on a full disk. The main thread's writes fail at once.
class StallingDisk {
 public:
  // The handler is installed last, as it uses the thread number and both pipes. `_fullDisk` is a
  // member and so is set up before this body runs, which lets the handler here replace whatever
  // was set for the signal until then.
  explicit StallingDisk(rlim_t bytes) : _fullDisk(bytes) {
    mainThread = gettid();
    for (auto* ends : {&heldPipe, &releasePipe}) EXPECT_EQ(pipe(ends->data()), 0) << std::strerror(errno);
    struct sigaction holding{};
    holding.sa_handler = &Hold;
    sigaction(SIGXFSZ, &holding, &_previous);
  }
  StallingDisk(const StallingDisk&) = delete;
  StallingDisk& operator=(const StallingDisk&) = delete;
  // A test that returns early may leave a write held up, and its thread would then never end. The
  // old handler comes back before the pipes are closed, because `Hold` uses them.
  ~StallingDisk() {
    if (!_isReleased) Release();
    sigaction(SIGXFSZ, &_previous, nullptr);
    for (const int end : {heldPipe[0], heldPipe[1], releasePipe[0], releasePipe[1]}) close(end);
  }

  /// Whether a write is held up within 10 s.
  bool IsHolding() const {
    // The byte is waited for but not read, so asking again gives the same answer.
    pollfd held{.fd = heldPipe[0], .events = POLLIN};
    return poll(&held, 1, 10000) == 1;
  }
  void Release() {
    _isReleased = true;
    EXPECT_EQ(write(releasePipe[1], "r", 1), 1);
  }

 private:
  // The disk's signal comes to the thread that writes.
  static void Hold(int) {
    // The main thread is the one that calls `Release`, so holding it here would block for good.
    // Other threads announce themselves through one pipe and sleep on the other; when the handler
    // returns, their write fails. A handler is given nothing but the signal's number, hence the
    // static members, which allow one such disk at a time.
    if (gettid() == mainThread) return;
    const int error = errno;
    char released = 0;
    if (write(heldPipe[1], "h", 1) == 1) static_cast<void>(read(releasePipe[0], &released, 1));
    errno = error;
  }

  static inline pid_t mainThread = 0;
  static inline std::array<int, 2> heldPipe{};
  static inline std::array<int, 2> releasePipe{};
  const Testing::FullDisk _fullDisk;
  struct sigaction _previous{};
  bool _isReleased = false;
};

/// Has `store`, whose file `file` holds "old" as its text, flush "new" while the disk holds the write up, and expects
/// the flush not to wait for it.
void ExpectAFlushNotToWaitForTheDisk(PreferenceStore& store, const std::filesystem::path& file,
                                     Testing::LogCapture& log) {
  const std::string temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  store.SetString("text", "new");
  {
    // All but the end of the new file, which is as long as the old.
    StallingDisk disk(std::filesystem::file_size(file) - 2);
    // Runs in a thread of its own, so a flush that does wait shows up as a timeout here and does
    // not hang the test.
    auto flushing = std::async(std::launch::async, [&] { store.Flush(); });
    EXPECT_EQ(flushing.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the flush waited for the disk";
    ASSERT_TRUE(disk.IsHolding()) << "the flush never began to write";
    // A write that crosses the limit still stores the bytes below it, and the signal comes with
    // the attempt to go on. The text is thus already in the temporary file while `file` is
    // untouched.
    EXPECT_THAT(Files::Read(temporary), HasSubstr("\"new\""));
    disk.Release();
    store.WaitForFlush();
  }

  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not saved")));
  EXPECT_EQ(PreferenceStore(file).GetString("text"), "old");
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(PreferenceStoreTest, InTheBackgroundAFlushDoesNotWaitForTheDisk) {
  PreferenceStore store(file, PreferenceStore::Flushing::InTheBackground);
  store.SetString("text", "old");
  store.Flush();
  store.WaitForFlush();
  ExpectAFlushNotToWaitForTheDisk(store, file, log);
}

TEST_F(HostPreferenceStoreTest, FlushesInTheBackground) {
  PreferenceStore& store = PreferenceStore::Current();
  store.SetString("text", "old");
  store.Flush();
  store.WaitForFlush();
  ExpectAFlushNotToWaitForTheDisk(store, dataFolder.Path() / "preferences.json", log);
}

TEST_F(PreferenceStoreTest, InTheBackgroundTheLastFlushIsInTheFileWhenTheStoreEnds) {
  {
    // There is no `WaitForFlush` here: the end of this scope has to bring generation 50 to the
    // disk. Whether the earlier ones were written is left open.
    PreferenceStore store(file, PreferenceStore::Flushing::InTheBackground);
    for (int generation = 1; generation <= 50; ++generation) {
      store.SetInt("generation", generation);
      store.Flush();
    }
  }
  EXPECT_EQ(PreferenceStore(file).GetInt("generation"), 50);
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(PreferenceStoreTest, OpeningRemovesOnlyTheTemporariesOfEndedProcesses) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const pid_t running = fork();
  if (running == 0) {
    pause();
    _exit(0);
  }

  // Besides the names of a living process, whatever differs from the exact pattern is kept, even
  // by a leading zero, a minus sign or an added ending.
  const std::map<std::string, bool> isKept{
      {fmt::format("preferences.json.{}.tmp", ended), false},
      {fmt::format("preferences.json.{}.tmp", running), true},
      {fmt::format("preferences.json.{}.tmp", getpid()), true},
      {fmt::format("preferences.json.0{}.tmp", ended), true},
      {fmt::format("preferences.json.-{}.tmp", ended), true},
      {fmt::format("preferences.json.{}.tmp.old", ended), true},
      {fmt::format("other.json.{}.tmp", ended), true},
      {"preferences.json.tmp", true},
  };
  for (const auto& entry : isKept) folder.Write(std::filesystem::path("data") / entry.first, "{}");
  const PreferenceStore store(file);
  // Not before the store has been opened, as the process has to be alive at that moment.
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);

  for (const auto& [name, kept] : isKept) EXPECT_EQ(FileNames().contains(name), kept) << name;
}

}  // namespace
}  // namespace Engine
