// Loading the largest project the tracker takes (900 topics, 4000 keyword
// lines of 999 characters) and painting all its rows, beside reading the
// same files' bytes plainly (the floor).

#include "LargeProject.h"
#include "QuietLoaderUi.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "project/LoadProject.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/RecordingPaintContext.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

using namespace pathwise;

namespace {

struct LargeProject {
    testing::TempDir dir;
    std::filesystem::path helpFile = tools::WriteLargeProject(dir.path());
};

const LargeProject& largeProject() {
    static const LargeProject project;
    return project;
}

void ReadProjectFilesPlainly(benchmark::State& state) {
    const auto& help = largeProject().helpFile;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* extension : {".HPJ", ".KEY"}) {
            std::ifstream in(std::filesystem::path(help).replace_extension(extension),
                             std::ios::binary);
            std::string content{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadProjectFilesPlainly)->Unit(benchmark::kMillisecond);

void LoadLargestProject(benchmark::State& state) {
    bench::QuietLoaderUi ui;
    tracker::PrivateProfileAccess profile;
    auto project = std::make_unique<tracker::Project>();
    for (auto _ : state) {
        const auto loaded =
            tracker::LoadProject(*project, {ui, profile, false}, largeProject().helpFile.string());
        benchmark::DoNotOptimize(loaded);
    }
    if (project->Table.TopicCount != 900 || project->Keywords.EntryCount != 4000)
        state.SkipWithError("the largest project did not load whole");
}
BENCHMARK(LoadLargestProject)->Unit(benchmark::kMillisecond);

// Every one of the 900 rows painted into a recording (the window made tall
// enough to show them all).
void PaintAllRows(benchmark::State& state) {
    testing::PrivateDesktop desktop;
    auto app = window::Application::start("BENCH", std::make_unique<window::HeadlessHost>());
    auto project = std::make_unique<tracker::Project>();
    tracker::TrackerState trackerState;
    tracker::LiveLinks links(*app);
    tracker::TOutlineWindow outline(*app, *project, trackerState, links);
    if (!outline.Create()) {
        state.SkipWithError("no outline window");
        return;
    }
    bench::QuietLoaderUi ui;
    tracker::PrivateProfileAccess profile;
    tracker::LoadProject(*project, {ui, profile, false}, largeProject().helpFile.string());
    outline.ClientRect = window::Rect{0, 0, 2000, 900 * project->Display.LineSpace};
    std::size_t operations = 0;
    for (auto _ : state) {
        window::RecordingPaintContext context;
        outline.paint(context, outline.ClientRect);
        operations = context.records().size();
        benchmark::DoNotOptimize(operations);
    }
    if (operations != 900 * 2 - 1)
        state.SkipWithError("not every row was painted");
}
BENCHMARK(PaintAllRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"LoadLargestProject", "ReadProjectFilesPlainly"},
        {"PaintAllRows", "ReadProjectFilesPlainly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
