// Preloaded into a program that is measured from outside. Once FRAME_PROBE_FRAMES frames have been presented, it prints
// the program's peak resident memory in KiB, the longest frame after the first in milliseconds and the number of that
// frame, and how many frames took longer than two frames of a 60 Hz display; then it ends the program. Until then it
// works the mouse as FRAME_PROBE_MOUSE says: a list of "frame isDown x y", and prints each frame that took longer, as
// "frame-probe-long", its number and its milliseconds. With FRAME_PROBE_LOG set it also says so on the standard error.
// With FRAME_PROBE_ANALYTICS naming the program's analytics log and FRAME_PROBE_LINES the frame after which each of its
// lines came when the script was recorded, the mouse and the end keep pace with the log (`PacedMouse`); with
// FRAME_PROBE_TURNS describing a stage's turns (`StageTurns`), those that the stage no longer needs are left out.
// Before its last line it prints how many of them were played (none without) and after which frame they ended (-1 if
// they did not), as "frame-probe-turns". It films the frames that FRAME_PROBE_FILM_AT names (`FilmFrame`).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include "frame_film.h"
#include "paced_mouse.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds LongFrame{2000.0 / 60};

struct Frames {
  int presented = 0;
  Clock::time_point lastPresented;
  Milliseconds longest{};
  int longestFrame = 0;
  int longCount = 0;

  void Present() {
    const Clock::time_point now = Clock::now();
    if (++presented > 1) {
      const Milliseconds took = now - lastPresented;
      if (took > longest) longest = took, longestFrame = presented;
      if (took > LongFrame) {
        ++longCount;
        std::printf("frame-probe-long %d %.1f\n", presented, took.count());
        if (std::getenv("FRAME_PROBE_LOG"))
          std::fprintf(stderr, "frame-probe: frame %d took %.1f ms\n", presented, took.count());
      }
    }
    lastPresented = now;
  }
};

std::istringstream Variable(const char* name) {
  const char* value = std::getenv(name);
  return std::istringstream(value ? value : "");
}

struct Step {
  int frame;
  bool isDown;
  int x;
  int y;
};

/// "firstLine endLine" and where each turn begins among the steps, then where the last ends.
std::optional<Bench::StageTurns> ReadTurns() {
  auto description = Variable("FRAME_PROBE_TURNS");
  Bench::StageTurns turns;
  if (!(description >> turns.firstLine >> turns.endLine)) return std::nullopt;
  for (size_t step = 0; description >> step;) turns.firstSteps.push_back(step);
  return turns;
}

Bench::PacedMouse<Step> ReadScript() {
  std::vector<Step> steps;
  auto script = Variable("FRAME_PROBE_MOUSE");
  for (Step step{}; script >> step.frame >> step.isDown >> step.x >> step.y;) steps.push_back(step);
  std::vector<int> lineFrames;
  auto lines = Variable("FRAME_PROBE_LINES");
  for (int frame = 0; lines >> frame;) lineFrames.push_back(frame);
  return {std::move(steps), std::move(lineFrames), ReadTurns()};
}

/// Read again when the file has grown.
const Bench::LogLines& LinesOfLog() {
  static const char* path = std::getenv("FRAME_PROBE_ANALYTICS");
  static off_t counted = -1;
  static Bench::LogLines lines;
  struct stat status{};
  if (!path || stat(path, &status) != 0 || status.st_size == counted) return lines;
  counted = status.st_size;
  std::ifstream log(path);
  lines = Bench::ReadLogLines(log);
  return lines;
}

Bench::PacedMouse<Step>& Mouse() {
  static Bench::PacedMouse<Step> mouse = ReadScript();
  return mouse;
}

/// Returns how many frames the mouse has been held back.
int WorkMouse(int frame) {
  Bench::PacedMouse<Step>& mouse = Mouse();
  mouse.After(frame, LinesOfLog(), [](const Step& step) {
    SDL_Event event{.button = {.type = step.isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .button = SDL_BUTTON_LEFT,
                               .state = static_cast<Uint8>(step.isDown),
                               .x = step.x,
                               .y = step.y}};
    SDL_PushEvent(&event);
  });
  return mouse.Lag();
}

[[noreturn]] void Report(const Frames& frames) {
  long peak = 0;
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> peak;
  }
  std::printf("frame-probe-turns %d %d\n", Mouse().TurnsPlayed(), Mouse().EndFrame().value_or(-1));
  std::printf("frame-probe %ld %.1f %d %d\n", peak, frames.longest.count(), frames.longestFrame, frames.longCount);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static Frames frames;
  static int lag = 0;

  Bench::FilmFrame(window, frames.presented + 1 - lag);
  swap(window);
  // Off screen nothing holds the driver back from queueing frames, which would count as the program's memory and
  // hide the time that drawing takes.
  glFinish();
  frames.Present();
  lag = WorkMouse(frames.presented);
  if (int due = 0; Variable("FRAME_PROBE_FRAMES") >> due && frames.presented >= due + lag) Report(frames);
}
