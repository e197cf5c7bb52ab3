/*
 * Runs a program with a probe library preloaded and gathers what the probe measured. RunProbed
 * hands the probe its orders in FRAME_PROBE_ environment variables and sends the child's standard
 * output into a pipe, from which ReadProbe picks the lines that begin with frame-probe. The
 * summary line completes the result; a pipe that ends without one makes RunProbed throw. The
 * seconds are measured here, not by the probe.
 */
#include "probed_run.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "scratch_folder.h"

namespace Bench {
namespace {

/// Unless the variables say otherwise, the program keeps what it draws in a cache of its own, which starts empty, as on
/// a first boot.
std::vector<std::string> ProbedEnvironment(int frames, const std::vector<MouseStep>& mouse,
                                           std::vector<std::string> variables, const std::optional<LogPace>& pace,
                                           const std::string& cacheFolder) {
  std::string script = "FRAME_PROBE_MOUSE=";
  // A press after frame 12 at pixel (225, 400) is written as "12 1 225 400 ".
  for (const auto& [frame, isDown, pixel] : mouse)
    script += fmt::format("{} {:d} {} {} ", frame, isDown, pixel.x, pixel.y);
  variables.insert(variables.end(),
                   {"LD_PRELOAD=" BENCH_FRAME_PROBE, "FRAME_PROBE_FRAMES=" + std::to_string(frames), script});
  if (pace) {
    variables.push_back("FRAME_PROBE_ANALYTICS=" + pace->log.string());
    variables.push_back(fmt::format("FRAME_PROBE_LINES={}", fmt::join(pace->lineFrames, " ")));
    if (const auto& turns = pace->turns) {
      variables.push_back(fmt::format("FRAME_PROBE_TURNS={} {} {}", turns->firstLine, turns->endLine,
                                      fmt::join(turns->firstSteps, " ")));
    }
  }
  variables.emplace_back("SDL_AUDIODRIVER=dummy");
  // The driver keeps the programs that it has compiled in the user's cache, where they stay.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // Names the folder that the driver would have used anyway, because XDG_CACHE_HOME is about to
  // point at the run's own cache, and the compiled programs would be lost with it. With only
  // HOME=/home/me this gives /home/me/.cache.
  if (!std::getenv("MESA_SHADER_CACHE_DIR") && (cacheHome || home)) {
    variables.push_back(
        fmt::format("MESA_SHADER_CACHE_DIR={}", cacheHome ? cacheHome : fmt::format("{}/.cache", home)));
  }
  variables.emplace_back("XDG_CACHE_HOME=" + cacheFolder);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) variables.emplace_back("SDL_VIDEODRIVER=offscreen");
  // Order matters, as getenv commonly takes the first of two entries with one name: the caller's
  // variables win over those added above, and both win over the inherited ones.
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  return variables;
}

// The pointers lead into the given strings, which must outlive them unchanged. The extra element
// stays null and ends the list for posix_spawnp.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
  return pointers;
}

/// Reads up to the probe's last line, and closes the pipe. Leaves the seconds alone.
std::optional<ProbedRun> ReadProbe(int pipeEnd) {
  FILE* output = fdopen(pipeEnd, "r");
  std::optional<ProbedRun> run;
  std::vector<LongFrame> longFrames;
  int turnsPlayed = 0;
  std::optional<int> turnsEndFrame;
  // Ends at the summary line or when no writer is left; lines that match no pattern are passed
  // over.
  for (std::array<char, 256> line{}; !run && std::fgets(line.data(), line.size(), output);) {
    long peak = 0;
    double milliseconds = 0;
    ProbedRun read;
    if (int frame = 0; std::sscanf(line.data(), "frame-probe-long %d %lf", &frame, &milliseconds) == 2) {
      longFrames.push_back({frame, milliseconds / 1000});
    } else if (int turns = 0, end = 0; std::sscanf(line.data(), "frame-probe-turns %d %d", &turns, &end) == 2) {
      turnsPlayed = turns;
      if (end >= 0) turnsEndFrame = end;
    } else if (std::sscanf(line.data(), "frame-probe %ld %lf %d %d", &peak, &milliseconds, &read.longestFrame,
                           &read.longFrameCount) == 4) {
      read.peakMebibytes = static_cast<double>(peak) / 1024;
      read.longestFrameSeconds = milliseconds / 1000;
      read.longFrames = std::move(longFrames);
      read.turnsPlayed = turnsPlayed;
      read.turnsEndFrame = turnsEndFrame;
      run = read;
    }
  }
  std::fclose(output);
  return run;
}

}  // namespace

ProbedRun RunProbed(std::vector<std::string> command, int frames, const std::vector<MouseStep>& mouse,
                    const std::vector<std::string>& variables, const std::optional<LogPace>& pace) {
  const ScratchFolder cache;
  std::vector<std::string> environment = ProbedEnvironment(frames, mouse, variables, pace, cache.Path());
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw Engine::IoError("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

  // The clock covers the spawn and stops once the summary is read, so the child's shutdown is not
  // counted.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawnp(&child, command.front().c_str(), &actions, nullptr, NullTerminated(command).data(),
                                 NullTerminated(environment).data());
  // While this copy of the write end stays open, the read cannot see the end of a program that
  // quits without a summary. After a failed spawn no writer is left, so the read ends at once.
  close(ends[1]);
  auto run = ReadProbe(ends[0]);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  posix_spawn_file_actions_destroy(&actions);
  // Only a child that was started is waited for. Its exit status is not looked at, since the
  // summary alone decides success.
  if (error == 0) waitpid(child, nullptr, 0);
  if (!run) throw Engine::IoError(command.front() + " ended before its frames were drawn");
  run->seconds = elapsed.count();
  return *run;
}

}  // namespace Bench
