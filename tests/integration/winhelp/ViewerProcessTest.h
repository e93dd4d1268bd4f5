#pragma once

// A help viewer of its own for each test: the real winhelp on a private,
// headless desktop, started on a help file as a user would start it, with
// this test program as another program on that desktop (for help calls).

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "helplink/HelpWindows.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::tracker {

class ViewerProcessTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    std::unique_ptr<window::Application> app_;
    std::optional<testing::ChildProcess> viewer_;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "30000", 1);
        app_ = window::Application::start("HELPTEST", std::make_unique<window::HeadlessHost>());
        ASSERT_TRUE(app_);
    }

    // The viewer on the help file, once its window is there.
    void startViewer(const std::string& helpFile) {
        using namespace std::chrono_literals;
        viewer_.emplace(testing::builtProgram("winhelp"), std::vector<std::string>{helpFile});
        ASSERT_TRUE(testing::waitUntil([&] { return mainWindow() != 0; }, 10s));
    }

    void TearDown() override {
        using namespace std::chrono_literals;
        if (!app_)
            return;
        for (const auto& box : testing::deskctlLines({"msgboxes"}))
            (void)testing::deskctlLines({"answer", box.substr(0, box.find(' ')), "OK"});
        if (const window::Hwnd viewer = mainWindow())
            (void)app_->post(viewer, window::WM_CLOSE);
        EXPECT_TRUE(testing::waitUntil([&] { return mainWindow() == 0; }, 10s));
    }

    window::Hwnd mainWindow() { return FindHelpWindow(*app_, HelpWindow::main); }

    std::vector<std::string> paint() {
        return testing::deskctlLines({"paint", std::to_string(mainWindow())});
    }

    // Waits until the main window's paint holds the part; the last paint.
    std::string paintHolding(const std::string& part) {
        using namespace std::chrono_literals;
        std::string joined;
        (void)testing::waitUntil(
            [&] { return testing::contains(joined = testing::joinedLines(paint()), part); }, 10s);
        return joined;
    }
};

} // namespace pathwise::tracker
