// The follow path: DISPLAYTEXT in this program until command 200 reaches the
// tracker's window in another program (the tracker stand-in prints it), side
// by side with the desktop's plain send round trip to the same window; and
// the whole way with the real programs: the help viewer asked to show a topic
// until the tracker's repaint shows that topic selected, with the follow path
// as its floor.

#include "ChildProcess.h"
#include "RatioReporter.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/Automation.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"
#include "window/WinHelp.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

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

const std::string kDemo = std::string(DEMO_DIR) + "/DEMO.HLP";
const std::string kDemoProject = std::string(DEMO_DIR) + "/DEMO.HPJ";
// The demo project's selection bar colour, as paint records write it.
constexpr const char* kBarColour = "bg=ffecb3";

// The titles of the demo's topics, by context number.
std::vector<std::string> DemoTitles() {
    std::ifstream project(kDemoProject);
    std::vector<std::string> titles;
    bool inMap = false;
    for (std::string line; std::getline(project, line);) {
        if (line.starts_with("[MAP]"))
            inMap = true;
        else if (inMap && line.starts_with("top"))
            titles.push_back(line.substr(line.find(';') + 1));
        else if (inMap)
            break;
    }
    return titles;
}

// The help viewer on the demo and the tracker following it, headless on a
// private desktop; this program asks the viewer for topics and reads the
// tracker's paints.
struct SystemSetup {
    pathwise::testing::PrivateDesktop desktop;
    pathwise::testing::TempDir settings;
    std::unique_ptr<window::Application> app;
    std::optional<ChildProcess> viewer, tracker;
    window::Hwnd outline = 0;
    std::vector<std::string> titles = DemoTitles();

    bool start() {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_SETTINGS_DIR", settings.path().c_str(), 1);
        app = window::Application::start("BENCH", std::make_unique<window::HeadlessHost>());
        if (!app || titles.size() < 30)
            return false;
        viewer.emplace(pathwise::testing::builtProgram("winhelp"), std::vector<std::string>{kDemo});
        if (!pathwise::testing::waitUntil([&] { return app->desktop().findWindow("MS_WINHELP"); }))
            return false;
        tracker.emplace(pathwise::testing::builtProgram("pathwise"), std::vector<std::string>{});
        return pathwise::testing::waitUntil([&] {
            outline = app->desktop().findWindow("TrackerMain");
            const auto info = outline != 0 ? app->desktop().windowInfo(outline) : std::nullopt;
            return info && info->title == "Tracker: DEMO.HLP" && !selectedRow().empty();
        });
    }

    // The text of the outline's selected row in its last paint.
    std::string selectedRow() {
        const auto paint = app->desktop().send(outline, window::AM_PAINT);
        if (!paint)
            return {};
        std::istringstream lines(paint->text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(kBarColour) != std::string::npos)
                return line;
        return {};
    }

    bool shows(const std::string& title) {
        return selectedRow().find('"' + title + '"') != std::string::npos;
    }

    ~SystemSetup() {
        if (const auto viewerWindow = app ? app->desktop().findWindow("MS_WINHELP") : 0)
            (void)app->desktop().post(viewerWindow, window::WM_CLOSE);
        if (outline != 0)
            (void)app->desktop().post(outline, window::WM_CLOSE);
        if (tracker)
            (void)tracker->wait(std::chrono::seconds(5));
        if (viewer)
            (void)viewer->wait(std::chrono::seconds(5));
    }
};

void ViewerTopicToOutlinePaint(benchmark::State& state) {
    SystemSetup setup;
    if (!setup.start()) {
        state.SkipWithError("the viewer and the tracker did not start");
        return;
    }
    // Two topics far enough apart that the selection moves each time.
    const int topics[] = {10, 25};
    int next = 0;
    for (auto _ : state) {
        const int topic = topics[next++ % 2];
        if (!window::winHelp(*setup.app, 0, kDemo, window::HELP_CONTEXT,
                             static_cast<std::uint32_t>(topic))) {
            state.SkipWithError("the viewer refused the topic");
            break;
        }
        const std::string& title = setup.titles[static_cast<std::size_t>(topic)];
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!setup.shows(title) && std::chrono::steady_clock::now() < limit) {
        }
        if (!setup.shows(title)) {
            state.SkipWithError("the outline did not show the topic selected");
            break;
        }
    }
}
BENCHMARK(ViewerTopicToOutlinePaint)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    pathwise::bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"DisplayTextToTracker", "PlainSendToTracker"},
        {"ViewerTopicToOutlinePaint", "DisplayTextToTracker"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
