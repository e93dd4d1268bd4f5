#pragma once

// A console reporter that also prints, at the end, how a measured benchmark
// compares with its floor: "name: X us, floor: Y us, ratio: Z". With
// repetitions the figures are the medians; with a single run, that run's.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pathwise::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (measured, floor) benchmark names.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            take(run);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& line : ratioLines())
            std::printf("%s\n", line.c_str());
    }

    // One line per pair whose two figures are known.
    std::vector<std::string> ratioLines() const {
        std::vector<std::string> lines;
        for (const auto& [measured, floor] : pairs_) {
            const auto m = figure(measured);
            const auto f = figure(floor);
            if (!m || !f || *f <= 0)
                continue;
            char line[512];
            std::snprintf(line, sizeof line, "%s: %.2f us, floor %s: %.2f us, ratio: %.2f",
                          measured.c_str(), *m, floor.c_str(), *f, *m / *f);
            lines.emplace_back(line);
        }
        return lines;
    }

private:
    // A repetition's run, or the median of the repetitions; the other
    // aggregates (mean, spread) are no figure of a run.
    void take(const Run& run) {
        const double us = run.GetAdjustedRealTime() * toMicroseconds(run.time_unit);
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                medians_[name] = us;
        } else if (run.iterations > 0) {
            single_[name] = us;
        }
    }

    std::optional<double> figure(const std::string& name) const {
        if (auto median = medians_.find(name); median != medians_.end())
            return median->second;
        if (auto single = single_.find(name); single != single_.end())
            return single->second;
        return std::nullopt;
    }

    static double toMicroseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1;
        case benchmark::kMillisecond:
            return 1e3;
        default:
            return 1e6;
        }
    }
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> single_;
    std::map<std::string, double> medians_;
};

} // namespace pathwise::bench
