// The follow path: DISPLAYTEXT in this program until command 200 reaches the
// tracker's window in another program (the tracker stand-in prints it), side
// by side with the desktop's plain send round trip to the same window.

#include "ChildProcess.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <optional>

using pathwise::testing::ChildProcess;
namespace window = pathwise::window;

namespace {

// This program (with the library loaded) and the tracker stand-in on a
// private desktop.
struct FollowSetup {
    pathwise::testing::PrivateDesktop desktop;
    std::unique_ptr<window::Application> app;
    std::optional<ChildProcess> tracker;
    window::Hwnd trackerWindow = 0;

    bool start() {
        app = window::Application::start("BENCH", std::make_unique<window::HeadlessHost>());
        if (!app)
            return false;
        tracker.emplace(pathwise::testing::builtProgram("lodestar_tracker"),
                        std::vector<std::string>{});
        auto line = tracker->expect("ready ");
        trackerWindow = line ? static_cast<window::Hwnd>(std::stoi(*line)) : 0;
        return trackerWindow != 0;
    }
};

void DisplayTextToTracker(benchmark::State& state) {
    FollowSetup setup;
    if (!setup.start()) {
        state.SkipWithError("no tracker");
        return;
    }
    int16_t topic = 0;
    for (auto _ : state) {
        if (DISPLAYTEXT(++topic % 900) != 1 || setup.tracker->expect("command ") != "200") {
            state.SkipWithError("command 200 did not arrive");
            break;
        }
    }
}
BENCHMARK(DisplayTextToTracker)->UseRealTime();

void PlainSendToTracker(benchmark::State& state) {
    FollowSetup setup;
    if (!setup.start()) {
        state.SkipWithError("no tracker");
        return;
    }
    std::uint32_t i = 0;
    for (auto _ : state) {
        auto answer = setup.app->desktop().send(setup.trackerWindow, window::WM_USER + 2, ++i);
        if (!answer || answer->result != static_cast<std::int32_t>(2 * i)) {
            state.SkipWithError("send failed");
            break;
        }
    }
}
BENCHMARK(PlainSendToTracker)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    pathwise::bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"DisplayTextToTracker", "PlainSendToTracker"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
