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

// Links that record what the outline asks of the viewer and the library, and
// answer the library's questions from fields a test sets.
struct RecordingLinks : OutlineLinks {
    // What the outline asked for.
    Topics shown, shownSecondary, trackerHelp;
    std::vector<std::string> quit, macros, contents, handedOver;
    std::vector<int> signals;
    std::vector<std::uint16_t> handedOverLists;
    std::vector<bool> focusCalls;
    int takes = 0;

    // What the library answers.
    std::string registered;
    TopicNumber pending = -1; // -1: nothing pending
    TopicNumber lastReported = 0;
    std::string searchPhrase;
    bool macroAnswer = true; // what the viewer answers to a macro

    void ShowTopic(const std::string&, TopicNumber t) override { shown.push_back(t); }
    void ShowTopicSecondary(const std::string&, TopicNumber t) override {
        shownSecondary.push_back(t);
    }
    bool RunHelpMacro(const std::string&, const std::string& text) override {
        macros.push_back(text);
        return macroAnswer;
    }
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
    void FocusTracker(bool keepFocus) override { focusCalls.push_back(keepFocus); }
    void HandOverTopic(const std::string& context) override { handedOver.push_back(context); }
    void SignalLibrary(std::int16_t code) override { signals.push_back(code); }
    std::string ReadSearchPhrase() override { return searchPhrase; }
    void HandOverList(std::uint16_t listBox) override {
        handedOverLists.push_back(listBox);
        signals.push_back(2);
    }
};

// A results list as (topic, occurrences) pairs, in list order.
using Listed = std::vector<std::pair<TopicNumber, int>>;

inline Listed entriesOf(const ResultList& list) {
    Listed all;
    for (int i = 0; i < list.Count; ++i) {
        const ResultEntry& e = list.Entries[static_cast<std::size_t>(i)];
        all.emplace_back(e.Topic, e.Occurrences);
    }
    return all;
}

// The program's state, held for the window (made before it).
struct HeldState {
    TrackerState tracker;
};

// An outline window with recording links, which also records the commands
// that reach its dispatch.
class RecordingOutline : public RecordingLinks, public HeldState, public TOutlineWindow {
public:
    using TOutlineWindow::canClose;

    RecordingOutline(window::Application& app, Project& project, StartModes modes)
        : HeldState{TrackerState{.Modes = modes}},
          TOutlineWindow(app, project, tracker, static_cast<RecordingLinks&>(*this)) {}

    bool dispatchCommand(int id) override {
        commands.push_back(id);
        return TOutlineWindow::dispatchCommand(id);
    }

    std::vector<int> commands;
};

// A recording outline on a private desktop of 1024 x 768, with its settings
// (WIN.INI) in a folder of the test's own.
class RecordingOutlineTest : public ::testing::Test {
protected:
    // A fresh outline window in these modes, shown, as the program's main window.
    void openWindow(StartModes modes) {
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
        // A box the test forgot to answer fails the test instead of hanging it.
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "3000", 1);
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
