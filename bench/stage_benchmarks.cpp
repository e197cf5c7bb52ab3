#include <fstream>
#include <ranges>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "comparison.h"
#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "film.h"
#include "floors/bare_simulation.h"
#include "playtest/players.h"
#include "probed_run.h"
#include "scratch_folder.h"
#include "support/allocation_counter.h"
#include "tour.h"

namespace Bench {
namespace {

using namespace Engine;
using Playtest::GameRun;

/// A turn is a second of aiming and a second and a half of flight, with whatever the shot hits.
constexpr int AimingFrames = 60;
constexpr int FlightFrames = 90;

/// The game at the first turn of a stage.
class StageRun : public GameRun {
 public:
  explicit StageRun(int stage, std::optional<PixelSize> display = {})
      : GameRun({.stage = stage, .firstScene = "Game", .display = display}) {
    AwaitPage();
    StartStage();
    RunUntil(CanAim, "the first turn");
  }

  void Aim() { Pull(Playtest::SlingLevels()[Playtest::SlingLevels().size() / 2]); }
};

int StageCount() {
  const StageRun run(1);
  return GameRun::StageCount();
}

/// The mean seconds of a frame of the stage's first turn.
double FrameTimeOf(int stage) {
  StageRun run(stage);
  run.Aim();
  const double aiming = TimeOf(AimingFrames, [&] { run.RunFrame(); });
  run.LetGo();
  const double flight = TimeOf(FlightFrames, [&] { run.RunFrame(); });
  return (aiming * AimingFrames + flight * FlightFrames) / (AimingFrames + FlightFrames);
}

int BusiestStage() {
  static const int busiest = [] {
    std::pair<double, int> slowest;
    for (int stage = StageCount(); stage >= 1; --stage) {
      slowest = std::max(slowest, {std::min({FrameTimeOf(stage), FrameTimeOf(stage), FrameTimeOf(stage)}), stage});
    }
    return slowest.second;
  }();
  return busiest;
}

void BusiestStageFrame(benchmark::State& state) {
  const int stage = BusiestStage();
  BareSimulation bare;
  Compare(state, 4, [&] { return FrameTimeOf(stage); }, [&] { return TimeOf(240, [&] { bare.RunFrame(); }); });
  state.counters["stage"] = stage;
}
BENCHMARK(BusiestStageFrame)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The most that every tenth frame of the stage's first turn takes.
int DrawCallsOf(int stage) {
  StageRun run(stage, Layout::Window);
  auto& display = dynamic_cast<OffscreenDisplay&>(*run.Host().GetDisplay());
  int most = 0;
  run.Aim();
  for (int frame = 0; frame < AimingFrames + FlightFrames; ++frame) {
    if (frame == AimingFrames) run.LetGo();
    display.SetDrawing(frame % 10 == 9);
    run.RunFrame();
    most = std::max(most, Graphics::DrawCallCount());
  }
  return most;
}

void MostDrawCalls(benchmark::State& state) {
  constexpr int Limit = 20;
  std::pair<int, int> most;
  while (state.KeepRunning()) {
    for (int stage = StageCount(); stage >= 1; --stage) most = std::max(most, {DrawCallsOf(stage), stage});
  }
  state.counters["calls"] = most.first;
  state.counters["stage"] = most.second;
  state.counters["limit"] = Limit;
  Judge(state, most.first <= Limit);
}
BENCHMARK(MostDrawCalls)->Iterations(1)->Unit(benchmark::kSecond);

/// The share of the next frames that allocate.
double AllocatingShareOf(StageRun& run, int frames) {
  int allocating = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const Testing::AllocationCounter allocations;
    run.RunFrame();
    allocating += allocations.Count() > 0;
  }
  return static_cast<double>(allocating) / frames;
}

/// No frame of aiming may allocate. In flight those with a hit or the cannon reloading do, so that share is only
/// reported.
void AllocatingFrames(benchmark::State& state) {
  double aiming = 0;
  double flight = 0;
  while (state.KeepRunning()) {
    for (int stage = StageCount(); stage >= 1; --stage) {
      StageRun run(stage);
      run.Aim();
      // The preview lays out its dots first.
      run.RunFor(3);
      aiming = std::max(aiming, AllocatingShareOf(run, AimingFrames));
      run.LetGo();
      flight = std::max(flight, AllocatingShareOf(run, FlightFrames));
    }
  }
  state.counters["aiming"] = aiming;
  state.counters["flight"] = flight;
  Judge(state, aiming == 0);
}
BENCHMARK(AllocatingFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// Gives consent in the data folder, and returns what the mouse must do in a window of that size to get from the
/// splash to the given number of shots of the stage. A frame of the real window lasts at least as long as one here.
std::vector<MouseStep> RehearseShots(const std::filesystem::path& dataFolder, int stage, int shots = 1,
                                     PixelSize window = Layout::Window) {
  GameRun run({.dataFolder = dataFolder, .stage = stage});
  run.PassTitle();
  run.Restart();

  std::vector<MouseStep> steps;
  const auto drag = [&](Vector2 from, Vector2 to) {
    const auto inWindow = [&](Vector2 point) {
      const Vector2 share = point / run.Host().GetScreen().size;
      return PixelSize(Vector2(share.x, 1 - share.y) * Vector2(window));
    };
    // The same press and release here, so that the game gets as far as the window's will.
    run.RunFor(20.0 / 60);
    const int frame = static_cast<int>(Clock::FrameCount());
    steps.insert(steps.end(), {{frame, true, inWindow(from)}, {frame + 5, false, inWindow(to)}});
    run.Host().Press(from);
    run.RunFor(5.0 / 60);
    run.Host().Release(to);
    run.RunFrame();
  };
  const auto tap = [&](std::string_view button) { drag(GameRun::Find(button).value(), GameRun::Find(button).value()); };

  run.RunFor(5);
  tap("Title/Start");
  run.AwaitPage();
  tap("Page/Start");
  run.RunUntil([] { return GameRun::Phase() == Playtest::InGame::WaitShotId; }, "the start of the stage");
  const Playtest::SlingLevel& longest = Playtest::SlingLevels().back();
  for (int shot = 0; shot < shots; ++shot) {
    run.RunUntil([] { return GameRun::CanAim() || GameRun::Phase() != Playtest::InGame::WaitShotId; }, "the next turn");
    if (!GameRun::CanAim()) break;
    drag(GameRun::MidField, GameRun::MidField - Vector2(0, longest.MinY() + 10));
  }
  return steps;
}

void PeakMemory(benchmark::State& state) {
  constexpr double LimitMebibytes = 15;
  // The first stage would stop at its tutorial.
  const int stage = std::max(BusiestStage(), 2);
  while (state.KeepRunning()) {
    const ScratchFolder data;
    const auto mouse = RehearseShots(data.Path(), stage);
    const int frames = mouse.back().frame + FlightFrames;
    const double ours = RunProbed({BENCH_GAME, "--data-dir", data.Path()}, frames, mouse).peakMebibytes;
    const double floor = RunProbed({BENCH_BARE_WINDOW, "quads"}, frames).peakMebibytes;

    std::string log;
    std::getline(std::ifstream(data.Path() + "/analytics.jsonl"), log, '\0');
    if (log.find("\"shot\"") == std::string::npos) return state.SkipWithError("the game did not get as far as a shot");
    state.counters["ours/MiB"] = ours;
    state.counters["floor/MiB"] = floor;
    state.counters["above"] = ours - floor;
    state.counters["limit"] = LimitMebibytes;
    Judge(state, ours - floor <= LimitMebibytes);
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// The parts named in `TOUR_PARTS`, separated by commas, or else all of the tour's. A name that the tour lacks is kept,
/// and is then not walked.
std::vector<std::string_view> PartsToWalk() {
  const char* names = std::getenv("TOUR_PARTS");
  if (!names) return TourParts();
  std::vector<std::string_view> parts;
  for (const auto name : std::string_view(names) | std::views::split(',')) parts.emplace_back(name.begin(), name.end());
  return parts;
}

/// The real program on a walk through the whole game, in a window from the smallest to a phone's, each part of it from
/// its first frame. No frame after the first may take longer than two frames of a 60 Hz display. A part that the real
/// program plays otherwise than its rehearsal is rehearsed and played again, at most twice, and the row then fails.
void LongestFrame(benchmark::State& state, PixelSize window, bool isOnFourCores) {
  constexpr double LimitMilliseconds = 2000.0 / 60;
  constexpr int Tries = 3;
  const bool isLogging = std::getenv("FRAME_PROBE_LOG") != nullptr;
  const char* film = std::getenv("FRAME_PROBE_FILM");
  const std::string size = fmt::format("{}x{}", window.x, window.y);
  double longest = 0;
  int longCount = 0;
  int retries = 0;
  int walked = 0;
  std::vector<std::string_view> notWalked;
  while (state.KeepRunning()) {
    // The pictures that the game keeps in the user's cache last from part to part, as they would for a player.
    const ScratchFolder cache;
    for (const std::string_view part : PartsToWalk()) {
      uint64_t seed = 1;
      for (int tried = 1;; ++tried) {
        const ScratchFolder data;
        Rehearsal rehearsal;
        try {
          rehearsal = Rehearse(part, data.Path(), window, seed);
        } catch (const std::exception& error) {
          fmt::print(stderr, "{}: {}\n", size, error.what());
          notWalked.push_back(part);
          break;
        }
        seed = rehearsal.seed + 1;
        std::vector<std::string> command{BENCH_GAME, "--data-dir", data.Path(), "--size", size};
        if (isOnFourCores) command.insert(command.begin(), {"taskset", "--cpu-list", "0-3"});
        std::vector<std::string> variables{"XDG_CACHE_HOME=" + cache.Path()};
        const std::filesystem::path filmFolder =
            film ? std::filesystem::path(film) /
                       fmt::format("{}{} {}", size, isOnFourCores ? " on four cores" : "", part)
                 : std::filesystem::path();
        if (film) {
          std::filesystem::create_directories(filmFolder);
          variables.insert(variables.end(), {"FRAME_PROBE_FILM=" + filmFolder.string(),
                                             "FRAME_PROBE_FILM_AT=" + FilmedFrames(rehearsal)});
        }
        const ProbedRun run =
            RunProbed(command, rehearsal.frames, rehearsal.mouse, variables,
                      LogPace{data.Path() + "/analytics.jsonl", rehearsal.lineFrames, rehearsal.turns});
        if (film) MakeFilmSheets(filmFolder, rehearsal);
        if (const std::string log = PlayLog(data.Path()); !rehearsal.IsPlayedBy(log, run.turnsPlayed)) {
          fmt::print(stderr, "{}: the part \"{}\" went otherwise: its record says\n{}where it should say\n{}", size,
                     part, log, rehearsal.Expected(run.turnsPlayed));
          if (tried == Tries) {
            notWalked.push_back(part);
            break;
          }
          ++retries;
          continue;
        }
        if (rehearsal.turns) {
          fmt::print(stderr, "{}, {}: {} turns of the stage played where the rehearsal took {}, at try {}\n", size,
                     part, run.turnsPlayed, rehearsal.turnsRecord.rehearsedTurns, tried);
        }
        for (const auto& [frame, seconds] : run.longFrames) {
          if (isLogging)
            fmt::print(stderr, "{}, {}: frame {} took {:.1f} ms, after \"{}\"\n", size, part, frame, seconds * 1000,
                       rehearsal.MomentOf(frame, run.turnsEndFrame));
        }
        state.counters[fmt::format("{} ms", part)] = run.longestFrameSeconds * 1000;
        state.counters[fmt::format("{} long", part)] = run.longFrameCount;
        longest = std::max(longest, run.longestFrameSeconds * 1000);
        longCount += run.longFrameCount;
        ++walked;
        break;
      }
    }
  }
  state.counters["ms"] = longest;
  state.counters["long"] = longCount;
  state.counters["played again"] = retries;
  state.counters["limit ms"] = LimitMilliseconds;
  // A row that walked nothing has measured nothing.
  Judge(state, longest <= LimitMilliseconds && notWalked.empty() && walked > 0);
  // What was measured of the other parts is worth reading, so the row is kept, but it cannot pass.
  if (!notWalked.empty()) state.SetLabel(fmt::format("NOT WALKED: {}", fmt::join(notWalked, ", ")));
}
BENCHMARK_CAPTURE(LongestFrame, 450x800, PixelSize(450, 800), false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongestFrame, 750x1334, PixelSize(750, 1334), false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongestFrame, 1080x1920, PixelSize(1080, 1920), false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongestFrame, 450x800 on four cores, PixelSize(450, 800), true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongestFrame, 750x1334 on four cores, PixelSize(750, 1334), true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
