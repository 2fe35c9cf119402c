#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Reports the time of one call as the counter "per_call", for benchmarks whose every iteration
// runs a whole batch of `callsPerIteration` calls.
inline void PerCall(benchmark::State& state, std::size_t callsPerIteration) {
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(callsPerIteration),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
