#pragma once

// A private desktop with this test program on it (it loads LODESTAR too,
// with its own headless application), and helpers to start the tracker
// stand-in and the caller program.

#include "ChildProcess.h"
#include "LodestarTesting.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::lodestar {

using pathwise::testing::ChildProcess;

// The tracker stand-in, started and ready.
struct Tracker {
    ChildProcess process;
    WindowHandle window = 0;
    std::string hfname;       // what its GETHFNAME answered at start
    std::optional<int> first; // its first MONITORSELECT(0), with "follow"
};

class LibraryTest : public ::testing::Test {
protected:
    LibraryTest() {
        // An unanswered message box gives up soon rather than hang a test.
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "5000", 1);
        app_ = window::Application::start("LODESTARTEST", std::make_unique<window::HeadlessHost>());
    }

    window::Application& app() { return *app_; }

    // Starts the tracker stand-in and reads what it printed at start.
    static Tracker startTracker(const std::vector<std::string>& args = {}) {
        Tracker tracker{
            ChildProcess(pathwise::testing::builtProgram("lodestar_tracker"), args), 0, {}, {}};
        tracker.hfname = tracker.process.expect("hfname").value_or("?");
        if (!tracker.hfname.empty() && tracker.hfname.front() == ' ')
            tracker.hfname.erase(0, 1);
        for (const auto& arg : args)
            if (arg == "follow")
                tracker.first = std::stoi(tracker.process.expect("first ").value_or("-99"));
        const auto ready = tracker.process.expect("ready ");
        tracker.window = ready ? static_cast<WindowHandle>(std::stoi(*ready)) : 0;
        return tracker;
    }

    static ChildProcess caller(std::vector<std::string> actions) {
        return ChildProcess(pathwise::testing::builtProgram("lodestar_caller"), actions);
    }

    // Posts a marker command: when it arrives, everything posted before it
    // has arrived too.
    void postMarker(WindowHandle tracker) {
        ASSERT_TRUE(app().post(tracker, window::WM_COMMAND, 999));
    }

private:
    pathwise::testing::PrivateDesktop desktop_;
    std::unique_ptr<window::Application> app_;
};

} // namespace pathwise::lodestar
