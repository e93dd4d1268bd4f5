// Opening a help project as a word processor saves its sources: 20 RTF files
// of about 5 MB in all (a style sheet, code-page characters written as
// \'hh, tables, embedded pictures, keywords and jumps), generated at the
// start, read into the viewer's help file (project file, contents file,
// every source) beside reading the same bytes plainly (the floor). Five
// repetitions each; the ratio of their medians is printed at the end.

#include "HelpFile.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

using namespace pathwise;

namespace {

constexpr int kFiles = 20;
constexpr int kTopicsPerFile = 56; // about 250 KB a file
constexpr int kRepetitions = 5;

// A 4 by 4 pixel PNG, as Word embeds a picture (\pngblip, in hex).
constexpr const char* kPicture =
    "89504e470d0a1a0a0000000d4948445200000004000000040802000000269309290000001049444154789c6338"
    "11a001470cc47100125214011461b8050000000049454e44ae426082";

std::string contextOf(int file, int topic) {
    return "IDH_F" + std::to_string(file) + "_T" + std::to_string(topic);
}

std::string header() {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New "
           "Roman;}{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fswiss\\fcharset161 Arial "
           "Greek;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}"
           "{\\stylesheet{\\s0\\f0\\fs20 Normal;}{\\s1\\sb240\\sa60\\keepn\\b\\f1\\fs28 "
           "\\outlinelevel0 heading 1;}{\\s2\\li360\\f0\\fs20 \\sbasedon0 Body Indent;}}\n";
}

std::string table(int rows) {
    std::string rtf;
    for (int r = 0; r < rows; ++r)
        rtf += "\\trowd\\trgaph108\\trleft0\\cellx2880\\cellx5760\\cellx8640\\pard\\intbl "
               "Tray " +
               std::to_string(r) +
               "\\cell 230 \\'b0C\\cell Cr\\'e8me br\\'fbl\\'e9e"
               "\\cell\\row\n";
    return rtf + "\\pard\n";
}

// A topic of about 5.4 KB.
std::string topic(int file, int n) {
    const int next = (n + 1) % kTopicsPerFile;
    std::string rtf =
        "\\pard\\plain\\s1\\sb240\\sa60\\keepn\\b\\f1\\fs28 #{\\footnote # " + contextOf(file, n) +
        "}${\\footnote $ Topic " + std::to_string(n) + " of file " + std::to_string(file) +
        "}K{\\footnote K dough;oven;caf\\'e9}+{\\footnote + f" + std::to_string(file) + ":" +
        std::to_string(1000 + n) + "}Topic " + std::to_string(n) + "\\par\n";
    for (int p = 0; p < 10; ++p)
        rtf += "\\pard\\plain\\s2\\li360\\f0\\fs20 The {\\b dough} of batch " + std::to_string(p) +
               " rests before it is divided; the baker writes \\'e0 la fran\\'e7aise, na\\'efve "
               "and {\\f2 \\'c1\\'e8\\'f6} beside the {\\i temperature} and moves on. See {\\uldb "
               "the next topic}{\\v " +
               contextOf(file, next) +
               "} before the bake starts in the deck oven at two hundred and thirty degrees "
               "and the crust turns golden brown.\\par\n";
    rtf += table(6);
    if (n % 23 == 0)
        rtf += "\\pard {\\pict\\pngblip\\picw4\\pich4\\picwgoal60\\pichgoal60 " +
               std::string(kPicture) + "}\\par\n";
    return rtf + "\\page\n";
}

struct WordProject {
    testing::TempDir dir;
    std::filesystem::path helpFile = dir / "BAKERY.HLP";
    std::vector<std::filesystem::path> sources;

    WordProject() {
        std::string project =
            "[OPTIONS]\r\nTITLE=Bakery\r\nCONTENTS=" + contextOf(0, 0) + "\r\n\r\n[FILES]\r\n";
        std::string contents = ":Title Bakery\r\n";
        for (int f = 0; f < kFiles; ++f) {
            const std::string name = "PART" + std::to_string(f) + ".RTF";
            project += name + "\r\n";
            contents += "1 Part " + std::to_string(f) + "\r\n";
            std::string rtf = header();
            for (int n = 0; n < kTopicsPerFile; ++n) {
                rtf += topic(f, n);
                contents += "2 Topic " + std::to_string(n) + "=" + contextOf(f, n) + "\r\n";
            }
            sources.push_back(dir / name);
            testing::writeTextFile(sources.back(), rtf + "}\n");
        }
        testing::writeTextFile(dir / "BAKERY.HPJ", project);
        testing::writeTextFile(dir / "BAKERY.CNT", contents);
        testing::writeTextFile(helpFile, "stands for the compiled help file\n");
    }
};

const WordProject& wordProject() {
    static const WordProject project;
    return project;
}

void ReadSourcesPlainly(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& source : wordProject().sources) {
            std::ifstream in(source, std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(ReadSourcesPlainly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void OpenWordProject(benchmark::State& state) {
    int topics = 0;
    for (auto _ : state) {
        const winhelp::HelpFile file("BAKERY.HLP", wordProject().helpFile);
        topics = file.topicCount();
        benchmark::DoNotOptimize(topics);
    }
    if (topics != kFiles * kTopicsPerFile)
        state.SkipWithError("the project did not read whole");
}
BENCHMARK(OpenWordProject)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"OpenWordProject", "ReadSourcesPlainly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
