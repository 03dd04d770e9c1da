#pragma once
// The fastest of the repetitions, besides Google Benchmark's mean, median and spread: on a machine
// that is busy with other work the fastest run is the one least disturbed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Bench {

inline benchmark::internal::Benchmark* WithFastest(benchmark::internal::Benchmark* benchmark) {
    return benchmark->ComputeStatistics("fastest", [](const std::vector<double>& runs) {
        return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
    });
}

}  // namespace Bench
