/*
 * Compares the time to a first frame of the game and of a bare window.
 */
#include "comparison.h"
#include "probed_run.h"
#include "scratch_folder.h"

namespace Bench {
namespace {

void StartUp(benchmark::State& state) {
  // The temporary folder lasts until the whole expression ends, after the run.
  const auto startGame = [] { return RunProbed({BENCH_GAME, "--data-dir", ScratchFolder().Path()}, 1).seconds; };
  Compare(state, 1.25, startGame, [] { return RunProbed({BENCH_BARE_WINDOW}, 1).seconds; });
}
BENCHMARK(StartUp)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
