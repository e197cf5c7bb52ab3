#pragma once

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

namespace Bench {

/// Takes one measurement.
using Measure = std::function<double()>;

/// Measures ours and its floor turn and turn about, so that whatever else the machine does weighs on both. Reports the
/// median seconds of each and the median of their ratios, and says whether that is within the limit.
void Compare(benchmark::State& state, double limit, const Measure& ours, const Measure& floor);

/// Labels the result as within its limits, or not.
void Judge(benchmark::State& state, bool isWithinLimits);

/// The mean seconds of a call.
template <class Work>
double TimeOf(int calls, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int call = 0; call < calls; ++call) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace Bench
