// The help viewer's topic sources: reading the sources of a generated
// project of 900 topics (about 5 MB of RTF) beside reading the same bytes
// plainly (the floor); and showing a topic after a jump, from the click's
// hot spot to the topic's text painted (laid out and drawn into the headless
// host's recording).

#include "HelpSources.h"
#include "HelpViewer.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <iterator>

using namespace pathwise;

namespace {

constexpr int kTopics = 900;

std::string contextOf(int n) {
    char context[16];
    std::snprintf(context, sizeof context, "top%07d%d", n, n == 0 ? 0 : 1 + n % 3);
    return context;
}

// One topic of about 5.5 KB: a heading with its footnotes, then paragraphs
// with bold text, accents, jumps to neighbouring topics and a pop-up.
std::string topicSource(int n) {
    std::string rtf =
        "\\pard\\plain\\keepn\\f0\\fs28\\b #{\\footnote # " + contextOf(n) +
        "}${\\footnote $ Topic " + std::to_string(n) +
        "}K{\\footnote K dough;oven;proof}+{\\footnote + large:" + std::to_string(1000 + n) +
        "}Topic " + std::to_string(n) + "\\par\n";
    for (int p = 0; p < 14; ++p) {
        rtf +=
            "\\pard\\plain\\sb120\\f0\\fs20 The {\\b dough} of batch " + std::to_string(p) +
            " rests on the bench for a while before it is divided, shaped and proofed "
            "in the cabinet; the baker checks the {\\i temperature} caf\\'e9 side and "
            "moves on to the next step. See {\\uldb topic " +
            std::to_string((n + p + 1) % kTopics) + "}{\\v " + contextOf((n + p + 1) % kTopics) +
            "} and the {\\ul proof}{\\v " + contextOf(1) +
            "} before the bake starts in the deck oven at two hundred and thirty degrees.\\par\n";
    }
    return rtf + "\\page\n";
}

struct LargeSources {
    testing::TempDir dir;
    std::filesystem::path helpFile = dir / "LARGE.HLP";
    std::filesystem::path project = dir / "LARGE.HPJ";
    std::filesystem::path sources = dir / "LARGE.RTF";

    LargeSources() {
        std::string map = "[OPTIONS]\r\nTITLE=Large\r\n\r\n[FILES]\r\nLARGE.RTF\r\n\r\n[MAP] \r\n";
        std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
        for (int n = 0; n < kTopics; ++n) {
            map +=
                contextOf(n) + "\t" + std::to_string(n) + "\t;Topic " + std::to_string(n) + "\r\n";
            rtf += topicSource(n);
        }
        testing::writeTextFile(helpFile, "stands for the compiled help file\n");
        testing::writeTextFile(project, map);
        testing::writeTextFile(sources, rtf + "}\n");
    }
};

const LargeSources& largeSources() {
    static const LargeSources sources;
    return sources;
}

void ReadSourcesPlainly(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ifstream in(largeSources().sources, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        bytes = content.size();
        benchmark::DoNotOptimize(content.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(ReadSourcesPlainly)->Unit(benchmark::kMillisecond);

void ReadHelpSources(benchmark::State& state) {
    std::size_t topics = 0;
    for (auto _ : state) {
        const auto sources = helpsource::ReadHelpSources(largeSources().project);
        topics = sources ? sources->topics().size() : 0;
        benchmark::DoNotOptimize(topics);
    }
    if (topics != kTopics)
        state.SkipWithError("the sources did not read whole");
}
BENCHMARK(ReadHelpSources)->Unit(benchmark::kMillisecond);

// A jump as a click on a hot spot makes it, then the paint that shows the
// topic: the whole of a topic's text laid out and drawn.
void ShowTopicAfterJump(benchmark::State& state) {
    testing::PrivateDesktop desktop;
    auto app = window::Application::start("BENCH", std::make_unique<window::HeadlessHost>());
    winhelp::HelpExtension extension(std::nullopt);
    winhelp::HelpViewer viewer(*app, extension, std::make_unique<winhelp::RecordingPrinter>(), {});
    if (!app || !viewer.open()) {
        state.SkipWithError("no viewer");
        return;
    }
    viewer.startWith(largeSources().helpFile.string());
    app->paintNow();
    int next = 1;
    for (auto _ : state) {
        helpsource::Link jump;
        jump.kind = helpsource::Link::Kind::jump;
        jump.target = contextOf(next);
        viewer.follow(jump, {}, {100, 100});
        app->paintNow();
        next = next % (kTopics - 1) + 1;
    }
    const auto painted = app->host().lastPaint(viewer.mainWindow());
    if (painted.size() < 20)
        state.SkipWithError("the topic's text was not painted");
}
BENCHMARK(ShowTopicAfterJump)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"ReadHelpSources", "ReadSourcesPlainly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
