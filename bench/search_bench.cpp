// The searches over the largest project (900 topics): a word search with
// five criteria of 1000 topic numbers each, and a title search through all
// 900 titles; beside reading the same 5000 numbers plainly (the floor).

#include "LargeProject.h"
#include "QuietLoaderUi.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "project/LoadProject.h"
#include "search/TitleSearch.h"
#include "search/WordSearch.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace pathwise;

namespace {

// The largest project, with five keywords of 1000 topic numbers each.
struct SearchFixture {
    testing::TempDir dir;
    std::unique_ptr<tracker::Project> project = std::make_unique<tracker::Project>();
    tracker::SearchState search;

    SearchFixture() {
        bench::QuietLoaderUi ui;
        tracker::PrivateProfileAccess profile;
        tracker::LoadProject(*project, {ui, profile, false},
                             tools::WriteLargeProject(dir.path()).string());
        auto& keywords = project->Keywords;
        keywords.EntryCount = 0;
        for (int k = 0; k < tracker::SearchState::MaxCriteria; ++k) {
            std::string list;
            for (int n = 0; n < 1000; ++n)
                list += (n == 0 ? "" : ",") + std::to_string((n * 7 + k * 13) % 900);
            const std::string word = "criterion" + std::to_string(k);
            keywords.Entries[static_cast<std::size_t>(keywords.EntryCount++)] =
                tracker::KeywordRecord{word, list};
            search.SearchCriteria[static_cast<std::size_t>(k)] = word;
        }
        search.CriteriaCount = tracker::SearchState::MaxCriteria;
    }
};

SearchFixture& fixture() {
    static SearchFixture f;
    return f;
}

void ReadTopicNumbersPlainly(benchmark::State& state) {
    const auto& keywords = fixture().project->Keywords;
    long sum = 0;
    for (auto _ : state) {
        for (int k = 0; k < keywords.EntryCount; ++k) {
            const char* p = keywords.Entries[static_cast<std::size_t>(k)].TopicList.c_str();
            while (*p != '\0') {
                char* end = nullptr;
                sum += std::strtol(p, &end, 10);
                p = *end == ',' ? end + 1 : end;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReadTopicNumbersPlainly)->Unit(benchmark::kMicrosecond);

void WordSearchFiveCriteria(benchmark::State& state) {
    auto& f = fixture();
    tracker::ResultList list;
    for (auto _ : state) {
        for (const bool useAnd : {false, true}) {
            f.search.AndCriteria = useAnd;
            (void)tracker::RunWordSearchOn(list, f.project->Table, f.project->Keywords, f.search);
        }
        benchmark::DoNotOptimize(list.Count);
    }
}
BENCHMARK(WordSearchFiveCriteria)->Unit(benchmark::kMicrosecond);

void TitleSearchAllTitles(benchmark::State& state) {
    auto& f = fixture();
    tracker::ResultList list;
    for (auto _ : state) {
        // A phrase no title holds: every one of the 900 titles is looked at.
        const auto outcome =
            tracker::RunTitleSearchOn(list, f.project->Table, "no such phrase", false, true);
        benchmark::DoNotOptimize(outcome.found);
    }
}
BENCHMARK(TitleSearchAllTitles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"WordSearchFiveCriteria", "ReadTopicNumbersPlainly"},
        {"TitleSearchAllTitles", "ReadTopicNumbersPlainly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
