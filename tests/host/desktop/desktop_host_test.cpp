/*
 * Runs the desktop host against a real window on a private X server and drives it with xdotool.
 * The fixture starts the server, points the environment at it and a temporary folder, and then
 * creates the host and the runtime. Input arrives asynchronously, so the tests send a command and
 * run frames until its effect shows or time runs out.
 */
#include "host/desktop/desktop_host.h"

#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/application.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/pointer.h"
#include "support/spawn.h"
#include "support/temporary_folder.h"

namespace Engine {
namespace {

/// An X server of the test's own, which is the display while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw IoError("cannot make a pipe");
    const std::string writingEnd = std::to_string(ends[1]);
    // With -displayfd the server picks a free display number itself and writes it, followed by a
    // newline, to the pipe once it is ready.
    const char* command[] = {"Xvfb",       "-screen",          "0",    "1280x1280x24", "-noreset",
                             "-displayfd", writingEnd.c_str(), nullptr};
    const int error = posix_spawnp(&_server, command[0], nullptr, nullptr, const_cast<char**>(command), environ);
    // The test's own writing end has to be closed, or the read below would wait forever if the
    // server died or did not start, instead of meeting the end of the pipe.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (error != 0 || name == ":") throw IoError("cannot start Xvfb");
    setenv("DISPLAY", name.c_str(), 1);
    // Otherwise a Wayland session on the developer's machine could be chosen over the X server.
    unsetenv("WAYLAND_DISPLAY");
  }

  ~VirtualDisplay() {
    // The constructor either started a server or threw, so this is a real process id here; 0 would
    // signal the test's whole process group. Waiting afterwards leaves no zombie.
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
  }

 private:
  pid_t _server = 0;
};

struct PointerTrace : Component, IPointerHandler {
  std::optional<Vector2> pressed;
  std::optional<Vector2> dragged;
  std::optional<Vector2> released;

  static void Describe(TypeBuilder<PointerTrace>& type) { type.Base<Component>(); }

  void OnPointerPressed(Vector2 position) override { pressed = position; }
  void OnPointerDragged(Vector2 position) override { dragged = position; }
  void OnPointerReleased(Vector2 position) override { released = position; }
};

MATCHER_P2(IsAt, x, y, "") {
  if (arg) *result_listener << arg->x << ", " << arg->y;
  // An empty optional does not match. The tolerance of 3 units allows for a pixel of rounding,
  // which is 1.67 units in the first window size.
  return arg && glm::distance(*arg, Vector2(x, y)) < 3;
}

class DesktopHostTest : public testing::Test {
 protected:
  /// Carries out xdotool's commands on the window, and runs frames until they show.
  void Drive(std::string_view commands, const std::function<bool()>& hasShown) {
    // The commands are chained to the search in a single call, so %1 stands for the window it
    // found.
    ASSERT_EQ(std::system(fmt::format("xdotool search --name '^Brackle$' {}", commands).c_str()), 0);
    RunUntil(hasShown);
  }

  void RunUntil(const std::function<bool()>& condition) {
    // Gives up silently after 30 seconds by the host's clock; the caller's own check then reports
    // the failure.
    for (const double end = host.Now() + 30; !condition() && host.Now() < end;) {
      runtime.RunFrame();
      host.WaitForNextFrame();
    }
  }

  // The order of these members matters: the display and the cache variable must be set before the
  // host and the runtime are made, and the reverse order of destruction closes the host before its
  // display and folder go.
  VirtualDisplay display;
  Testing::TemporaryFolder folder;
  /// What the runtime draws is kept out of the user's own cache.
  const int cacheHome = setenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str(), 1);
  DesktopHost host{{.dataFolder = folder.Path(), .assetFolder = folder.Path(), .windowSize = {450, 800}}};
  Runtime runtime{host};
};

TEST_F(DesktopHostTest, KeepsWhatCanBeMadeAgainInTheUsersCacheHome) {
  EXPECT_EQ(host.CacheFolder(), folder.Path() / "cache/brackle");
  const char* home = std::getenv("HOME");
  for (const char* relative : {"", "cache"}) {
    // An empty or relative cache home is ignored in favour of the one below HOME. The environment
    // is read anew on each call, so the same host can be asked again.
    setenv("XDG_CACHE_HOME", relative, 1);
    EXPECT_EQ(host.CacheFolder(), std::filesystem::path(home ? home : ".") / ".cache/brackle")
        << "\"" << relative << "\"";
  }
  // Copied, since the pointer from getenv may no longer be valid once the variable is changed.
  const std::string kept = home ? home : "";
  setenv("HOME", "somewhere", 1);
  EXPECT_EQ(host.CacheFolder(), std::filesystem::path()) << "nothing is kept below the folder the program started in";
  unsetenv("HOME");
  EXPECT_EQ(host.CacheFolder(), std::filesystem::path());
  setenv("HOME", kept.c_str(), 1);
}

TEST_F(DesktopHostTest, TheMousePressesDragsAndReleasesInScreenUnitsAndTheWindowCloses) {
  auto& trace = Testing::Spawn(R"({"rect": {}, "components": {
    "Canvas": {}, "GraphicRaycaster": {}, "Image": {"raycastTarget": true}}})")
                    .AddComponent<PointerTrace>();

  Drive("mousemove --window %1 90 200 mousedown 1", [&] { return trace.pressed.has_value(); });
  // 450 x 800 pixels show 750 x 1334 units, a factor of 1.667. Screen y counts from the bottom, so
  // 200 pixels from the top become 1334 - 333, about 1000.
  EXPECT_THAT(trace.pressed, IsAt(150, 1000));
  Drive("mousemove --window %1 225 600", [&] { return trace.dragged.has_value(); });
  EXPECT_THAT(trace.dragged, IsAt(375, 333));
  Drive("mousemove --window %1 540 920 mouseup 1", [&] { return trace.released.has_value(); });
  EXPECT_THAT(trace.released, IsAt(900, -200)) << "outside the window";

  Drive("windowsize %1 375 1000", [&] { return host.GetScreen().size.y > 1334; });
  // The width of 375 gives a factor of 2, which would make the height 2000 units. It stops at
  // 1624, or 812 pixels, and leaves bars of 94 pixels above and below; pixel 194 is thus 100 below
  // the upper bar, and 1624 - 200 = 1424.
  EXPECT_EQ(host.GetScreen().size, Vector2(750, 1624));
  trace.pressed.reset();
  Drive("mousemove --window %1 100 194 click 1", [&] { return trace.pressed.has_value(); });
  EXPECT_THAT(trace.pressed, IsAt(200, 1424)) << "below the letterbox";

  std::raise(SIGTERM);
  RunUntil([] { return Application::ExitStatus().has_value(); });
  EXPECT_EQ(Application::ExitStatus(), 0);
}

}  // namespace
}  // namespace Engine
