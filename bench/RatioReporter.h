#pragma once

// A console reporter that also prints, at the end, how a measured benchmark
// compares with its floor: "name: X us, floor: Y us, ratio: Z".

#include <benchmark/benchmark.h>

#include <map>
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
            if (run.iterations > 0)
                microseconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * toMicroseconds(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [measured, floor] : pairs_) {
            auto m = microseconds_.find(measured);
            auto f = microseconds_.find(floor);
            if (m == microseconds_.end() || f == microseconds_.end() || f->second <= 0)
                continue;
            std::printf("%s: %.2f us, floor %s: %.2f us, ratio: %.2f\n", measured.c_str(), m->second,
                        floor.c_str(), f->second, m->second / f->second);
        }
    }

private:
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
    std::map<std::string, double> microseconds_;
};

} // namespace pathwise::bench
