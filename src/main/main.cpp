#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/errors.h"
#include "engine/platform/application.h"
#include "host/desktop/desktop_host.h"
#include "main/program.h"
#include "main/window_size.h"

namespace {

/// Loading, rasterising and compiling shaders leave free memory inside the heap, which the allocator keeps for later
/// unless it is asked to give it back. Twice a second, whatever has come free since is given back.
class HeapTrimmer {
 public:
  void OnFrame() {
    if (++_frame % Frames != 0) return;
    const size_t free = mallinfo2().fordblks;
    _freeAfterTrim = std::min(_freeAfterTrim, free);
    if (free <= _freeAfterTrim + Slack) return;
    malloc_trim(0);
    _freeAfterTrim = mallinfo2().fordblks;
  }

 private:
  static constexpr size_t Slack = size_t{1} << 20;
  static constexpr int64_t Frames = 30;

  int64_t _frame = 0;
  size_t _freeAfterTrim = 0;
};

int Run(int argc, char** argv) {
  Engine::Program program = Brackle::MakeProgram();
  Engine::DesktopHost::Options options{Engine::DesktopHost::DefaultDataFolder(), Brackle::DefaultAssetFolder()};

  CLI::App command("Brackle: pull down, let go, and clear the field.", "brackle");
  command.add_option("--data-dir", options.dataFolder, "Where progress and logs are kept")->option_text("DIR");
  command.add_option("--assets", options.assetFolder, "Where the game's content is")->option_text("DIR");
  command.add_option("--scene", program.firstScene, "The scene to start in")->option_text("NAME");
  Brackle::AddWindowSizeOption(command, options.windowSize, "The window's size");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  }
  if (!std::filesystem::is_directory(options.assetFolder)) {
    throw Engine::IoError(fmt::format("there is no asset folder at {}", options.assetFolder.string()));
  }

  Engine::DesktopHost host(options);
  Engine::Runtime runtime(host, program);
  HeapTrimmer heap;
  while (!Engine::Application::ExitStatus()) {
    runtime.RunFrame();
    heap.OnFrame();
    host.WaitForNextFrame();
  }
  return *Engine::Application::ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  // Left to itself the allocator raises this limit, and then keeps the memory in which large pictures were rasterised.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Pictures drawn ahead are drawn on a thread of their own, which would otherwise have a heap of its own that keeps
  // what they leave free, out of the trimmer's sight.
  mallopt(M_ARENA_MAX, 1);
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brackle: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
