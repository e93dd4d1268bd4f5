#pragma once

// An outline window that records what it would ask of the help viewer, the
// library and its own dispatch, and answers the library's questions from
// fields a test sets.

#include "TempDir.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pathwise::tracker {

using Topics = std::vector<TopicNumber>;

class RecordingOutline : public TOutlineWindow {
public:
    using TOutlineWindow::canClose;
    using TOutlineWindow::TOutlineWindow;

    bool dispatchCommand(int id) override {
        commands.push_back(id);
        return TOutlineWindow::dispatchCommand(id);
    }
    void RunHelpMacro(const std::string& text) override { macros.push_back(text); }

    // What the outline asked for.
    Topics shown, shownSecondary, handedOver, trackerHelp;
    std::vector<std::string> quit, macros, contents;
    std::vector<int> signals, commands;
    std::vector<bool> focusCalls;
    int takes = 0;

    // What the library answers.
    std::string registered;
    TopicNumber pending = -1; // -1: nothing pending
    TopicNumber lastReported = 0;

protected:
    void ShowTopic(TopicNumber t) override { shown.push_back(t); }
    void ShowTopicSecondary(TopicNumber t) override { shownSecondary.push_back(t); }
    void HandOverTopic(TopicNumber t) override { handedOver.push_back(t); }
    void FocusTracker(bool keepFocus) override { focusCalls.push_back(keepFocus); }
    void ShowTrackerHelp(TopicNumber c) override { trackerHelp.push_back(c); }
    void ShowHelpContents(const std::string& file) override { contents.push_back(file); }
    void QuitHelp(const std::string& file) override { quit.push_back(file); }
    std::string RegisteredHelpFile() override { return registered; }
    TopicNumber TakeHelpSelection(TopicNumber current) override {
        ++takes;
        const TopicNumber t = pending >= 0 ? pending : current;
        pending = -1;
        return t;
    }
    TopicNumber LastHelpSelection() override { return lastReported; }
    void SignalLibrary(std::int16_t code) override { signals.push_back(code); }
};

// A recording outline on a private desktop of 1024 x 768, with its settings
// (WIN.INI) in a folder of the test's own.
class RecordingOutlineTest : public ::testing::Test {
protected:
    // A fresh outline window in these modes, shown, as the program's main window.
    void openWindow(StartModes modes) {
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
        window_.reset();
        ASSERT_TRUE(app_);
        ASSERT_TRUE(app_->desktop().setScreenRect({0, 0, 1024, 768}));
        window_ = std::make_unique<RecordingOutline>(*app_, *project_, modes);
        ASSERT_TRUE(window_->Create());
        app_->setMainWindow(window_.get());
        window_->show(window::SW_SHOWNORMAL);
    }

    void command(int id) { window_->handle(window::commandMessage(window_->hwnd(), id)); }

    testing::PrivateDesktop desktop_;
    testing::TempDir settings_;
    std::unique_ptr<window::Application> app_ =
        window::Application::start("PATHWISE", std::make_unique<window::HeadlessHost>());
    std::unique_ptr<Project> project_ = std::make_unique<Project>();
    std::unique_ptr<RecordingOutline> window_;
};

} // namespace pathwise::tracker
