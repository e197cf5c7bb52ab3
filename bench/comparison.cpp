/*
 * Times two callables in alternation inside a manually timed Google Benchmark loop. The time of
 * the first becomes the iteration time, and the medians become counters and the label.
 */
#include "comparison.h"

#include <algorithm>
#include <vector>

namespace Bench {
namespace {

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // With an even count this takes the upper of the two middle values, index 2 of four; with none,
  // at() throws.
  return values.at(values.size() / 2);
}

}  // namespace

void Compare(benchmark::State& state, double limit, const Measure& ours, const Measure& floor) {
  // Caches fill, and the driver compiles its shaders.
  ours();
  floor();

  std::vector<double> ourTimes;
  std::vector<double> floorTimes;
  std::vector<double> ratios;
  while (state.KeepRunning()) {
    ourTimes.push_back(ours());
    floorTimes.push_back(floor());
    ratios.push_back(ourTimes.back() / floorTimes.back());
    state.SetIterationTime(ourTimes.back());
  }
  state.counters["ours"] = Median(ourTimes);
  state.counters["floor"] = Median(floorTimes);
  state.counters["ratio"] = Median(ratios);
  state.counters["limit"] = limit;
  Judge(state, Median(ratios) <= limit);
}

void Judge(benchmark::State& state, bool isWithinLimits) {
  state.SetLabel(isWithinLimits ? "within" : "OVER THE LIMIT");
}

}  // namespace Bench
