// The benchmarks' ratio line: from the single run, or from the medians when
// the benchmarks ran with repetitions (never from the spread or the mean).

#include "RatioReporter.h"

#include <gtest/gtest.h>

namespace pathwise::bench {
namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

// A run of `name` whose time per iteration is `us` microseconds.
BenchRun runOf(const std::string& name, double us, const std::string& aggregate = {}) {
    BenchRun run;
    run.run_name.function_name = name;
    run.time_unit = benchmark::kMicrosecond;
    run.iterations = 1;
    run.real_accumulated_time = us * 1e-6; // seconds
    if (!aggregate.empty()) {
        run.run_type = BenchRun::RT_Aggregate;
        run.aggregate_name = aggregate;
    }
    return run;
}

struct Case {
    const char* name;
    std::vector<BenchRun> runs;
    const char* line;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RatioReporterTest : public ::testing::TestWithParam<Case> {};

TEST_P(RatioReporterTest, ReportsTheRatioOfTheFigures) {
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{{"Send", "Floor"}});
    for (const BenchRun& run : GetParam().runs)
        reporter.ReportRuns({run});
    EXPECT_EQ(reporter.ratioLines(), std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RatioReporterTest,
    ::testing::Values(Case{"SingleRuns",
                           {runOf("Send", 120), runOf("Floor", 40)},
                           "Send: 120.00 us, floor Floor: 40.00 us, ratio: 3.00"},
                      Case{"MediansOfRepetitions",
                           {runOf("Send", 90), runOf("Send", 104), runOf("Send", 300),
                            runOf("Send", 164.67, "mean"), runOf("Send", 104, "median"),
                            runOf("Send", 40440.78, "stddev"), runOf("Send", 0.7, "cv"),
                            runOf("Floor", 38), runOf("Floor", 40), runOf("Floor", 41),
                            runOf("Floor", 39.67, "mean"), runOf("Floor", 40, "median"),
                            runOf("Floor", 121820.01, "stddev"), runOf("Floor", 0.04, "cv")},
                           "Send: 104.00 us, floor Floor: 40.00 us, ratio: 2.60"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pathwise::bench
