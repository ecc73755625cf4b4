#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

/// One row of the closing table: a measured figure, and the most it may be. With a baseline the limit is a ratio.
/// A figure is a benchmark's name for its median milliseconds, or "name:counter". Defining one registers it.
struct Target {
    Target(std::string title, std::string figure, std::string baseline, double limit, std::string unit = "ms");

    std::string title;
    std::string figure;
    std::string baseline;
    double limit;
    std::string unit;
};

/// Registers `run` under `name`, to be repeated a few times. Defining one registers it.
struct Measurement {
    /// The library times the loop over the state.
    Measurement(const std::string& name, const std::function<void(benchmark::State&)>& run);
    /// Each of `iterations` reports its own time, through `timed`; the figure is the median of `repetitions`.
    Measurement(const std::string& name, int iterations, const std::function<void(benchmark::State&)>& run,
                int repetitions = 7);
};

/// Counts only `work` towards the current iteration.
inline void timed(benchmark::State& state, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// Runs the benchmarks and prints the table. Returns whether every target that was measured is met.
bool runAndCompareWithTargets();
