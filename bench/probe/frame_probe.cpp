// Preloaded into a program that is measured from outside. Once FRAME_PROBE_FRAMES frames have been presented, it prints
// the program's peak resident memory in KiB and ends it. Until then it works the mouse as FRAME_PROBE_MOUSE says: a
// list of "frame isDown x y".

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

namespace {

std::istringstream Variable(const char* name) {
  const char* value = std::getenv(name);
  return std::istringstream(value ? value : "");
}

void WorkMouse(int frame) {
  auto script = Variable("FRAME_PROBE_MOUSE");
  for (int due = 0, isDown = 0, x = 0, y = 0; script >> due >> isDown >> x >> y;) {
    if (due != frame) continue;
    SDL_Event event{.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .button = SDL_BUTTON_LEFT,
                               .state = static_cast<Uint8>(isDown),
                               .x = x,
                               .y = y}};
    SDL_PushEvent(&event);
  }
}

[[noreturn]] void Report() {
  long peak = 0;
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> peak;
  }
  std::printf("frame-probe %ld\n", peak);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static int presented = 0;

  swap(window);
  // Off screen nothing holds the driver back from queueing frames, which would count as the program's memory.
  glFinish();
  WorkMouse(++presented);
  if (int frames = 0; Variable("FRAME_PROBE_FRAMES") >> frames && presented >= frames) Report();
}
