// Preloaded into a program that is measured from outside. Once FRAME_PROBE_FRAMES frames have been presented, it prints
// the program's peak resident memory in KiB and ends it.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <GLES3/gl3.h>
#include <dlfcn.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static const char* const frames = std::getenv("FRAME_PROBE_FRAMES");
  static int presented = 0;

  swap(window);
  if (!frames || ++presented < std::atoi(frames)) return;
  glFinish();

  long peak = 0;
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> peak;
  }
  std::printf("frame-probe %ld\n", peak);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
