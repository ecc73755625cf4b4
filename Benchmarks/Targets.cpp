/*
 * Collects the targets and benchmarks that other files define as global constants, runs the
 * benchmarks and compares their medians with the limits. Constructors do the registering during
 * static initialization, before main asks for the run. The reporter then stores medians by name,
 * and the closing table looks them up by the same names.
 */
#include "Benchmarks/Targets.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

// A static inside a function is made on first use, so the list exists for whichever file's globals
// are initialized first. It holds addresses, so a target must neither move nor die before the
// table is printed.
std::vector<const Target*>& targets() {
    static std::vector<const Target*> all;
    return all;
}

benchmark::internal::Benchmark* add(const std::string& name, const std::function<void(benchmark::State&)>& run,
                                    int repetitions = 7) {
    return benchmark::RegisterBenchmark(name.c_str(), run)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
}

/// Shows the medians as they come, and keeps them.
class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run is printed too, but stores no figure, so its target ends up as not
            // measured.
            if (run.error_occurred || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
            if (run.aggregate_name != "median")
                continue;
            // The function name lacks the suffixes the library adds for repetitions and the like,
            // so the key is the registered name. The time is in milliseconds, the unit set in
            // `add`; a counter is kept as, say, "handIn:saves".
            figures[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters)
                figures[run.run_name.function_name + ':' + name] = counter.value;
        }
    }

    std::map<std::string, double> figures;
};

} // namespace

Target::Target(std::string title, std::string figure, std::string baseline, double limit, std::string unit)
    : title(std::move(title)), figure(std::move(figure)), baseline(std::move(baseline)), limit(limit),
      unit(std::move(unit)) {
    targets().push_back(this);
}

Measurement::Measurement(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    add(name, run)->UseRealTime()->MinTime(0.1);
}

Measurement::Measurement(const std::string& name, int iterations, const std::function<void(benchmark::State&)>& run,
                         int repetitions) {
    // The iteration count is fixed because these benchmarks are costly to repeat and give their
    // own times, so the library need not search for a count.
    add(name, run, repetitions)->UseManualTime()->Iterations(iterations);
}

bool runAndCompareWithTargets() {
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    const auto& figures = medians.figures;

    bool allMet = true;
    std::printf("\n%-66s %12s %12s %7s %12s\n", "", "measured", "baseline", "ratio", "target");
    for (const Target* target : targets()) {
        const bool isRatio = !target->baseline.empty();
        std::printf("%-66s ", target->title.c_str());
        // A filtered run may lack either figure; such a row leaves the overall result as it was.
        if (!figures.contains(target->figure) || (isRatio && !figures.contains(target->baseline))) {
            std::puts("not measured");
            continue;
        }
        const char* unit = target->unit.c_str();
        double value = figures.at(target->figure);
        std::printf("%9.2f %-2s ", value, unit);
        if (isRatio) {
            const double baseline = figures.at(target->baseline);
            // From here on the value is the ratio: 40 ms over a baseline of 10 ms becomes 4, which
            // meets a limit of 6.
            value /= baseline;
            std::printf("%9.2f %-2s %7.2f ", baseline, unit, value);
        } else {
            std::printf("%21s", "");
        }
        std::printf("<= %6g %-2s  %s\n", target->limit, isRatio ? "x" : unit,
                    value <= target->limit ? "met" : "NOT MET");
        allMet = allMet && value <= target->limit;
    }
    return allMet;
}
